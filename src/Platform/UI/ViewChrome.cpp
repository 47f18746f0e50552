/*
 * Paints a view's background and border in two separate passes, so the view's own drawing can come
 * between them. The background takes the cheapest route that fits: a plain fill, a cached pixmap
 * or a drawn path.
 */
#include "Platform/UI/ViewChrome.h"

#include "Platform/UI/Images/RoundedFillCache.h"
#include "Platform/UI/PainterScale.h"

#include <QPainter>
#include <QPen>

namespace pf {

void ViewChrome::paintBackground(QPainter &painter, const QRectF &rect) const
{
    const bool rounded = cornerRadius > 0;
    if (rounded || borderWidth > 0)
        painter.setRenderHint(QPainter::Antialiasing);
    if (!isFilled())
        return;
    if (!rounded) {
        painter.fillRect(rect, background);
        return;
    }
    // Copied from a fill made once; only a rotated painter fills the path itself.
    if (painter.deviceTransform().type() <= QTransform::TxScale && !rect.isEmpty()) {
        const qreal scale = PainterScale::of(painter);
        painter.drawPixmap(rect.topLeft(), RoundedFillCache::fill(rect.size(), cornerRadius, background, scale));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
}

void ViewChrome::paintBorder(QPainter &painter, const QRectF &rect) const
{
    if (!isBordered())
        return;
    const qreal inset = borderWidth / 2;
    // A pen straddles its path, so the path moves in by half the border. Width 2 and corner radius
    // 8 give inset 1 and radius 7; a square corner would give -1, hence the floor at 0.
    const qreal radius = qMax<qreal>(0, cornerRadius - inset);
    painter.setPen(QPen(borderColor, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace pf
