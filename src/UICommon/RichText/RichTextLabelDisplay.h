#pragma once

#include "UICommon/RichText/RichTextDecorations.h"
#include "UICommon/RichText/RichTextFrame.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <memory>
#include <optional>

class QPainter;

// What a rich-text label's layout pass left for its bounds: the frame of lines, where it sits
// (frame to label: the text rectangle's origin), its decorations and the inline images' rooms.
// Drawing, hit testing and range boxes all read these through the one transform. Drawn: boxes,
// then the lines, then the strike-outs, with the images' rooms kept clear of decorations; the
// shadow image is made from that once per pass and shadow.
class RichTextLabelDisplay
{
public:
    struct Shadow
    {
        QColor color;
        QSizeF offset;
        qreal radius = 0;
    };

    // Nothing laid out yet.
    RichTextLabelDisplay() = default;
    // Laid out for bounds of that size; a null frame shows nothing (no text).
    RichTextLabelDisplay(const QSizeF &boundsSize, std::shared_ptr<const RichTextFrame> frame, const QRectF &textRect,
                         const QFont &labelFont);

    bool isValidFor(const QSizeF &boundsSize) const { return m_valid && m_boundsSize == boundsSize; }
    void invalidate() { m_valid = false; }
    const std::shared_ptr<const RichTextFrame> &frame() const { return m_frame; }
    const QTransform &transform() const { return m_transform; }
    void setImageRooms(const QList<QRectF> &rooms) { m_imageRooms = rooms; }
    void dropShadowImage() { m_shadowImage = {}; }

    // The character drawn under the point, in the label's coordinates; RichTextFrame::NotFound
    // off the text.
    qsizetype characterIndexAt(const QPointF &point) const;
    // The box of the range's characters as drawn, in the label's coordinates (null when none is).
    QRectF boundingRect(qsizetype location, qsizetype length) const;
    void draw(QPainter &painter, const QColor &textColor, const std::optional<Shadow> &shadow);

private:
    void paintContent(QPainter &painter, const QColor &textColor) const;
    void paintShadow(QPainter &painter, const QColor &textColor, const Shadow &shadow);

    bool m_valid = false;
    QSizeF m_boundsSize;
    std::shared_ptr<const RichTextFrame> m_frame;
    QRectF m_textRect;
    QTransform m_transform;
    RichTextDecorations m_decorations;
    QList<QRectF> m_imageRooms; // frame coordinates
    QImage m_shadowImage;
};
