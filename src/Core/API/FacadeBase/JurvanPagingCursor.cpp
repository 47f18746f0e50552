#include "Core/API/FacadeBase/JurvanPagingCursor.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordReader.h"

QString JurvanPagingCursor::fromReply(const QJsonValue &next)
{
    return next.isDouble() ? JsonNumber::text(next.toDouble()) : QString();
}

QString JurvanPagingCursor::nextOf(const QJsonValue &reply)
{
    const QJsonValue next = reply[QStringLiteral("next")];
    return next.isString() || next.isDouble() ? JurvanAPIUtil::stringOrNilOfData(next) : QString();
}

bool JurvanPagingCursor::hasMore(const QString &cursor)
{
    return !cursor.isNull() && RecordReader::intValue(cursor) != -1;
}
