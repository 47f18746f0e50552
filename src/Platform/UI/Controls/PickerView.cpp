/*
 * Draws and turns the wheels, whose positions are fractional row numbers. Drags write a wheel's
 * offset directly, while taps, released drags and selectRow() go through turnTo(), which ends in
 * rest(), at once or when its animation finishes. rest() puts the wheel on a whole row and is the
 * one place that tells the delegate. A wheel has at most one running animation, so stop() comes
 * before anything else takes hold of it. The animation callbacks find their wheel by index,
 * because the list of wheels can be resized.
 */
#include "Platform/UI/Controls/PickerView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "Platform/UI/Controls/ValueAnimation.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <QPainter>

#include <cmath>

namespace pf {

namespace {

constexpr qreal kSideMargin = 9;
constexpr qreal kComponentGap = 5;
constexpr qreal kRubberBand = 0.5;
constexpr qreal kFlickSeconds = 0.25; // how far a flick carries: its speed times this
const QColor kIndicatorColor(200, 199, 204);

// Longer turns take longer, within limits: one row takes 0.29 s, five take 0.45 s, and from about
// 14 rows on it stays at 0.8 s.
double turnSeconds(qreal rows)
{
    return std::clamp(0.25 + 0.04 * std::abs(rows), 0.25, 0.8);
}

} // namespace

PickerView::PickerView(QWidget *parent) : View(QRectF(0, 0, Screen::main().size().width(), kDefaultHeight), parent)
{
    init();
}

PickerView::PickerView(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

PickerView::~PickerView() = default;

void PickerView::init()
{
    setClipsToBounds(true);
    m_pan = new PanGestureRecognizer;
    m_pan->addAction([this](GestureRecognizer *) { panned(); });
    addGestureRecognizer(m_pan);
    auto *tap = new TapGestureRecognizer;
    tap->addAction([this](GestureRecognizer *recognizer) { tapped(recognizer->locationInView(this)); });
    addGestureRecognizer(tap);
}

void PickerView::setDataSource(PickerViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    reloadAllComponents();
}

void PickerView::setDelegate(PickerViewDelegate *delegate)
{
    m_delegate = delegate;
    update();
}

// An index out of range reads a default Wheel and so gives 0.
int PickerView::numberOfRowsInComponent(int component) const
{
    return m_wheels.value(component).rows;
}

void PickerView::reloadAllComponents()
{
    PickerViewDataSource *source = m_dataSource.get();
    const int count = source ? std::max(0, source->numberOfComponents(this)) : 0;
    // A wheel is stopped before it is removed, since its animation would otherwise go on writing
    // to an index that no longer exists. The wheels that remain keep their positions.
    while (m_wheels.size() > count) {
        stop(m_wheels.last());
        m_wheels.removeLast();
    }
    m_wheels.resize(count);
    for (int component = 0; component < count; ++component)
        reload(component);
    update();
}

void PickerView::reloadComponent(int component)
{
    if (component >= 0 && component < numberOfComponents())
        reload(component);
    update();
}

// Keeps the wheel on its row if that still exists, otherwise on the nearest one: a wheel at row 8
// that now has 5 rows goes to row 4. Storing the row as reported keeps this move from the
// delegate.
void PickerView::reload(int component)
{
    Wheel &wheel = m_wheels[component];
    stop(wheel);
    PickerViewDataSource *source = m_dataSource.get();
    wheel.rows = source ? std::max(0, source->numberOfRowsInComponent(this, component)) : 0;
    const int row = wheel.rows > 0 ? std::clamp(int(std::lround(wheel.offset)), 0, wheel.rows - 1) : 0;
    wheel.offset = row;
    wheel.reported = wheel.rows > 0 ? row : -1;
}

int PickerView::selectedRowInComponent(int component) const
{
    if (component < 0 || component >= numberOfComponents() || m_wheels.at(component).rows == 0)
        return -1;
    const Wheel &wheel = m_wheels.at(component);
    // While the wheel turns by itself, the row it is heading for already counts as selected;
    // during a drag it is the row nearest the middle.
    const qreal settling = wheel.motion ? wheel.motion->target() : wheel.offset;
    return std::clamp(int(std::lround(settling)), 0, wheel.rows - 1);
}

void PickerView::selectRow(int row, int component, bool animated)
{
    if (component >= 0 && component < numberOfComponents())
        turnTo(component, row, animated, false);
}

void PickerView::setShowsSelectionIndicator(bool shows)
{
    m_showsSelectionIndicator = shows;
    update();
}

// The pointer is cleared before the animation is stopped, so a finished signal sent from stop() no
// longer matches the wheel and rest() is not run. Deletion is left to the event loop, as the call
// may come from inside the animation's own callback.
void PickerView::stop(Wheel &wheel)
{
    if (ValueAnimation *motion = wheel.motion) {
        wheel.motion = nullptr;
        motion->stop();
        motion->deleteLater();
    }
}

// Starts from the present offset, even in mid-turn, so a new turn takes over without a jump. The
// report flag travels with the turn to rest(): true for taps and drags, false for selectRow().
void PickerView::turnTo(int component, int row, bool animated, bool report)
{
    Wheel &wheel = m_wheels[component];
    if (wheel.rows == 0)
        return;
    stop(wheel);
    row = std::clamp(row, 0, wheel.rows - 1);
    if (!animated) {
        wheel.offset = row;
        rest(component, report);
        return;
    }
    auto *motion = new ValueAnimation(wheel.offset, row, turnSeconds(row - wheel.offset), QEasingCurve::OutCubic,
                                      [this, component](qreal value) {
                                          m_wheels[component].offset = value;
                                          update();
                                      },
                                      this);
    wheel.motion = motion;
    connect(motion, &Animation::finished, this, [this, component, report, motion](bool completed) {
        // Only the animation the wheel still holds may bring it to rest; one that was cut short or
        // replaced must not.
        if (!completed || component >= m_wheels.size() || m_wheels[component].motion != motion)
            return;
        m_wheels[component].motion = nullptr;
        motion->deleteLater();
        rest(component, report);
    });
    motion->start();
}

void PickerView::rest(int component, bool report)
{
    Wheel &wheel = m_wheels[component];
    const int row = std::clamp(int(std::lround(wheel.offset)), 0, wheel.rows - 1);
    wheel.offset = row;
    update();
    const bool changed = row != wheel.reported;
    // Stored even when nothing is reported, so a row set in code becomes the one that later user
    // turns are compared with.
    wheel.reported = row;
    // The delegate is called last, when the wheel's state is already settled.
    if (report && changed) {
        if (PickerViewDelegate *delegate = m_delegate.get())
            delegate->didSelectRow(this, row, component);
    }
}

qreal PickerView::clampedOffset(const Wheel &wheel, qreal offset) const
{
    return std::clamp(offset, 0.0, qreal(std::max(0, wheel.rows - 1)));
}

void PickerView::panned()
{
    using State = GestureRecognizer::State;
    const State state = m_pan->state();
    if (state == State::Began) {
        m_dragged = componentAt(m_pan->locationInView(this));
        if (m_dragged < 0 || m_wheels[m_dragged].rows == 0) {
            // Makes the later events of this drag do nothing.
            m_dragged = -1;
            return;
        }
        // Touching a turning wheel catches it where it is, and the drag counts from that offset.
        stop(m_wheels[m_dragged]);
        m_dragStart = m_wheels[m_dragged].offset;
    }
    if (m_dragged < 0)
        return;
    Wheel &wheel = m_wheels[m_dragged];
    if (state == State::Began || state == State::Changed) {
        // Past either end the wheel follows the finger at half speed.
        const qreal raw = m_dragStart - m_pan->translationInView(this).y() / kRowHeight;
        // With the wheel at row 0 and the finger 64 points further down, raw is -2, inside is 0
        // and the offset becomes -1.
        const qreal inside = clampedOffset(wheel, raw);
        wheel.offset = inside + (raw - inside) * kRubberBand;
        update();
        return;
    }
    // Any state other than Ended that gets here counts as a release without speed. Moving up at
    // 640 points a second gives 20 rows a second, which carries the wheel 5 rows on.
    const qreal velocity = state == State::Ended ? -m_pan->velocityInView(this).y() / kRowHeight : 0;
    // Clamping also brings a wheel pulled past its end back to the first or last row.
    const int target = int(std::lround(clampedOffset(wheel, wheel.offset + velocity * kFlickSeconds)));
    const int component = m_dragged;
    m_dragged = -1;
    turnTo(component, target, true, true);
}

void PickerView::tapped(const QPointF &point)
{
    const int component = componentAt(point);
    if (component < 0 || m_wheels[component].rows == 0)
        return;
    // The distance from the middle in rows: in a view 216 high, a tap at y 172 is 64 below the
    // middle, so two rows on.
    const qreal offset = m_wheels[component].offset + (point.y() - bounds().center().y()) / kRowHeight;
    const int row = int(std::lround(clampedOffset(m_wheels[component], offset)));
    // A tap on the row the wheel already rests on or is heading for leaves it alone.
    if (row != selectedRowInComponent(component))
        turnTo(component, row, true, true);
}

// Wheels without a width of their own share what is left. In 320 points with widths 0, 0 and 100,
// the margins and gaps leave 292, so the first two get 96 each and the third starts at 211. If the
// fixed widths use up everything, the share is 0.
QRectF PickerView::componentRect(int component) const
{
    const int count = numberOfComponents();
    if (component < 0 || component >= count)
        return {};
    PickerViewDelegate *delegate = m_delegate.get();
    QList<qreal> widths;
    qreal fixed = 0;
    int shared = 0;
    for (int c = 0; c < count; ++c) {
        const qreal width = delegate ? std::max<qreal>(0, delegate->widthForComponent(const_cast<PickerView *>(this), c)) : 0;
        widths.append(width);
        fixed += width;
        shared += width > 0 ? 0 : 1;
    }
    const qreal available = bounds().width() - 2 * kSideMargin - (count - 1) * kComponentGap;
    const qreal share = shared > 0 ? std::max<qreal>(0, available - fixed) / shared : 0;
    qreal x = bounds().left() + kSideMargin;
    for (int c = 0; c < component; ++c)
        x += (widths.at(c) > 0 ? widths.at(c) : share) + kComponentGap;
    return QRectF(x, bounds().top(), widths.at(component) > 0 ? widths.at(component) : share, bounds().height());
}

int PickerView::componentAt(const QPointF &point) const
{
    for (int component = 0; component < numberOfComponents(); ++component) {
        // Each wheel also takes half the gap on either side, so a touch between two wheels still
        // finds one.
        const QRectF rect = componentRect(component).adjusted(-kComponentGap / 2, 0, kComponentGap / 2, 0);
        if (rect.contains(point))
            return component;
    }
    return -1;
}

QSizeF PickerView::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(size.width() > 0 ? size.width() : Screen::main().size().width(), kDefaultHeight);
}

void PickerView::draw(QPainter &painter)
{
    const qreal middle = bounds().center().y();
    // The extra row covers those partly in sight while turning. At height 216 this is 4.375, so an
    // offset of 10 draws rows 5 to 15.
    const qreal halfRows = bounds().height() / kRowHeight / 2 + 1;
    PickerViewDelegate *delegate = m_delegate.get();
    painter.setFont(Font::system(20));
    for (int component = 0; component < numberOfComponents(); ++component) {
        const Wheel &wheel = m_wheels.at(component);
        const QRectF column = componentRect(component);
        const int first = std::max(0, int(std::floor(wheel.offset - halfRows)));
        const int last = std::min(wheel.rows - 1, int(std::ceil(wheel.offset + halfRows)));
        for (int row = first; row <= last; ++row) {
            const qreal distance = row - wheel.offset;
            const QRectF cell(column.x(), middle + distance * kRowHeight - kRowHeight / 2, column.width(), kRowHeight);
            // The row within half a row of the middle is black; the others are grey and fade by
            // 0.18 per row, down to 0.2.
            QColor color = std::abs(distance) < 0.5 ? QColor(Qt::black) : QColor(143, 143, 143);
            color.setAlphaF(float(std::max(0.2, 1.0 - 0.18 * std::abs(distance))));
            painter.setPen(color);
            const QString title = delegate ? delegate->titleForRow(this, row, component) : QString();
            painter.drawText(cell, Qt::AlignCenter, title);
        }
    }
    if (m_showsSelectionIndicator) {
        painter.setPen(QPen(kIndicatorColor, 0.5));
        const qreal top = middle - kRowHeight / 2;
        painter.drawLine(QPointF(bounds().left(), top), QPointF(bounds().right(), top));
        painter.drawLine(QPointF(bounds().left(), top + kRowHeight), QPointF(bounds().right(), top + kRowHeight));
    }
}

} // namespace pf
