/*
 * Picks the text to show for a failed account call and recognises calls that were cancelled. Both
 * text functions return the caller's fallback when they find no usable message.
 */
#include "ViewControllers/Registration/AccountRefusalText.h"

#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

QString AccountRefusalText::fromReply(const QJsonValue &reply, const QString &fallback)
{
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]);
    return message.isEmpty() ? fallback : message;
}

QString AccountRefusalText::fromErrorValue(const QVariant &error, const QString &fallback)
{
    // Only a real string counts; other types are not converted, even where QVariant could do so.
    if (error.typeId() == QMetaType::QString && !error.toString().isEmpty())
        return error.toString();
    return fallback;
}

bool AccountRefusalText::isCancelled(const std::optional<pf::Error> &error)
{
    // Domain and code must both match, because a code has meaning only within its domain.
    return error && error->domain() == WelmURLError::Domain && error->code() == WelmURLError::Cancelled;
}

bool AccountRefusalText::isCancelled(const QVariant &errorValue)
{
    // The type is checked first, since value() on another type could yield a default-constructed
    // error.
    if (errorValue.metaType() != QMetaType::fromType<pf::Error>())
        return false;
    return isCancelled(std::optional<pf::Error>(errorValue.value<pf::Error>()));
}
