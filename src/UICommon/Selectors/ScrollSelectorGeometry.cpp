#include "UICommon/Selectors/ScrollSelectorGeometry.h"

#include <cmath>

QList<QRectF> ScrollSelectorGeometry::frames(const QList<qreal> &titleWidths, qreal height)
{
    QList<QRectF> frames;
    qreal x = 0;
    for (const qreal width : titleWidths) {
        const qreal rounded = std::ceil(float(width));
        frames.append(QRectF(x, 0, rounded, height));
        x += rounded + TitleGap;
    }
    return frames;
}

qreal ScrollSelectorGeometry::contentWidth(const QList<QRectF> &frames)
{
    return frames.isEmpty() ? 0 : frames.last().right();
}

QRectF ScrollSelectorGeometry::visibleRect(const QSizeF &boundsSize, const QPointF &offset, qreal contentWidth)
{
    QRectF visible(offset, boundsSize);
    if (contentWidth > boundsSize.width())
        visible.moveLeft(qBound<qreal>(0, offset.x(), contentWidth - boundsSize.width()));
    return visible;
}

bool ScrollSelectorGeometry::leftShadowHidden(qreal offsetX)
{
    return offsetX <= 0;
}

bool ScrollSelectorGeometry::rightShadowHidden(qreal offsetX, qreal contentWidth, qreal viewWidth)
{
    return contentWidth <= viewWidth || offsetX >= contentWidth - viewWidth;
}
