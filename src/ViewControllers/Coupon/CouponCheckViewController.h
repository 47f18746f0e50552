#pragma once

#include "UICommon/Countdown/JurvanTimerView.h"
#include "UICommon/Countdown/JurvanTimerViewDelegate.h"
#include "ViewControllers/Coupon/JurvanCouponBaseViewController.h"

#include <QPointer>

// The shop owner's page of one coupon: the countdown while claiming has not begun, the body,
// "查看领取的用户" and, unless disabled, "编辑修改", over the inert claim bar. No share button.
class CouponCheckViewController : public JurvanCouponBaseViewController, public JurvanTimerViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kFootGap = 72;

    explicit CouponCheckViewController(QObject *parent = nullptr);
    explicit CouponCheckViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent = nullptr);

    bool disableEditAction() const { return m_disableEditAction; }
    void setDisableEditAction(bool disable) { m_disableEditAction = disable; }
    JurvanTimerView *timerView() const { return m_timerView; }

    void handleCheckPlacedTap(pf::GestureRecognizer *recognizer) override;
    void handleEditTap(pf::GestureRecognizer *recognizer) override;
    void startTimerIsOver() override {}

protected:
    void loadView() override;
    void loadNavigationRightButton() override {}
    void loadScrollSubviews() override;

private:
    void loadTimerView();

    bool m_disableEditAction = false;
    QPointer<JurvanTimerView> m_timerView;
};
