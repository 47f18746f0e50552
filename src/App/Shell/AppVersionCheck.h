#pragma once

#include <QString>

#include <memory>

class JurvanVersionInfo;

// What the launch does with the newest version the start-up reply names: when it is newer than
// the running one (compared as numbers, part by part), the alert "有更新啦" with what it
// changes, "稍后再说" and "马上更新", which opens its download address. Once per process: a
// start-up that runs again (an application switch) does not ask again. GUI thread.
class AppVersionCheck
{
public:
    AppVersionCheck() = delete;

    static inline const QString AlertTitle = QStringLiteral("有更新啦");
    static inline const QString LaterTitle = QStringLiteral("稍后再说");
    static inline const QString UpdateTitle = QStringLiteral("马上更新");

    // Whether the alert was shown.
    static bool offerUpdate(const std::shared_ptr<JurvanVersionInfo> &info);
    // The running version ("CFBundleShortVersionString").
    static QString runningVersion();
};
