#include "UICommon/RichText/RichTextDecorations.h"

#include "UICommon/RichText/RLBAttributedLabelAttributes.h"
#include "UIUtils/Text/InlineObjectMetrics.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kSuperscriptDrop = 0.4699999988079071;
constexpr qreal kSubscriptRise = 0.25;

// The run's ascent and descent: an inline object's own, else its font's.
std::pair<qreal, qreal> runExtent(const RichTextFrame::Segment &segment, const QFont &labelFont)
{
    const QVariant object = segment.attributes.value(AttributedText::InlineObjectAttribute);
    if (object.canConvert<InlineObjectMetrics>()) {
        const auto metrics = object.value<InlineObjectMetrics>();
        return {metrics.ascent, metrics.descent};
    }
    const QVariant font = segment.attributes.value(AttributedText::FontAttribute);
    const QFontMetricsF metrics(font.canConvert<QFont>() ? font.value<QFont>() : labelFont);
    return {metrics.ascent(), metrics.descent()};
}

bool isStruck(const QVariantMap &attributes)
{
    return attributes.value(kRLBStrikeOutAttributeName).toBool()
        || attributes.value(AttributedText::StrikethroughStyleAttribute).toInt() != 0;
}

QColor strikeColor(const QVariantMap &attributes)
{
    const QColor own = attributes.value(AttributedText::StrikethroughColorAttribute).value<QColor>();
    if (own.isValid() && attributes.value(AttributedText::StrikethroughStyleAttribute).toInt() != 0)
        return own;
    const QColor foreground = attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>();
    return foreground.isValid() ? foreground : QColor(Qt::black);
}

bool hasBox(const QVariantMap &attributes)
{
    return attributes.value(kRLBBackgroundFillColorAttributeName).value<QColor>().isValid()
        || attributes.value(kRLBBackgroundStrokeColorAttributeName).value<QColor>().isValid();
}

// A text without any of the attributes asks for nothing, whatever its runs.
bool mayAskForDecorations(const AttributedText &text)
{
    return text.hasAttribute(kRLBBackgroundFillColorAttributeName)
        || text.hasAttribute(kRLBBackgroundStrokeColorAttributeName) || text.hasAttribute(kRLBStrikeOutAttributeName)
        || text.hasAttribute(AttributedText::StrikethroughStyleAttribute);
}

// Most texts (a comment, a name) ask for no box and no strike: finding that out from their
// attribute runs spares placing every run on its line, the costly part of a list row's refill.
bool asksForDecorations(const RichTextFrame &frame)
{
    for (const RichTextFrame::DrawnLine &line : frame.lines()) {
        if (!mayAskForDecorations(line.layoutText()))
            continue;
        for (qsizetype at = line.layoutStart(); at < line.layoutEnd();) {
            qsizetype runEnd = at;
            const QVariantMap attributes = line.layoutText().attributesAt(at, nullptr, &runEnd);
            if (hasBox(attributes) || isStruck(attributes))
                return true;
            at = std::min(runEnd, line.layoutEnd());
        }
    }
    return false;
}

} // namespace

RichTextDecorations::RichTextDecorations(const RichTextFrame &frame, const QFont &labelFont)
{
    if (!asksForDecorations(frame))
        return;
    const qreal strikeWidth = QFontMetricsF(labelFont).lineWidth();
    for (const RichTextFrame::Segment &segment : frame.segments()) {
        if (segment.x1 <= segment.x0)
            continue;
        const auto [ascent, descent] = runExtent(segment, labelFont);
        addBox(segment, ascent, descent);
        addStrike(segment, ascent, descent, strikeWidth);
    }
}

void RichTextDecorations::addBox(const RichTextFrame::Segment &segment, qreal ascent, qreal descent)
{
    if (!hasBox(segment.attributes))
        return;
    const QColor fill = segment.attributes.value(kRLBBackgroundFillColorAttributeName).value<QColor>();
    const QColor stroke = segment.attributes.value(kRLBBackgroundStrokeColorAttributeName).value<QColor>();
    const auto padding = segment.attributes.value(kRLBBackgroundFillPaddingAttributeName).value<QMarginsF>();
    const auto radius = float(segment.attributes.value(kRLBBackgroundCornerRadiusAttributeName).toDouble());
    const auto inset = float(segment.attributes.value(kRLBBackgroundLineWidthAttributeName).toDouble());
    const qreal width = std::min(padding.left() + (segment.x1 - segment.x0) + padding.right(), segment.line->width);
    QRectF box(segment.x0 - padding.left(), segment.line->baseline - ascent - padding.top(), width,
               padding.top() + ascent + descent + padding.bottom());
    box.adjust(-1, 0, 1, 0);
    box.adjust(inset, inset, -inset, -inset);
    m_boxes.append({box, radius, fill, stroke});
}

void RichTextDecorations::addStrike(const RichTextFrame::Segment &segment, qreal ascent, qreal descent, qreal width)
{
    if (!isStruck(segment.attributes))
        return;
    qreal y = segment.line->baseline - (ascent - descent) / 2;
    const int superscript = segment.attributes.value(AttributedText::SuperscriptAttribute).toInt();
    if (superscript == -1)
        y -= ascent * kSubscriptRise;
    else if (superscript == 1)
        y += ascent * kSuperscriptDrop;
    y = std::round(y);
    const qreal length = std::min(segment.x1 - segment.x0, segment.line->width);
    m_strikes.append({QLineF(segment.x0, y, segment.x0 + length, y), width, strikeColor(segment.attributes)});
}

void RichTextDecorations::drawBoxes(QPainter &painter) const
{
    for (const Box &box : m_boxes) {
        QPainterPath path;
        path.addRoundedRect(box.rect, box.cornerRadius, box.cornerRadius);
        if (box.fill.isValid())
            painter.fillPath(path, box.fill);
        if (box.stroke.isValid())
            painter.strokePath(path, QPen(box.stroke, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    }
}

void RichTextDecorations::drawStrikes(QPainter &painter) const
{
    for (const Strike &strike : m_strikes) {
        painter.setPen(QPen(strike.color, strike.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(strike.line);
    }
}
