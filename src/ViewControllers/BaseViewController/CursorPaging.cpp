#include "ViewControllers/BaseViewController/CursorPaging.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"

void CursorPaging::takeCursor(const QString &next)
{
    m_next = next;
    if (next.isEmpty() || !JurvanPagingCursor::hasMore(next))
        m_noMore = true;
}
