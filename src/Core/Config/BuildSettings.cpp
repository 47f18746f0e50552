#include "Core/Config/BuildSettings.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct Values
{
    QMutex mutex;
    QString portalId;
    QString buildDate;
};

Values &values()
{
    static Values shared;
    return shared;
}

QString read(const QString Values::*field)
{
    Values &shared = values();
    QMutexLocker lock(&shared.mutex);
    return shared.*field;
}

void write(QString Values::*field, const QString &value)
{
    Values &shared = values();
    QMutexLocker lock(&shared.mutex);
    shared.*field = value;
}

} // namespace

QString BuildSettings::portalId()
{
    return read(&Values::portalId);
}

void BuildSettings::setPortalId(const QString &portalId)
{
    write(&Values::portalId, portalId);
}

bool BuildSettings::isPortalBuild()
{
    return !portalId().isEmpty();
}

QString BuildSettings::buildDate()
{
    return read(&Values::buildDate);
}

void BuildSettings::setBuildDate(const QString &buildDate)
{
    write(&Values::buildDate, buildDate);
}
