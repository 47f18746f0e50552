/*
 * Stacks a switch row over a start-time row inside a wrapper and keeps its own height equal to the
 * rows that are meant to show. A tap on the switch and a change in code both go through
 * setTimeViewHidden, which shows or hides the start row and refits the frame. On the way
 * fittedSize tells the delegate the coming size before the frame takes it. The start itself lives
 * in the time row as a date string; this class keeps no copy.
 */
#include "ViewControllers/Coupon/JurvanCouponFlashsaleView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Sheets/JurvanPSESwitcherView.h"
#include "UICommon/Sheets/JurvanPSETimeView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kHairline = 0.5;

// A row faded to alpha 0 takes no height either, even while it is not marked hidden.
bool isShown(const pf::View *row)
{
    return !row->isHidden() && row->alpha() > 0;
}

} // namespace

// The wrapper comes before the two rows in the class, and so is initialised first; the rows need
// it as their parent.
JurvanCouponFlashsaleView::JurvanCouponFlashsaleView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_wrapperView(new pf::View(this)),
      m_switcherView(new JurvanPSESwitcherView(m_wrapperView)),
      m_timeView(new JurvanPSETimeView(m_wrapperView)),
      m_topSeparator(new JurvanSeparator(QRectF(), this)),
      m_bottomSeparator(new JurvanSeparator(QRectF(), this))
{
    // The layout places the start row below the switch row even when it is hidden, so clipping
    // keeps it from showing past the shorter frame during a fade.
    setClipsToBounds(true);
    m_wrapperView->setBackgroundColor(Qt::transparent);
    m_switcherView->textLabel()->setText(SwitcherTitle);
    switcher()->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) { flashsaleSwitcherValueChanged(); });
    m_timeView->textLabel()->setText(TimeTitle);
    setDate(pf::Clock::now());
    m_timeView->setHidden(true);
    // Both buttons make the same delegate call, which does not say whether the date or the time
    // was tapped.
    for (pf::Button *button : {m_timeView->dateButton(), m_timeView->timeButton()})
        button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
            if (m_delegate)
                m_delegate->flashsaleViewTimeButtonTapped(this);
        });
    // One line for each row, matched by index in layoutInsetSeparators; a third row there would
    // need a third line here.
    for (int row = 0; row < 2; ++row)
        m_insetSeparators.append(new JurvanSeparator(QRectF(), this));
    // Comes last because it measures the rows; no delegate is set yet, so this first size is told
    // to nobody.
    fitToSize(false);
}

pf::Switch *JurvanCouponFlashsaleView::switcher() const
{
    return m_switcherView->switcher();
}

QDateTime JurvanCouponFlashsaleView::date() const
{
    return m_timeView->date();
}

void JurvanCouponFlashsaleView::setDate(const QDateTime &date)
{
    // Written out every time: a row without a stamp reads as "now", so setting now would be
    // taken for no change and leave the buttons blank.
    m_timeView->setDateString(JVSDUtilities::stringFromDate(date, JurvanPSETimeView::StampFormat));
}

QString JurvanCouponFlashsaleView::dateString() const
{
    return m_timeView->dateString();
}

void JurvanCouponFlashsaleView::setDateString(const QString &dateString)
{
    m_timeView->setDateString(dateString);
}

void JurvanCouponFlashsaleView::setSwitcherOn(bool on)
{
    switcher()->setOn(on);
    setTimeViewHidden(!on, false);
}

void JurvanCouponFlashsaleView::flashsaleSwitcherValueChanged()
{
    // The row's change is started before the delegate hears of the switch.
    setTimeViewHidden(!switcher()->isOn(), true);
    if (m_delegate)
        m_delegate->flashsaleViewSwitcherValueChanged(this);
}

void JurvanCouponFlashsaleView::setTimeViewHidden(bool hidden, bool animated)
{
    if (!animated) {
        m_timeView->setHidden(hidden);
        fitToSize(!hidden);
        return;
    }
    // The row stays in the layout while it fades, so the height follows the fade.
    m_timeView->setHidden(false);
    // The fade starts from the opposite end: alpha 1 when hiding, 0 when showing.
    m_timeView->setAlpha(hidden ? 1 : 0);
    // The blocks can run after the view is gone, so they hold a guarded pointer and do nothing
    // once it is null.
    QPointer<JurvanCouponFlashsaleView> self(this);
    pf::ViewAnimation::animate(
        kFadeSeconds,
        [self, hidden] {
            if (!self)
                return;
            self->m_timeView->setAlpha(hidden ? 0 : 1);
            self->fitToSize(!hidden);
        },
        [self, hidden](bool) {
            if (!self)
                return;
            // Hidden only when the fade is over; alpha goes back to 1 so that a later unanimated
            // show is not left transparent.
            self->m_timeView->setHidden(hidden);
            self->m_timeView->setAlpha(1);
        });
}

void JurvanCouponFlashsaleView::setUserInteractionEnabled(bool enabled)
{
    pf::View::setUserInteractionEnabled(enabled);
    switcher()->setEnabled(enabled);
    const QColor buttons = skinColor(enabled ? SkinPalette::d : SkinPalette::c);
    m_timeView->dateButton()->setTitleColor(buttons);
    m_timeView->timeButton()->setTitleColor(buttons);
    const QColor labels = skinColor(enabled ? SkinPalette::a : SkinPalette::c);
    m_switcherView->textLabel()->setTextColor(labels);
    m_timeView->textLabel()->setTextColor(labels);
    m_switcherView->textLabel()->setText(enabled ? SwitcherTitle : LockedSwitcherTitle);
    // The locked title is longer than the normal one, so the switch row has to place its label
    // again.
    m_switcherView->setNeedsLayout();
}

QSizeF JurvanCouponFlashsaleView::sizeThatFits(const QSizeF &size) const
{
    return fittedSize(size.width(), isShown(m_timeView));
}

// The caller says whether the start row counts, because during a fade the row's own state does not
// tell the final height. With rows of 45 points each, say, the result is 45 high without the start
// and 90 with it.
QSizeF JurvanCouponFlashsaleView::fittedSize(qreal width, bool timeShown) const
{
    if (width == 0)
        width = pf::Screen::main().applicationFrame().width();
    qreal height = m_switcherView->sizeThatFits(QSizeF(width, 0)).height();
    if (timeShown)
        height += m_timeView->sizeThatFits(QSizeF(width, 0)).height();
    const QSizeF fitted(width, height);
    // The current bounds are still the old size here, which is why this must run before setFrame.
    // An unchanged size is not reported. The cast is needed because the delegate takes a non-const
    // view.
    if (fitted != bounds().size() && m_delegate)
        m_delegate->flashsaleViewWillChangeSize(const_cast<JurvanCouponFlashsaleView *>(this), fitted);
    return fitted;
}

void JurvanCouponFlashsaleView::fitToSize(bool timeShown)
{
    setFrame(QRectF(frame().topLeft(), fittedSize(bounds().width(), timeShown)));
}

void JurvanCouponFlashsaleView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QRectF area = bounds();
    // The wrapper gets its frame first, since its size is what both rows are measured against.
    FeedGeometry::setFrame(m_wrapperView, area);
    const QSizeF wrapper = m_wrapperView->bounds().size();
    const QRectF switcherRow(QPointF(0, 0), m_switcherView->sizeThatFits(wrapper));
    FeedGeometry::setFrame(m_switcherView, switcherRow);
    FeedGeometry::setFrame(m_timeView,
                           QRectF(QPointF(0, switcherRow.bottom()), m_timeView->sizeThatFits(wrapper)));
    FeedGeometry::setFrame(m_topSeparator, QRectF(0, 0, area.width(), kHairline));
    FeedGeometry::setFrame(m_bottomSeparator, QRectF(0, area.height() - kHairline, area.width(), kHairline));
    layoutInsetSeparators();
}

void JurvanCouponFlashsaleView::layoutInsetSeparators()
{
    const QList<pf::View *> rows{m_switcherView, m_timeView};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The rows' frames are in the wrapper's coordinates, while the lines are children of this
        // view. A row 320 wide gets a line from x 15 that is 305 long and ends at the row's right
        // edge.
        const QRectF row = m_wrapperView->convertRectTo(rows.at(i)->frame(), this);
        FeedGeometry::setFrame(m_insetSeparators.at(i), QRectF(row.left() + kInsetSeparatorLeft, row.bottom() - kHairline,
                                                               row.width() - kInsetSeparatorLeft, kHairline));
    }
}
