#include "Core/Model/RecordDescription.h"

#include "Core/Model/Json/JsonNumber.h"

namespace RecordDescription {

QString address(const void *object)
{
    return QString::asprintf("%p", object);
}

QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("(null)") : value;
}

QString number(const std::optional<double> &value)
{
    return value ? JsonNumber::text(*value) : QStringLiteral("(null)");
}

} // namespace RecordDescription
