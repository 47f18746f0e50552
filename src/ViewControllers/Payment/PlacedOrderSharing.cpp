/*
 * Opens the share panel for a placed order and builds the shared content from it. The order is
 * stored first and read back in shareContent, so the content follows the last order accepted, and
 * there is none before that. The picture and the discount product name come from the order's last
 * product line.
 */
#include "ViewControllers/Payment/PlacedOrderSharing.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/ProductInfo.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/UIViewControllerExtensions.h"

namespace {

std::shared_ptr<ProductInfo> lastLineOf(const JurvanOrder &order)
{
    return order.productInfos.isEmpty() ? nullptr : order.productInfos.last();
}

QString imageIdOf(const ProductInfo *line)
{
    return line && !line->images.isEmpty() ? line->images.first() : QString();
}

} // namespace

PlacedOrderSharing::PlacedOrderSharing(pf::ViewController *screen) : QObject(screen), ShareFlow(this, screen) {}

void PlacedOrderSharing::shareOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // A call refused here leaves the earlier order in place.
    if (!shareScreen() || !order || !UIViewControllerExtensions::isWeiboBinded(shareScreen()))
        return;
    // Stored before the panel is presented, because shareContent is handed no order and reads this
    // one.
    m_order = order;
    presentSharePanel(QStringLiteral("ShareGroupProductActionView"));
}

std::optional<ShareContent> PlacedOrderSharing::shareContent(ShareTarget target, pf::View *)
{
    if (!m_order)
        return std::nullopt;
    const auto line = lastLineOf(*m_order);
    ShareContent content = productShareContent(target, m_order->shareURL(), m_order->shareName(),
                                               m_order->shareText(), m_order->shareDesc());
    content.imageId = imageIdOf(line.get());
    content.entity = std::shared_ptr<JurvanProduct>();
    content.discountCode = m_order->shareCode();
    content.discountProductName = line ? line->name : QString();
    return content;
}
