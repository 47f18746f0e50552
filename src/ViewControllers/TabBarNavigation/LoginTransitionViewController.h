#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/PushToUserHome.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace pf {
class Notification;
} // namespace pf

// The login gate of a tab: it shows its destination screen (the user's home, the conversations,
// the post editor...) to a signed-in user and the login page ("JurvanNewLoginViewController",
// given the gate's left button type, 2 unless set) to anyone else, as its one child filling its
// view. When another user is about to be stored it pops its stack to the root and shows the child
// the new user warrants: at once while its tab shows, else the next time it is about to show.
//
// The user-home gate shows a dot on its tab while the user has something new, the conversation
// gate the count of the conversations' pseudo column "1005".
class LoginTransitionViewController : public JVBaseViewController, public PushToUserHome
{
    Q_OBJECT
    Q_PROPERTY(QString destinationControllerClass READ destinationControllerClass)

public:
    using DestinationBuilder = std::function<std::unique_ptr<pf::ViewController>()>;

    static inline const QString LoginViewControllerClass = QStringLiteral("JurvanNewLoginViewController");

    // The destination is made by its class name unless a builder is set.
    explicit LoginTransitionViewController(const QString &destinationControllerClass, QObject *parent = nullptr);
    ~LoginTransitionViewController() override;

    QString destinationControllerClass() const { return m_destinationClass; }
    void setDestinationBuilder(DestinationBuilder builder) { m_builder = std::move(builder); }

    // The child shown now: the destination, the login page, or nothing before the view loads.
    pf::ViewController *currentChild() const { return m_child; }
    bool showsDestination() const { return m_child && m_showsDestination; }

    // The user home inside receives them (its new messages, its coupons); before the view has
    // loaded the request waits for the next time the gate is about to show.
    void pushToUserHome() override;
    void showCouponsList() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    enum class UserHomeRequest { None, NewMessages, Coupons };

    static bool isValidUser();
    void showChildForUser();
    std::unique_ptr<pf::ViewController> makeDestination();
    std::unique_ptr<pf::ViewController> makeLoginPage();
    void replaceChild(std::unique_ptr<pf::ViewController> child, bool destination);
    void userWillChange(const pf::Notification &notification);
    void takeUserChange();
    void runUserHomeRequest(UserHomeRequest request);
    void updateBadges();

    QString m_destinationClass;
    DestinationBuilder m_builder;
    QPointer<pf::ViewController> m_child;
    bool m_showsDestination = false;
    // Whom the child was chosen for, so that a change is seen whenever its notice arrives.
    QString m_shownUserId;
    QString m_shownUserName;
    bool m_childOutdated = false;
    UserHomeRequest m_pendingRequest = UserHomeRequest::None;
};
