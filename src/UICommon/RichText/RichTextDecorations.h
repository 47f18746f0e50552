#pragma once

#include "UICommon/RichText/RichTextFrame.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>

class QPainter;

// The rounded boxes behind runs and the lines through them that a frame's attributes ask for
// (RLBAttributedLabelAttributes, and the plain strike-through style of price lines), worked out
// once per frame in the frame's coordinates. A box is no wider than its line; its padding grows
// it, one point more on the left and right, and its inset shrinks it on every side. A strike-out
// runs through the middle of the run's box (lower over superscript, higher over subscript), as
// thick as the label font's underline.
class RichTextDecorations
{
public:
    struct Box
    {
        QRectF rect;
        qreal cornerRadius = 0;
        QColor fill;   // invalid: none
        QColor stroke; // invalid: none
    };
    struct Strike
    {
        QLineF line;
        qreal width = 1;
        QColor color;
    };

    RichTextDecorations() = default;
    RichTextDecorations(const RichTextFrame &frame, const QFont &labelFont);

    const QList<Box> &boxes() const { return m_boxes; }
    const QList<Strike> &strikes() const { return m_strikes; }

    void drawBoxes(QPainter &painter) const;
    void drawStrikes(QPainter &painter) const;

private:
    void addBox(const RichTextFrame::Segment &segment, qreal ascent, qreal descent);
    void addStrike(const RichTextFrame::Segment &segment, qreal ascent, qreal descent, qreal width);

    QList<Box> m_boxes;
    QList<Strike> m_strikes;
};
