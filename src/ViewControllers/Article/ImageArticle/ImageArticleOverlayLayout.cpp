/*
 * Computes the panel's rectangle in page coordinates and the texts' rectangles in the panel's own,
 * stacking the portrait ones from the bottom up so that each top follows from the one below it.
 */
#include "ViewControllers/Article/ImageArticle/ImageArticleOverlayLayout.h"

#include <cmath>

QRectF ImageArticleOverlayLayout::panelFrame(const QSizeF &page)
{
    const qreal height = isLandscape(page) ? kLandscapePanelHeight : kPortraitPanelHeight;
    return QRectF(0, page.height() - height, page.width(), height);
}

ImageArticleOverlayLayout::Captions ImageArticleOverlayLayout::portraitCaptions(qreal captionHeight, qreal titleHeight,
                                                                                const QSizeF &badgeSize)
{
    Captions captions;
    // With the tallest texts, 45 and 40, and a 40-point badge the tops are 111, 61 and 1, so the
    // stack still fits the 200-point panel.
    const qreal captionTop = std::trunc(156 - captionHeight);
    captions.caption = QRectF(kTextLeft, captionTop, kTextWidth, captionHeight);
    const qreal titleTop = std::trunc(captionTop - (titleHeight + 10));
    captions.title = QRectF(kTextLeft, titleTop, kTextWidth, titleHeight);
    captions.badge = QRectF(320 - badgeSize.width(), titleTop - 20 - badgeSize.height(), badgeSize.width(),
                            badgeSize.height());
    return captions;
}

QRectF ImageArticleOverlayLayout::landscapeTitle(const QSizeF &titleSize)
{
    // A title 20 points high starts at 11 and ends at 31.
    return QRectF(QPointF(kTextLeft, std::trunc(31 - titleSize.height())), titleSize);
}
