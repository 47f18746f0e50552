/*
 * Keeps a list of segments with one selected and one pressed index, and draws and hit-tests them
 * through segmentRect(), so that what is seen and what is touched agree. A touch sets the pressed
 * segment in beginTracking(); endTracking() clears it and, if the finger lifts on the same
 * segment, changes the selection and sends ValueChanged. Changes made in code only redraw.
 * Inserting and removing shift the selected index so that it stays with its segment.
 */
#include "Platform/UI/Controls/SegmentedControl.h"

#include "Platform/UI/Controls/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace pf {

namespace {

constexpr qreal kHeight = 29;
constexpr qreal kCornerRadius = 4;
constexpr qreal kTitlePadding = 10;

} // namespace

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent) : Control(parent)
{
    m_normalStyle.font = Font::system(13);
    m_selectedStyle.font = m_normalStyle.font;
    for (const QString &title : titles)
        insert({title, {}, 0, true}, numberOfSegments());
    // Done after the segments are added, as the size is measured from their titles. Later changes
    // to the segments leave the frame as it is.
    setFrame(QRectF(QPointF(0, 0), sizeThatFits({})));
}

void SegmentedControl::insert(Segment segment, int index)
{
    // An index past the end appends.
    index = std::clamp(index, 0, numberOfSegments());
    m_segments.insert(index, std::move(segment));
    // With segment 1 selected, inserting at 1 moves the selection to 2. The index is never
    // negative here, so kNoSegment stays as it is.
    if (m_selected >= index)
        ++m_selected;
    update();
}

void SegmentedControl::insertSegment(const QString &title, int index)
{
    insert({title, {}, 0, true}, index);
}

void SegmentedControl::insertSegment(const Image &image, int index)
{
    insert({{}, image, 0, true}, index);
}

void SegmentedControl::removeSegment(int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments.removeAt(index);
    // Removing the selected segment leaves none selected; removing one before it moves the index
    // down by one.
    if (m_selected == index)
        m_selected = kNoSegment;
    else if (m_selected > index)
        --m_selected;
    update();
}

void SegmentedControl::removeAllSegments()
{
    m_segments.clear();
    m_selected = kNoSegment;
    update();
}

QString SegmentedControl::titleForSegment(int index) const
{
    // An index out of range reads a default Segment, so the title is empty.
    return m_segments.value(index).title;
}

void SegmentedControl::setTitle(const QString &title, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments[index].title = title;
    // A segment shows either a title or an image, and draw() prefers the image, so the old one has
    // to go for the title to appear.
    m_segments[index].image = {};
    update();
}

Image SegmentedControl::imageForSegment(int index) const
{
    return m_segments.value(index).image;
}

void SegmentedControl::setImage(const Image &image, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments[index].image = image;
    m_segments[index].title.clear();
    update();
}

bool SegmentedControl::isEnabledForSegment(int index) const
{
    // An index out of range counts as disabled, so beginTracking() can pass on the kNoSegment of a
    // touch that hit nothing.
    return index >= 0 && index < numberOfSegments() && m_segments.at(index).enabled;
}

void SegmentedControl::setEnabled(bool enabled, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments[index].enabled = enabled;
    update();
}

void SegmentedControl::setWidth(qreal width, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    // A negative width becomes 0, which makes the segment automatic.
    m_segments[index].width = std::max<qreal>(0, width);
    update();
}

qreal SegmentedControl::widthForSegment(int index) const
{
    return m_segments.value(index).width;
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    // This does not look at whether the segment is enabled; only touches are held to that.
    m_selected = index >= 0 && index < numberOfSegments() ? index : kNoSegment;
    update();
}

void SegmentedControl::setMomentary(bool momentary)
{
    m_momentary = momentary;
}

void SegmentedControl::setTintColor(const QColor &color)
{
    m_tintColor = color;
    update();
}

void SegmentedControl::setTitleTextAttributes(const QFont &font, const QColor &color, State state)
{
    // Any state that includes Selected sets the selected style, and every other state the normal
    // one. Font and colour are replaced together.
    TitleStyle &style = (state & Selected) ? m_selectedStyle : m_normalStyle;
    style = {font, color};
    update();
}

// In 300 points with widths 120, 0 and 0, the automatic segments get 90 each and the last starts
// at 210. When the fixed widths fill the control, the automatic ones shrink to 0.
QRectF SegmentedControl::segmentRect(int index) const
{
    if (index < 0 || index >= numberOfSegments())
        return {};
    const QRectF area = bounds();
    qreal fixed = 0;
    int automatic = 0;
    for (const Segment &segment : m_segments) {
        fixed += segment.width;
        automatic += segment.width > 0 ? 0 : 1;
    }
    const qreal shared = automatic > 0 ? std::max<qreal>(0, area.width() - fixed) / automatic : 0;
    qreal x = area.left();
    for (int i = 0; i < index; ++i)
        x += m_segments.at(i).width > 0 ? m_segments.at(i).width : shared;
    const qreal width = m_segments.at(index).width > 0 ? m_segments.at(index).width : shared;
    return QRectF(x, area.top(), width, area.height());
}

// The first match wins, so a point exactly on a border belongs to the segment on its left.
int SegmentedControl::segmentAt(const QPointF &point) const
{
    for (int i = 0; i < numberOfSegments(); ++i) {
        if (segmentRect(i).contains(point))
            return i;
    }
    return kNoSegment;
}

QSizeF SegmentedControl::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    qreal widest = 0;
    for (const Segment &segment : m_segments) {
        const qreal content = segment.image.isNull()
            ? QFontMetricsF(m_normalStyle.font).horizontalAdvance(segment.title)
            : segment.image.size().width();
        // Every segment is given the room of the widest. Contents 40, 55 and 30 wide make 75 with
        // padding, so 225 for the three.
        widest = std::max(widest, content + 2 * kTitlePadding);
    }
    return QSizeF(std::ceil(widest * numberOfSegments()), kHeight);
}

bool SegmentedControl::beginTracking(const QPointF &point)
{
    m_pressed = segmentAt(point);
    if (!isEnabledForSegment(m_pressed))
        return false;
    update();
    return true;
}

void SegmentedControl::endTracking(const QPointF &point, bool inside)
{
    // The pressed mark is cleared before the checks, so it also goes away when the touch ends
    // elsewhere and selects nothing.
    const int pressed = m_pressed;
    m_pressed = kNoSegment;
    update();
    if (!inside || segmentAt(point) != pressed)
        return;
    // A tap on the segment already selected sends nothing, except in a momentary control, which
    // acts on each tap.
    if (!m_momentary && pressed == m_selected)
        return;
    m_selected = m_momentary ? kNoSegment : pressed;
    sendActionsForControlEvents(ValueChanged);
}

QColor SegmentedControl::titleColor(bool selected) const
{
    const QColor chosen = selected ? m_selectedStyle.color : m_normalStyle.color;
    if (chosen.isValid())
        return chosen;
    // Without a colour of its own a selected title is white, to stand out against the tint it is
    // drawn on.
    return selected ? QColor(Qt::white) : m_tintColor;
}

QFont SegmentedControl::titleFont(bool selected) const
{
    return selected ? m_selectedStyle.font : m_normalStyle.font;
}

void SegmentedControl::draw(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a point so that the outline, 1 wide, lies wholly inside the bounds.
    const QRectF outline = bounds().adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(outline, kCornerRadius, kCornerRadius);
    // Keeps the fills of the first and last segment within the rounded corners.
    painter.setClipPath(shape);
    for (int i = 0; i < numberOfSegments(); ++i) {
        const Segment &segment = m_segments.at(i);
        const QRectF rect = segmentRect(i);
        // In a momentary control the segment under the finger is drawn as selected, with the full
        // tint instead of the faint one.
        const bool selected = i == m_selected || (m_momentary && i == m_pressed);
        if (selected) {
            painter.fillRect(rect, m_tintColor);
        } else if (i == m_pressed) {
            QColor pressed = m_tintColor;
            pressed.setAlpha(40);
            painter.fillRect(rect, pressed);
        }
        // Set after the fill and reset before the divider, so only the title or image of a
        // disabled segment fades.
        painter.setOpacity(segment.enabled && isEnabled() ? 1.0 : 0.4);
        if (!segment.image.isNull()) {
            const QSizeF size = segment.image.size();
            segment.image.tinted(titleColor(selected)).draw(
                painter, QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size));
        } else {
            painter.setPen(titleColor(selected));
            painter.setFont(titleFont(selected));
            painter.drawText(rect, Qt::AlignCenter, segment.title);
        }
        painter.setOpacity(1.0);
        // Each segment but the first draws the line on its left, after its own fill, which would
        // otherwise cover half of it.
        if (i > 0) {
            painter.setPen(QPen(m_tintColor, 1));
            painter.drawLine(QPointF(rect.left(), rect.top()), QPointF(rect.left(), rect.bottom()));
        }
    }
    // The outline is drawn last and without the clip, which would cut off the outer half of its
    // stroke.
    painter.setClipping(false);
    painter.setPen(QPen(m_tintColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);
}

} // namespace pf
