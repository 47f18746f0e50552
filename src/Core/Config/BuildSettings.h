#pragma once

#include <QString>

// What program entry learns about the build from its resource property lists, kept for the
// whole process: the portal id ("APPID" of "portal"; empty outside portal builds) and the build
// date. Set once at entry, read from any thread afterwards (request headers are built wherever a
// call starts).
class BuildSettings
{
public:
    BuildSettings() = delete;

    static QString portalId();
    static void setPortalId(const QString &portalId);
    // A portal build has a non-empty portal id; nil and empty read the same.
    static bool isPortalBuild();

    static QString buildDate();
    static void setBuildDate(const QString &buildDate);
};
