#include "UICommon/Scrolling/PagingGridViewItem.h"

PagingGridViewItem::PagingGridViewItem(const QString &reuseIdentifier, QWidget *parent)
    : pf::View(QRectF(), parent), m_reuseIdentifier(reuseIdentifier)
{
}
