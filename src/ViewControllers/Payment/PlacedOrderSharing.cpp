#include "ViewControllers/Payment/PlacedOrderSharing.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Share/ShareGroupProductActionView.h"

namespace {

constexpr double kPopupFadeSeconds = 0.25;

std::shared_ptr<ProductInfo> lastLineOf(const JurvanOrder &order)
{
    return order.productInfos.isEmpty() ? nullptr : order.productInfos.last();
}

QString imageIdOf(const ProductInfo *line)
{
    return line && !line->images.isEmpty() ? line->images.first() : QString();
}

} // namespace

PlacedOrderSharing::PlacedOrderSharing(pf::ViewController *screen) : QObject(screen), m_screen(screen)
{
}

void PlacedOrderSharing::shareOrder(const std::shared_ptr<JurvanOrder> &order)
{
    if (!m_screen || !order || !UIViewControllerExtensions::isWeiboBinded(m_screen))
        return;
    m_order = order;
    auto *panel = new ShareGroupProductActionView;
    panel->setDelegate(this);
    panel->showInView(m_screen->view());
}

void PlacedOrderSharing::shareViaWXIfPossibleWithScene(int scene)
{
    if (!m_order) {
        showToast(NoShareInfoText);
        return;
    }
    const auto line = lastLineOf(*m_order);
    JVSDUtilitiesShare::shareProductViaWXWithScene(scene, m_order->shareURL(), m_order->shareName(),
                                                   m_order->shareText(), m_order->shareDesc(), imageIdOf(line.get()),
                                                   std::shared_ptr<JurvanProduct>());
}

void PlacedOrderSharing::shareActionViewDidSelectWechat(pf::View *)
{
    shareViaWXIfPossibleWithScene(kChatScene);
}

void PlacedOrderSharing::shareActionViewDidSelectRoll(pf::View *)
{
    shareViaWXIfPossibleWithScene(kTimelineScene);
}

void PlacedOrderSharing::shareActionViewDidSelectFriend(pf::View *)
{
    if (!m_screen || !m_order || m_order->shareCode().isEmpty()) {
        showToast(NoShareInfoText);
        return;
    }
    const auto line = lastLineOf(*m_order);
    auto *popup = new ShareDiscountCodeCopyView(m_order->shareCode(), UtilHelper::currentAppSoftName(),
                                                line ? line->name : QString(), m_order->shareURL(), m_screen->view());
    popup->setFrame(m_screen->view()->bounds());
    popup->setDelegate(this);
}

void PlacedOrderSharing::shareDiscountCodeCopyViewWillDismiss(ShareDiscountCodeCopyView *popup)
{
    QPointer<ShareDiscountCodeCopyView> guard(popup);
    pf::ViewAnimation::animate(
        kPopupFadeSeconds, [popup] { popup->setAlpha(0); },
        [guard](bool) {
            if (guard) {
                guard->removeFromSuperview();
                guard->deleteLater();
            }
        });
}

void PlacedOrderSharing::shareDiscountCodeCopyViewWillCopyCode(ShareDiscountCodeCopyView *popup)
{
    pf::Pasteboard::general().setString(popup->shareString());
    popup->removeFromSuperview();
    popup->deleteLater();
    showToast(CopiedText);
}

void PlacedOrderSharing::showToast(const QString &text)
{
    if (m_screen)
        JVSDUtilitiesToast::showToastInView(m_screen->view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}
