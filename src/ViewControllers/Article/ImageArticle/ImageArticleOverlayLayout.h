#pragma once

#include <QRectF>
#include <QSizeF>

// Where the image article page's overlay goes, as plain geometry: the bottom panel by
// orientation (landscape when the page is at least as wide as high) and, within the panel, the
// caption, title and link badge of a picture. The caption ends just above the buttons (at 156)
// and grows upwards; the title sits 10 points above it; the badge 20 points above the title,
// flush with the right edge of a 320-point screen.
class ImageArticleOverlayLayout
{
public:
    static constexpr qreal kPortraitPanelHeight = 200;
    static constexpr qreal kLandscapePanelHeight = 51;
    static constexpr qreal kTextLeft = 15;
    static constexpr qreal kTextWidth = 290;
    static const inline QSizeF kCaptionBox{290, 45};
    static const inline QSizeF kTitleBox{290, 40};

    struct Captions {
        QRectF caption;
        QRectF title;
        QRectF badge;
    };

    ImageArticleOverlayLayout() = delete;

    static bool isLandscape(const QSizeF &page) { return page.width() >= page.height(); }
    static QRectF panelFrame(const QSizeF &page);
    // From the heights the caption and title need and the badge's fitting size.
    static Captions portraitCaptions(qreal captionHeight, qreal titleHeight, const QSizeF &badgeSize);
    // The title strip's label, from the size the title needs within (page width − 30) × 30.
    static QRectF landscapeTitle(const QSizeF &titleSize);
};
