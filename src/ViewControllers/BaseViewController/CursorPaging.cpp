#include "ViewControllers/BaseViewController/CursorPaging.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/Model/RecordReader.h"

void CursorPaging::takeCursor(const QString &next)
{
    m_next = next;
    if (m_endsAt(next))
        m_noMore = true;
}

void CursorPaging::takeCursorOf(const QJsonValue &reply)
{
    takeCursor(JurvanPagingCursor::nextOf(reply));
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
