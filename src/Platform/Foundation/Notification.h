#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pf {

// One event of the notification centre: its name, the object it is about (its sender or its
// payload: a QObject pointer, a shared record, a list, a dictionary...; invalid for none) and
// its user information.
class Notification
{
public:
    explicit Notification(QString name, QVariant object = {}, QVariantMap userInfo = {});

    const QString &name() const { return m_name; }
    const QVariant &object() const { return m_object; }
    const QVariantMap &userInfo() const { return m_userInfo; }

    // Whether this notification is about the given object: the same QObject (whatever pointer
    // type each side was wrapped as), else an equal value.
    bool isAbout(const QVariant &object) const;

private:
    QString m_name;
    QVariant m_object;
    QVariantMap m_userInfo;
};

} // namespace pf
