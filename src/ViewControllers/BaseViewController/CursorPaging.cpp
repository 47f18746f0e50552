#include "ViewControllers/BaseViewController/CursorPaging.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

void CursorPaging::takeCursor(const QString &next)
{
    m_next = next;
    if (next.isEmpty() || !JurvanPagingCursor::hasMore(next))
        m_noMore = true;
}

void CursorPaging::takeCursorOf(const QJsonValue &reply)
{
    const QJsonValue next = reply[QStringLiteral("next")];
    takeCursor(next.isString() || next.isDouble() ? JurvanAPIUtil::stringOrNilOfData(next) : QString());
}
