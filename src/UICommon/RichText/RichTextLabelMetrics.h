#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QVariantMap>

#include <optional>

class RichTextFrame;

// Where a rich-text label puts its text and inline images within its bounds, and how far it
// shrinks a text to fit; apart from the label.
class RichTextLabelMetrics
{
public:
    // The frame's rectangle at the top of the inset bounds, moved down for centre and bottom
    // alignment when the lines drawn (usedHeight) are lower than the frame.
    static QRectF textRect(const QRectF &insetBounds, const QSizeF &frameSize, qreal usedHeight,
                           RLBAttributedLabel::VerticalAlignment alignment);

    // The font scale that fits a text needing `need` points of line into `lines` lines of
    // `width`, no smaller than the minimum; none when it fits as it is.
    static std::optional<qreal> shrinkScale(qreal need, qreal width, int lines, pf::LineBreakMode mode,
                                            qreal minimumScale);

    // The image records whose placeholder the frame draws, in text order, with both rectangles
    // added, and the placeholders' rooms in frame coordinates.
    struct PlacedImages
    {
        QList<QVariantMap> records;
        QList<QRectF> rooms;
    };
    static PlacedImages placeImages(const QList<QVariantMap> &images, const RichTextFrame &frame,
                                    const QTransform &frameToLabel, const QRectF &bounds);
};
