/*
 * Holds the data of one notification and matches its object against another, by identity for
 * QObject pointers and by QVariant equality otherwise.
 */
#include "Platform/Foundation/Notification.h"

namespace pf {

namespace {

bool holdsQObject(const QVariant &value)
{
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

} // namespace

Notification::Notification(QString name, QVariant object, QVariantMap userInfo)
    : m_name(std::move(name)), m_object(std::move(object)), m_userInfo(std::move(userInfo))
{
}

bool Notification::isAbout(const QVariant &object) const
{
    if (holdsQObject(object) && holdsQObject(m_object))
        return object.value<QObject *>() == m_object.value<QObject *>();
    // Also reached when only one side holds a QObject pointer.
    return object == m_object;
}

} // namespace pf
