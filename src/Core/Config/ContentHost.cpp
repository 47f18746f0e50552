#include "Core/Config/ContentHost.h"

namespace {

QString &currentName()
{
    static QString name = ContentHost::DefaultName;
    return name;
}

} // namespace

QString ContentHost::name()
{
    return currentName();
}

void ContentHost::setName(const QString &hostAndPort)
{
    currentName() = hostAndPort.isEmpty() ? DefaultName : hostAndPort;
}

QString ContentHost::articleStyleSheetUrl(const QString &appId)
{
    return QStringLiteral("http://%1/css/%2.css").arg(name(), appId);
}
