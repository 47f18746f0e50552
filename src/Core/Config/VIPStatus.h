#pragma once

#include <QString>

// The VIP status of the signed-in user: the flag of the running process (in the app state), its
// stored copy per application id, and the switch that changes both and tells every screen.
class VIPStatus
{
public:
    static inline const QString ChangedNotification = QStringLiteral("Notification_VipStatusChanged");

    VIPStatus() = delete;

    // The stored flag of the current application; NO when none was stored.
    static bool isVIPUser();
    // Sets the process's flag and stores it for the current application at once.
    static void setIsVIPUser(bool isVip);
    // Stores the flag and then posts the change notification (no object). On the GUI thread the
    // switch is done when this returns; from another thread it is handed to the GUI thread, and a
    // switch still waiting there when another one has been done is dropped.
    static void changeVIPStaus(bool isVip);

private:
    static void switchStatus(bool isVip);
};
