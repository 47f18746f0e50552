#include "Platform/Foundation/NumericVariant.h"

#include <QVariant>

namespace pf {

bool NumericVariant::isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool NumericVariant::isNumberOrBool(const QVariant &value)
{
    return isNumber(value) || value.typeId() == QMetaType::Bool;
}

} // namespace pf
