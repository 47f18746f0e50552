#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>

namespace sample {

// Host names ("127.0.0.1:8080", no scheme) for the three roles of host discovery.
struct HostRoles {
    QString main;
    QString backup;
    QString image;
};

// The hosts document served at "/hosts" and the verify text served at "/verify". A role left
// empty names the serving server itself.
class HostsDocument {
public:
    static QString verifyPath();
    static QString verifyText();

    void setRoles(const HostRoles &roles);
    QJsonObject document(const QString &ownHost) const;

private:
    mutable QMutex mutex_;
    HostRoles roles_;
};

} // namespace sample
