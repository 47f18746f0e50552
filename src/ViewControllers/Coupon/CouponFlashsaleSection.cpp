/*
 * Builds the flash-sale row and its date wheels, then keeps the two in step. load() has to run
 * first; until then the other methods find null pointers and return early. No flag records whether
 * the picker is open: isDatePickerHidden() reads that from the picker's frame, and a tap on the
 * row's time button uses the answer to choose which way the picker slides and which way the date
 * is copied. The row's delegate calls drive the section from then on, for the time button, the
 * switch and a change of height.
 */
#include "ViewControllers/Coupon/CouponFlashsaleSection.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ViewAnimation.h"

#include <algorithm>

CouponFlashsaleSection::CouponFlashsaleSection(JurvanScrollViewController *form, std::function<bool()> isPickingDate,
                                               std::function<bool()> isOnScreen)
    : QObject(form), m_form(form), m_isPickingDate(std::move(isPickingDate)), m_isOnScreen(std::move(isOnScreen))
{
}

void CouponFlashsaleSection::load()
{
    if (!m_form)
        return;
    m_flashsaleView = new JurvanCouponFlashsaleView;
    m_flashsaleView->setDelegate(this);
    m_flashsaleView->setDate(pf::Clock::now());
    m_form->addCustomScrollSubview(m_flashsaleView);

    pf::View *root = m_form->view();
    const QDateTime now = pf::Clock::now();
    // The picker's top starts at the view's height, just past the lower edge, which is the
    // position isDatePickerHidden() takes for hidden.
    m_datePicker = new pf::DatePicker(QRectF(root->frame().x(), root->bounds().height(), root->bounds().width(),
                                             kPickerHeight),
                                      root);
    m_datePicker->setBackgroundColor(Qt::white);
    // A flexible top margin holds the picker's distance to the lower edge when the view changes
    // height, so a hidden picker stays out of sight and an open one stays at the foot.
    m_datePicker->setAutoresizingMask(pf::View::FlexibleTopMargin);
    m_datePicker->setMode(pf::DatePicker::Mode::DateAndTime);
    m_datePicker->setMinuteInterval(kMinuteInterval);
    m_datePicker->setMinimumDate(now);
    m_datePicker->setMaximumDate(now.addSecs(kRangeSeconds));
    m_datePicker->setDate(now);
    m_datePicker->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) {
        if (m_flashsaleView && m_datePicker)
            m_flashsaleView->setDate(m_datePicker->date());
    });
}

bool CouponFlashsaleSection::isDatePickerHidden() const
{
    // In a view 600 high the top is at 600 when hidden and at 438 when open. A missing form or
    // picker counts as hidden.
    return !m_form || !m_datePicker || m_datePicker->frame().top() >= m_form->view()->bounds().height();
}

void CouponFlashsaleSection::setDatePickerHidden(bool hidden, bool animated)
{
    if (!m_form || !m_datePicker)
        return;
    const qreal height = m_form->view()->bounds().height();
    const qreal half = m_datePicker->bounds().height() / 2;
    // With height 600 and a picker of 162, half is 81: the centre goes to 681 for hidden and to
    // 519 for open.
    const QPointF center(m_datePicker->center().x(), hidden ? height + half : height - half);
    if (!animated) {
        m_datePicker->setCenter(center);
        return;
    }
    QPointer<CouponFlashsaleSection> self(this);
    pf::ViewAnimation::animate(kPickerSeconds, [self, center, hidden] {
        if (!self || !self->m_datePicker)
            return;
        self->m_datePicker->setCenter(center);
        // Scrolling inside the same block moves the row along with the picker; the path without
        // animation does not scroll.
        if (!hidden)
            self->scrollFlashsaleViewToVisible();
    });
}

void CouponFlashsaleSection::scrollFlashsaleViewToVisible()
{
    if (!m_form || !m_flashsaleView || !m_datePicker || !m_form->scrollView())
        return;
    pf::View *root = m_form->view();
    pf::ScrollView *scroller = m_form->scrollView();
    const qreal barHeight = m_form->navigationBar() ? m_form->navigationBar()->bounds().height() : 0;
    QRectF visible = root->bounds();
    visible.setTop(visible.top() + barHeight);
    visible.setBottom(visible.bottom() - m_datePicker->bounds().height());
    const QRectF visibleInScroller = root->convertRectTo(visible, scroller);
    // Both edges are in the scroller's coordinates. A row ending at 700 with the free area ending
    // at 500 adds 200 to the offset; a negative shift scrolls back.
    const qreal shift = m_flashsaleView->frame().bottom() - visibleInScroller.bottom();
    scroller->setContentOffset(scroller->contentOffset() + QPointF(0, shift));
}

void CouponFlashsaleSection::flashsaleViewTimeButtonTapped(JurvanCouponFlashsaleView *view)
{
    if (!m_datePicker || !view)
        return;
    // Read before the slide, since moving the picker changes the answer. On opening the row's date
    // goes to the wheels, on closing theirs goes to the row.
    const bool opening = isDatePickerHidden();
    if (opening)
        m_datePicker->setDate(view->date());
    else
        view->setDate(m_datePicker->date());
    setDatePickerHidden(!opening, true);
}

void CouponFlashsaleSection::flashsaleViewSwitcherValueChanged(JurvanCouponFlashsaleView *view)
{
    // Turning the switch off puts the picker away; turning it on leaves the picker where it is.
    if (view && !view->switcher()->isOn())
        setDatePickerHidden(true, true);
}

void CouponFlashsaleSection::flashsaleViewWillChangeSize(JurvanCouponFlashsaleView *view, const QSizeF &size)
{
    if (!m_form || !m_form->isViewLoaded() || !m_isOnScreen() || !view || !m_form->scrollView())
        return;
    // The row's frame still has its old height here, so growing from 44 to 88 gives a delta of 44.
    const qreal delta = size.height() - view->frame().height();
    QPointer<CouponFlashsaleSection> self(this);
    QPointer<JurvanCouponFlashsaleView> row(view);
    pf::ViewAnimation::animate(kResizeSeconds, [self, row, delta] {
        if (!self || !self->m_form || !row)
            return;
        self->m_form->rearrangeAfterSubview(row, QPointF(0, row->frame().bottom() + delta));
        pf::ScrollView *scroller = self->m_form->scrollView();
        // With the validity wheels open, the row's top is brought to the scroller's top. Otherwise
        // the offset moves by delta but not below zero: offset 20 with delta -44 ends at 0.
        if (self->m_isPickingDate && self->m_isPickingDate())
            scroller->setContentOffset(QPointF(scroller->contentOffset().x(), row->frame().top()));
        else
            scroller->setContentOffset(QPointF(scroller->contentOffset().x(),
                                               std::max<qreal>(0, scroller->contentOffset().y() + delta)));
    });
}
