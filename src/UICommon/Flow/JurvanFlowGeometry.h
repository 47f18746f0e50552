#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a flow puts its views: one after another along its direction, each offset frame's
// origin added to the running position, with a gap of the separator's thickness between
// neighbours, which the separator line fills across the whole flow.
class JurvanFlowGeometry
{
public:
    JurvanFlowGeometry(bool vertical, qreal separator, const QMarginsF &insets)
        : m_vertical(vertical), m_separator(separator), m_insets(insets)
    {
    }

    // Where the first view starts.
    QPointF start() const { return {m_insets.left(), m_insets.top()}; }
    // Where the view after one placed at that frame starts.
    QPointF after(const QRectF &frame) const;
    // The frame a view with that offset frame takes at the running position.
    static QRectF place(const QPointF &running, const QRectF &offsetFrame);
    // The line that follows a view placed at that frame, in a flow of that bounds size.
    QRectF separatorLine(const QRectF &viewFrame, const QSizeF &boundsSize) const;
    // The bounds size with its extent along the direction replaced by the last frame's end and
    // the closing inset; the bounds size itself when there is no view.
    QSizeF contentSize(const QSizeF &boundsSize, const QRectF *lastFrame) const;

private:
    bool m_vertical;
    qreal m_separator;
    QMarginsF m_insets;
};
