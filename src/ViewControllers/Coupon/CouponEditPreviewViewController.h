#pragma once

#include "Core/Model/JurvanCouponDraft.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UICommon/Countdown/JurvanTimerViewDelegate.h"
#include "ViewControllers/Coupon/JurvanCouponBaseViewController.h"

#include <QPointer>


// A coupon as users will see it before it is saved: the countdown of a flash sale, the body
// with the draft's pictures and the claim bar. "保存" only asks the editor below to save; the
// preview stays until the merchant's list closes the editing.
class CouponEditPreviewViewController : public JurvanCouponBaseViewController, public JurvanTimerViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("优惠券预览");
    static constexpr qreal kFootGap = 72;

    explicit CouponEditPreviewViewController(QObject *parent = nullptr);
    explicit CouponEditPreviewViewController(const JurvanCouponDraft &draft, QObject *parent = nullptr);

    const JurvanCouponDraft &draft() const { return m_draft; }
    JurvanTimerView *timerView() const { return m_timerView; }

    void navigationRightButtonTapped() override;
    void startTimerIsOver() override {}

protected:
    void loadView() override;
    void loadNavigationRightButton() override;
    void loadScrollSubviews() override;

private:
    void loadTimerView();

    JurvanCouponDraft m_draft;
    QPointer<JurvanTimerView> m_timerView;
};
