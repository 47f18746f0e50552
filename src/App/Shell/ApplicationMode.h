#pragma once

#include <QString>

// Which of the three applications this build is, chosen at program entry from the resource
// property lists: a non-empty "APPID" of "portal" makes the portal application (its
// "BUILDDATE" goes into the request headers); otherwise "LOGINREQUIRED" of "WelmAppInfo" equal
// to "4" makes the multi-app container, anything else the single application, with the
// "BUILDDATE" of "WelmAppInfo". Reading the lists also sets the process-wide portal id and build
// date (BuildSettings).
class ApplicationMode
{
public:
    enum class Kind { SingleApp, Portal, MultiAppContainer };

    ApplicationMode() = delete;

    static Kind choose();
    static QString name(Kind kind);
};
