/*
 * Shows a coupon number with a confirm row and uses the number on the server. A tap runs
 * confirmTapped, which checks that there is a number, then useCouponNumber, which sends the
 * request and judges the reply. An accepted reply ends in the virtual couponNumberUsed, where
 * subclasses decide what follows. m_using spans the request, from just before it is sent until its
 * reply is handled.
 */
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberUseLooks.h"


namespace {

constexpr unsigned kCenter = JVSDUtilitiesToast::kGravityCenter;
const QString ConfirmingText = QStringLiteral("确认中…");
const QString ConfirmFailedText = QStringLiteral("确认失败");
const QString BadDataText = QStringLiteral("数据异常");
const QString ContentTitle = QStringLiteral("优惠券内容");

} // namespace

CouponNumberConfirmViewController::CouponNumberConfirmViewController(QObject *parent)
    : JurvanCouponBaseViewController(parent)
{
}

CouponNumberConfirmViewController::CouponNumberConfirmViewController(const std::shared_ptr<JurvanCoupon> &coupon,
                                                                     QObject *parent)
    : JurvanCouponBaseViewController(coupon, parent)
{
}

void CouponNumberConfirmViewController::loadScrollSubviews()
{
    // The first constructor passes no coupon, so coupon() is checked before use.
    const QString number = coupon() ? coupon()->num : QString();
    addCustomScrollSubview(CouponNumberUseLooks::textBand(*this, number, pf::Font::boldSystem(30),
                                                          skinColor(SkinPalette::f), QMarginsF(0, 23, 0, 0)));
    // Pieces stack in call order: the number, this gap of 23, the confirm row, then the coupon
    // block.
    loadHeaderViewWithHeight(23);
    const AttributedText confirm(ConfirmText, {{AttributedText::FontAttribute, pf::Font::boldSystem(17)},
                                               {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::d)}});
    pf::View *row = cellViewWithAttributedText(confirm, pf::TextAlignment::Center, false, true);
    auto *tap = new pf::TapGestureRecognizer;
    // Goes through confirmTapped, so the number is read at the moment of the tap and an empty one
    // is caught before any request.
    tap->addAction([this](pf::GestureRecognizer *) { confirmTapped(); });
    row->addGestureRecognizer(tap);
    row->setUserInteractionEnabled(true);
    addCustomScrollSubview(row);
    loadCouponContent(9);
}

// Shared with the used variant, which needs a larger gap: 9 under the confirm row here, 31.5 under
// the notice there.
void CouponNumberConfirmViewController::loadCouponContent(qreal topGap)
{
    loadHeaderViewWithHeight(topGap);
    loadHeaderViewWithTitle(ContentTitle);
    loadCouponDetailView();
    loadHeaderViewWithHeight(50);
}

void CouponNumberConfirmViewController::confirmTapped()
{
    const QString number = coupon() ? coupon()->num : QString();
    // No request is sent and m_using stays false, so a later tap is checked afresh.
    if (number.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(BadDataText);
        return;
    }
    useCouponNumber(number);
}

void CouponNumberConfirmViewController::useCouponNumber(const QString &number)
{
    // A second tap while the first use runs would send the number twice.
    if (m_using)
        return;
    m_using = true;
    // Given no duration; the reply handler takes this toast down.
    JVSDUtilitiesToast::showToastInView(view(), ConfirmingText, kCenter);
    // The reply can arrive after the screen is destroyed; the QPointer is then null and the
    // handler returns without touching it.
    QPointer<CouponNumberConfirmViewController> self(this);
    // The handler captures the number by value, since the reference passed in may be gone by the
    // time the reply arrives.
    setActiveOperation(JurvanSDLibraryCoupons::useCouponNumber(
        number, ReplyReading::handing(&ReplyReading::acceptedRecord<JurvanCoupon>,
                                      [self, number](const std::shared_ptr<JurvanCoupon> &coupon, const ReplyVerdict &verdict) {
                                          if (!self)
                                              return;
                                          // Cleared before the verdict is looked at, so the user
                                          // can try again after a failure.
                                          self->m_using = false;
                                          JVSDUtilitiesToast::removeToastFromParentView();
                                          // The verdict decides, not the coupon pointer. The
                                          // coupon is passed on as it was read, so an override has
                                          // to allow for null.
                                          if (!verdict.accepted()) {
                                              JVSDUtilitiesToast::showToastInView(self->view(), ConfirmFailedText, 2.0f,
                                                                                  kCenter);
                                              // The user sees only the fixed failure text; details
                                              // of the reply and error go to the diagnostic.
                                              PRINT_FAILURE_DIAGNOSTIC(
                                                  FailureDiagnostic::describe(verdict.reply(), verdict.error()));
                                              return;
                                          }
                                          // Kept as the last step, because an override may take
                                          // this screen off the navigation stack.
                                          self->couponNumberUsed(coupon, number);
                                      })));
}

void CouponNumberConfirmViewController::couponNumberUsed(const std::shared_ptr<JurvanCoupon> &coupon, const QString &)
{
    // The payload is the shared pointer itself wrapped in a QVariant, so an observer must unwrap
    // it as that same type.
    pf::NotificationCenter::defaultCenter().post(DidConfirmNotification, QVariant::fromValue(coupon));
}

JV_REGISTER_VIEW_CONTROLLER(CouponNumberConfirmViewController)
