#pragma once

#include "Platform/UI/View.h"
#include "Platform/UI/ViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// Stand-ins of other areas' screens, made through the registry by class name as the real ones
// will be. The login screen needs its own class, since it is recognised by class.
class JurvanNewLoginViewController : public pf::ViewController
{
    Q_OBJECT
};

// Registers stand-ins under the names asked for (all four by default) for the fixture's life and
// keeps what was made. Binding and shop screens are plain controllers named by objectName; the
// navigation controller is the platform's.
class RegisteredTestScreens
{
public:
    static inline const QStringList AllNames = {
        QStringLiteral("JurvanNavigationController"), QStringLiteral("JurvanNewLoginViewController"),
        QStringLiteral("PhoneBindingViewController"), QStringLiteral("ShopEditViewController")};

    explicit RegisteredTestScreens(const QStringList &names = AllNames);
    RegisteredTestScreens(const RegisteredTestScreens &) = delete;
    RegisteredTestScreens &operator=(const RegisteredTestScreens &) = delete;

    // Everything made so far (entries turn null once deleted).
    const QList<QPointer<QObject>> &made() const { return *m_made; }
    int aliveCount() const;

private:
    std::shared_ptr<QList<QPointer<QObject>>> m_made;
    ScopedScreenRegistrations m_registrations;
};
