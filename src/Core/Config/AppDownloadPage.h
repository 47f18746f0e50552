#pragma once

#include <QString>

// The application's download page on the platform maker's web site: the share link of the
// application and the default SMS body. Any thread.
class AppDownloadPage
{
public:
    static inline const QString MakerWebHost = QStringLiteral("www.welm.net");

    AppDownloadPage() = delete;

    // "http://<maker host>/app/down/<application id>", with the portal id in a portal build.
    static QString appDownURL();
};
