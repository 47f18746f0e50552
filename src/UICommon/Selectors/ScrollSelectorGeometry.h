#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a scroll selector puts its titles: side by side 20 points apart, each as wide as its
// title (rounded up), as high as the scroll view; and which end shadows show.
class ScrollSelectorGeometry
{
public:
    static constexpr qreal TitleGap = 20;

    ScrollSelectorGeometry() = delete;

    static QList<QRectF> frames(const QList<qreal> &titleWidths, qreal height);
    // The last frame's right edge; 0 without titles.
    static qreal contentWidth(const QList<QRectF> &frames);
    // The bounds at the offset, the offset kept within the content when the content is wider.
    static QRectF visibleRect(const QSizeF &boundsSize, const QPointF &offset, qreal contentWidth);
    static bool leftShadowHidden(qreal offsetX);
    static bool rightShadowHidden(qreal offsetX, qreal contentWidth, qreal viewWidth);
};
