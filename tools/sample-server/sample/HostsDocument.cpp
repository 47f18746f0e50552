#include "sample/HostsDocument.h"

namespace sample {

QString HostsDocument::verifyPath()
{
    return QStringLiteral("/verify");
}

QString HostsDocument::verifyText()
{
    return QStringLiteral("portal-host-ok");
}

void HostsDocument::setRoles(const HostRoles &roles)
{
    QMutexLocker lock(&mutex_);
    roles_ = roles;
}

QJsonObject HostsDocument::document(const QString &ownHost) const
{
    QMutexLocker lock(&mutex_);
    const auto orOwn = [&](const QString &host) { return host.isEmpty() ? ownHost : host; };
    return {
        {"main", orOwn(roles_.main)},
        {"backup", orOwn(roles_.backup)},
        {"image", orOwn(roles_.image)},
        {"verifyPath", verifyPath()},
        {"verifyText", verifyText()},
    };
}

} // namespace sample
