#pragma once

#include <QString>

// Storage keys of one application: "<application id>_<name>", so that two apps on one device
// keep their own values. The id is the app configuration's current one ("(null)" while unset,
// as such keys have always been written).
class PerAppKey
{
public:
    PerAppKey() = delete;

    static QString forName(const QString &name);
    static QString forName(const QString &appId, const QString &name);
};
