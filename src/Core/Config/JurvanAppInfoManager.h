#pragma once

#include <QString>

// The settings the builders of the root container take from the app configuration.
class JurvanAppInfoManager
{
public:
    virtual ~JurvanAppInfoManager() = default;

    virtual qint32 naviStyle() const = 0;
    virtual bool showTasksListInPublic() const = 0;
    virtual QString barURL() const = 0;
};
