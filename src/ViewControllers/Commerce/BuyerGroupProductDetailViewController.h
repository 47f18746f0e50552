#pragma once

#include "ViewControllers/Commerce/ProductSharableIndicatorCellViewDelegate.h"
#include "ViewControllers/Commerce/TimeLimitedBuyingProductDetailBaseViewController.h"
#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ProductShareInfo;
class ProductSharableIndicatorCellView;
class RenderableGroupProduct;

// The group-buy page, "团购详情". For a product that can be bought and takes part in the
// share-for-free-order offer it shows the offer's line (which opens the offer's page) and splits
// the bottom strip into a share button and the buy button. Sharing goes to the chat platform with
// the product's share texts, or shows the buyer's discount code in a popup that copies it.
class BuyerGroupProductDetailViewController : public TimeLimitedBuyingProductDetailBaseViewController,
                                              public ProductSharableIndicatorCellViewDelegate,
                                              public ShareFlow
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("BuyerGroupProductDetailViewController");
    static inline const QString PageTitle = QStringLiteral("团购详情");
    static inline const QString OfferLineTitle = QStringLiteral("该商品支持分享获免单活动");
    static inline const QString ShareButtonImageName = QStringLiteral("icon_button_share_groupProduct");
    // The offer picture's ratio when its size says nothing.
    static constexpr double DefaultImageRatio = 3.2;

    explicit BuyerGroupProductDetailViewController(QObject *parent = nullptr);

    ProductSharableIndicatorCellView *sharableCellView();
    pf::Button *sharableBottomButton();
    const std::shared_ptr<ProductShareInfo> &shareInfo() const { return m_shareInfo; }
    QString shareInfoErrorMessage() const { return m_shareInfoErrorMessage; }
    std::shared_ptr<RenderableGroupProduct> groupProduct() const;

    bool conformsToProductBasedProtocol(const RenderableProduct &product) const override;
    JurvanSDLibraryBase::OperationPtr productInfoOperation(const QString &productId,
                                                           JurvanSDLibraryBase::CompletionBlock completion) override;
    void reloadBottomButton() override;
    void reloadOnlineCellViewsWithProduct(const RenderableProduct &product, const JurvanShop *shop) override;
    void fetchAdditionalInfo() override;

    // The product can be bought and takes part in the offer.
    bool shouldShowShareComponents() const;
    void reloadSharableCellViewWithProduct(const RenderableGroupProduct &product);
    void fetchShareInfoIfPossible();
    void sharableButtonTapped(pf::Button *button);
    void productSharableIndicatorCellViewDidClick(ProductSharableIndicatorCellView *view) override;

protected:
    // The chats get the product's share texts and first picture, a friend the discount code.
    std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel) override;
    // What the server said when the share data could not be had, else NoShareInfoText.
    void shareContentMissing(ShareTarget target) override;

private:
    void didFetchShareInfo(const std::optional<std::shared_ptr<ProductShareInfo>> &info, const ReplyVerdict &verdict);

    QPointer<ProductSharableIndicatorCellView> m_sharableCellView;
    QPointer<pf::Button> m_sharableBottomButton;
    std::shared_ptr<ProductShareInfo> m_shareInfo;
    QString m_shareInfoErrorMessage;
};
