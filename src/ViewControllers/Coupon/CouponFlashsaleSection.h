#pragma once

#include "Platform/UI/Controls/DatePicker.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleView.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The coupon form's flash-sale part: the row in the form's stack and the start picker that
// slides up from the foot of the screen, offering the next 30 days from the form's making in
// 5-minute steps. The picker and the row trade their dates when the picker opens and closes
// and at every turn of a wheel; the stack below the row follows its height.
class CouponFlashsaleSection : public QObject, public JurvanCouponFlashsaleViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kPickerHeight = 162;
    static constexpr int kMinuteInterval = 5;
    static constexpr qint64 kRangeSeconds = 30 * 24 * 3600;
    static constexpr double kPickerSeconds = 0.3;
    static constexpr double kResizeSeconds = 0.25;

    // `isPickingDate` tells whether the form's validity sheet has its wheels open, `isOnScreen`
    // whether the form shows (while it is built, the stack moves nothing).
    CouponFlashsaleSection(JurvanScrollViewController *form, std::function<bool()> isPickingDate,
                           std::function<bool()> isOnScreen);

    // Makes the row (appended to the form's stack) and the hidden picker over the form's view.
    void load();

    JurvanCouponFlashsaleView *flashsaleView() const { return m_flashsaleView; }
    pf::DatePicker *datePicker() const { return m_datePicker; }

    bool isDatePickerHidden() const;
    void setDatePickerHidden(bool hidden, bool animated);
    // Scrolls so that the row's foot meets the open picker's top.
    void scrollFlashsaleViewToVisible();

    void flashsaleViewWillChangeSize(JurvanCouponFlashsaleView *view, const QSizeF &size) override;
    void flashsaleViewSwitcherValueChanged(JurvanCouponFlashsaleView *view) override;
    void flashsaleViewTimeButtonTapped(JurvanCouponFlashsaleView *view) override;

private:
    QPointer<JurvanScrollViewController> m_form;
    std::function<bool()> m_isPickingDate;
    std::function<bool()> m_isOnScreen;
    QPointer<JurvanCouponFlashsaleView> m_flashsaleView;
    QPointer<pf::DatePicker> m_datePicker;
};
