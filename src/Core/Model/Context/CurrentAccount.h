#pragma once

#include "Core/Model/Context/Installable.h"

#include <memory>
#include <optional>

#include <QList>
#include <QString>

class JurvanUser;
class JurvanVendor;

// The signed-in account as records and helpers read it: the current user and the user's social
// vendors. The account store installs it; until then there is no user and no vendor list.
class CurrentAccount : public Installable<CurrentAccount>
{
public:
    using VendorList = QList<std::shared_ptr<JurvanVendor>>;

    // Posted by the account store after it stored a current user (the new user as object).
    static inline const QString UserDidStoreNotification = QStringLiteral("Notification_NewUserDidStoreToUserDefaults");

    virtual ~CurrentAccount() = default;

    virtual std::shared_ptr<JurvanUser> currentUser() const = 0;
    virtual std::optional<VendorList> vendors() const = 0;

    // The installed account's answers.
    static std::shared_ptr<JurvanUser> user();
    static std::optional<VendorList> vendorList();
};
