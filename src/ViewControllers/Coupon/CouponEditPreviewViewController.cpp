/*
 * Shows a coupon draft on a page of its own. The draft's coupon goes to the base class, while its
 * pictures stay in m_draft and reach the detail view separately. Saving is only requested by
 * notification, so this page holds no pointer to the editor that opened it.
 */
#include "ViewControllers/Coupon/CouponEditPreviewViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponEditorNotifications.h"

JV_REGISTER_VIEW_CONTROLLER(CouponEditPreviewViewController)

namespace {

const QRectF kSaveButtonFrame(255, 6, 55, 31);

} // namespace

// An empty coupon is passed here so that the base class does not start with a null one.
CouponEditPreviewViewController::CouponEditPreviewViewController(QObject *parent)
    : CouponEditPreviewViewController(JurvanCouponDraft{{}, std::make_shared<JurvanCoupon>()}, parent)
{
}

CouponEditPreviewViewController::CouponEditPreviewViewController(const JurvanCouponDraft &draft, QObject *parent)
    : JurvanCouponBaseViewController(draft.virtualCoupon, parent), m_draft(draft)
{
    setTitle(Title);
}

void CouponEditPreviewViewController::loadView()
{
    JurvanCouponBaseViewController::loadView();
    loadCouponCountView();
}

void CouponEditPreviewViewController::loadNavigationRightButton()
{
    auto *save = new pf::Button(kSaveButtonFrame);
    save->setTitle(QStringLiteral("保存"));
    save->setTitleColor(skinColor(SkinPalette::i));
    save->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(save);
}

void CouponEditPreviewViewController::navigationRightButtonTapped()
{
    // No draft is sent along: CouponEditViewController answers by reading its own form again.
    pf::NotificationCenter::defaultCenter().post(JurvanCBPreviewViewControllerPerformSaveNotification, QVariant());
}

void CouponEditPreviewViewController::loadScrollSubviews()
{
    // Only a draft without pictures gets this gap above the text.
    if (m_draft.draftImages.isEmpty())
        loadHeaderViewWithHeight(kNonimageGapHeight);
    // A valid start time is what marks a flash sale; without one m_timerView stays null.
    if (coupon() && coupon()->startTime.isValid())
        loadTimerView();
    loadCouponDetailView();
    couponDetailView()->setCoupon(coupon(), m_draft.draftImages);
    loadHeaderViewWithHeight(kFootGap);
}

void CouponEditPreviewViewController::loadTimerView()
{
    m_timerView = loadStartCountdownView(coupon()->remainSeconds, this);
}
