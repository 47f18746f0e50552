#include "ViewControllers/BaseViewController/CursorPaging.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordReader.h"

void CursorPaging::takeCursor(const QString &next)
{
    m_next = next;
    if (m_endsAt(next))
        m_noMore = true;
}

void CursorPaging::takeCursorOf(const QJsonValue &reply)
{
    const QJsonValue next = reply[QStringLiteral("next")];
    takeCursor(next.isString() || next.isDouble() ? JurvanAPIUtil::stringOrNilOfData(next) : QString());
}

void CursorPaging::takeFirstPageCursorOf(const QJsonValue &reply)
{
    reopen();
    takeCursorOf(reply);
}

bool CursorPaging::endsAtMinusOneOrNone(const QString &next)
{
    return next.isEmpty() || endsAtMinusOneOnly(next);
}

bool CursorPaging::endsAtNegativeOrNone(const QString &next)
{
    return next.isEmpty() || RecordReader::integerValue(next) < 0;
}

bool CursorPaging::endsAtMinusOneOnly(const QString &next)
{
    return !next.isEmpty() && RecordReader::intValue(next) == -1;
}
