#pragma once

#include "Core/Model/Context/ScreenRequest.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QStringList>

#include <memory>

// Stand-ins of the screens other areas build, registered by class name for a test's life. Each
// records how it was made (objectName is its class name), takes the settings the frame hands to
// screens as properties (and a user home's hand-off), and logs the calls it receives.
class ColumnTestScreen : public JurvanNavigationBarBaseViewController, public PushToUserHome
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip MEMBER clip)
    Q_PROPERTY(pf::CodingPtr user MEMBER user)
    Q_PROPERTY(pf::CodingPtr postClip MEMBER postClip)
    Q_PROPERTY(int sourceType MEMBER sourceType)
    Q_PROPERTY(int layoutType MEMBER layoutType)
    Q_PROPERTY(int postType MEMBER postType)
    Q_PROPERTY(int flowType MEMBER flowType)
    Q_PROPERTY(bool hideBottomButtons MEMBER hideBottomButtons)
    Q_PROPERTY(bool clipHasNewData MEMBER clipHasNewData)
    Q_PROPERTY(bool segmentedBarHidden MEMBER segmentedBarHidden)
    Q_PROPERTY(bool ignoreBarCode MEMBER ignoreBarCode)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(QString showTaskId MEMBER showTaskId)
    Q_PROPERTY(QString prefixDomain MEMBER prefixDomain)
    Q_PROPERTY(QObject *viewController READ child WRITE setChild)
    Q_PROPERTY(QObject *navigationBar READ barObject WRITE setBarObject)
    Q_PROPERTY(QObject *resultNavigationController READ resultStack WRITE setResultStack)
    Q_PROPERTY(bool autoDismiss MEMBER autoDismiss)

public:
    explicit ColumnTestScreen(const ScreenRequest &request);
    // As the plain initialiser of that class makes it.
    explicit ColumnTestScreen(const QString &className);

    ScreenRequest request;
    pf::CodingPtr clip;
    pf::CodingPtr user;
    pf::CodingPtr postClip;
    int sourceType = -1;
    int layoutType = -1;
    int postType = 0;
    int flowType = 0;
    bool hideBottomButtons = false;
    bool clipHasNewData = false;
    bool segmentedBarHidden = false;
    bool ignoreBarCode = false;
    QString itemId;
    QString taskId;
    QString showTaskId;
    QString prefixDomain;
    QStringList calls;
    QPointer<QObject> givenBar;
    QPointer<QObject> resultNavigationController;
    bool autoDismiss = true;

    QObject *child() const;
    void setChild(QObject *child);
    QObject *barObject() const;
    void setBarObject(QObject *bar) { givenBar = bar; }
    QObject *resultStack() const { return resultNavigationController; }
    void setResultStack(QObject *stack) { resultNavigationController = stack; }

    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { user = opening.user; }
    Q_INVOKABLE void reloadData() { calls.append(QStringLiteral("reloadData")); }
    Q_INVOKABLE void showTask() { calls.append(QStringLiteral("showTask")); }
    Q_INVOKABLE void pushToNewMessagesView() { calls.append(QStringLiteral("pushToNewMessagesView")); }
    Q_INVOKABLE void showMyCoupons() { calls.append(QStringLiteral("showMyCoupons")); }
    Q_INVOKABLE void feedPostArticleButtonTapped() { calls.append(QStringLiteral("feedPostArticleButtonTapped")); }
    void pushToUserHome() override { calls.append(QStringLiteral("pushToUserHome")); }
    void showCouponsList() override { calls.append(QStringLiteral("showCouponsList")); }

private:
    QPointer<pf::ViewController> m_child;
};

class RegisteredColumnScreens
{
public:
    static const QStringList &allNames();

    explicit RegisteredColumnScreens(const QStringList &names = allNames());
    RegisteredColumnScreens(const RegisteredColumnScreens &) = delete;
    RegisteredColumnScreens &operator=(const RegisteredColumnScreens &) = delete;

    // The screens made so far, oldest first (null once deleted).
    QList<QPointer<ColumnTestScreen>> made() const { return *m_made; }
    ColumnTestScreen *last() const { return m_made->isEmpty() ? nullptr : m_made->last().data(); }
    void forget() { m_made->clear(); }

private:
    std::shared_ptr<QList<QPointer<ColumnTestScreen>>> m_made;
    ScopedScreenRegistrations m_registrations;
};
