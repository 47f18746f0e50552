#pragma once

#include <QString>

class JVBaseViewController;

// The phone sheet of a provider: "拨打电话" dials, and a placed call with both a number and a
// provider id is recorded with the server, which brings
// JurvanServiceProviderPhoneDidCallNotification back. Where the screen sits in the
// application's tab bar (navigation styles 3 and 4), the sheet covers the tab bar too.
class SPPhoneCall
{
public:
    SPPhoneCall() = delete;

    static void offer(JVBaseViewController *screen, const QString &phone, const QString &spId);
};
