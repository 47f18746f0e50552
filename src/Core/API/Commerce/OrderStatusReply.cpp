/*
 * Reads the whole reply as text before converting it, so 3 and "3" give the same status and null
 * text gives none.
 */
#include "Core/API/Commerce/OrderStatusReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordReader.h"

std::optional<qint32> OrderStatusReply::statusOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const QString text = error ? QString() : JurvanAPIUtil::stringOrNilOfData(reply);
    if (text.isNull())
        return std::nullopt;
    return qint32(RecordReader::intValue(text));
}
