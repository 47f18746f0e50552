#include "UICommon/Flow/JurvanFlowGeometry.h"

QPointF JurvanFlowGeometry::after(const QRectF &frame) const
{
    if (m_vertical)
        return {m_insets.left(), frame.bottom() + m_separator};
    return {frame.right() + m_separator, m_insets.top()};
}

QRectF JurvanFlowGeometry::place(const QPointF &running, const QRectF &offsetFrame)
{
    return {running + offsetFrame.topLeft(), offsetFrame.size()};
}

QRectF JurvanFlowGeometry::separatorLine(const QRectF &viewFrame, const QSizeF &boundsSize) const
{
    if (m_vertical)
        return {0, viewFrame.bottom(), boundsSize.width(), m_separator};
    return {viewFrame.right(), 0, m_separator, boundsSize.height()};
}

QSizeF JurvanFlowGeometry::contentSize(const QSizeF &boundsSize, const QRectF *lastFrame) const
{
    QSizeF size = boundsSize;
    if (!lastFrame)
        return size;
    if (m_vertical)
        size.setHeight(lastFrame->bottom() + m_insets.bottom());
    else
        size.setWidth(lastFrame->right() + m_insets.right());
    return size;
}
