#pragma once

#include "ViewControllers/Commerce/TimeLimitedBuyingProductDetailBaseViewController.h"

// The flash-sale page, "抢购详情". Once the sale has ended its button "折扣价购买" opens the
// retail page of the product the sale was made from.
class BuyerFlashSaleProductDetailViewController : public TimeLimitedBuyingProductDetailBaseViewController
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("BuyerFlashSaleProductDetailViewController");
    static inline const QString PageTitle = QStringLiteral("抢购详情");
    static inline const QString BuyOriginTitle = QStringLiteral("折扣价购买");

    explicit BuyerFlashSaleProductDetailViewController(QObject *parent = nullptr);

    bool conformsToProductBasedProtocol(const RenderableProduct &product) const override;
    JurvanSDLibraryBase::OperationPtr productInfoOperation(const QString &productId,
                                                           JurvanSDLibraryBase::CompletionBlock completion) override;
    void reloadBottomButton() override;
    void buyOriginProduct(pf::Button *button);
};
