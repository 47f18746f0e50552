#pragma once

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"

#include <optional>

#include <QJsonValue>
#include <QString>

// The user's social vendors and the ones chosen as share targets: the list the server reports
// (held by the facade) and the selection kept per application id, which follows the vendors the
// server reports as bound. GUI thread.
class SocialVendors
{
public:
    using VendorList = JurvanSDLibraryAccount::VendorList;

    static inline const QString ReloadVendorsCallbackNotification =
        QStringLiteral("Notification_ReloadVendorsCallback");

    SocialVendors() = delete;

    static std::optional<VendorList> vendors();
    // Nil unless the stored value is an archive of a list.
    static std::optional<VendorList> selectedVendors();
    static void setSelectedVendors(const std::optional<VendorList> &selection);
    // The bound vendors become the selection when nothing was chosen yet or exactly one is bound;
    // otherwise vendors the list reports as unbound leave the selection.
    static void reloadSelectedVendorsWithVendors(const VendorList &vendors);
    // A reply's "vendors" array: stored, the selection recomputed, then
    // "Notification_ReloadVendorsCallback" posted. Anything but an array changes nothing.
    static void didGetVendorsData(const QJsonValue &data);
    // Asks the server: the vendor list for a current user, else a user refresh (which stores
    // the vendors it brings).
    static void reloadVendors();
    // Some stored vendor is bound and its binding expires later than now.
    static bool hasWeiboBinded();
};
