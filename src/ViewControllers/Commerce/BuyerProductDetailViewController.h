#pragma once

#include "Core/API/Catalog/ProductInfoReply.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductCommitmentDetailViewDelegate.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellViewDelegate.h"
#include "ViewControllers/Commerce/ProductDetailBaseViewController.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class JurvanShop;
class ReplyVerdict;

// The buyer's page of a retail product, and the base of the flash-sale and group pages: it
// fetches the product with its shop (the shop alone when the reply had none) and the texts of
// the seller's commitments, composes the flow for an available product or for one that can no
// longer be bought (masked pictures and the shop's other products), and runs the buy button:
// the purchase sheet on the first tap, the checks on the second, then the order confirmation.
// When that reports a placed order the page puts the order's detail in its place.
class BuyerProductDetailViewController : public ProductDetailBaseViewController,
                                         public BuyerProductDetailConfirmViewDelegate,
                                         public ProductCommitmentInfoCellViewDelegate,
                                         public ProductCommitmentDetailViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString productId READ productId)
    Q_PROPERTY(pf::CodingPtr shop READ shopRecord WRITE setShopRecord)

public:
    static inline const QString ClassName = QStringLiteral("BuyerProductDetailViewController");
    static inline const QString ConfirmTitle = QStringLiteral("确认购买");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString BeyondStockText = QStringLiteral("超过库存数量");
    static inline const QString NoCommitmentInfoText = QStringLiteral("暂时没有信息");
    static inline const QString DeletedMaskText = QStringLiteral("该商品已被删除/下架");
    static inline const QString SoldOutMaskText = QStringLiteral("该商品已售罄");
    static inline const QString NoRelatedText = QStringLiteral("暂无推荐商品");
    static constexpr float ToastSeconds = 2.0f;
    static constexpr qreal SpacerHeight = 30;
    static constexpr qreal CellGap = 10;
    static constexpr qreal NoRelatedGap = 13;
    // Above this bar alpha the sheet leaves the bar uncovered.
    static constexpr float OpaqueBarAlpha = 0.7f;

    explicit BuyerProductDetailViewController(QObject *parent = nullptr);
    ~BuyerProductDetailViewController() override;

    // Made by id: fetched when the view loads. Made with a product: shown at once.
    void initWithProductId(const QString &productId) { m_productId = productId; }
    void initWithProduct(const std::shared_ptr<RenderableProduct> &product) { setProduct(product); }

    std::shared_ptr<RenderableProduct> product() const override;
    // Only a product of this page's kind is taken; anything else leaves the previous one.
    void setProduct(const std::shared_ptr<RenderableProduct> &product);
    QString productId() const { return m_productId; }
    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }
    pf::CodingPtr shopRecord() const;
    void setShopRecord(const pf::CodingPtr &shop);
    BuyerProductDetailConfirmView *presentingConfirmView() const { return m_presentingConfirmView; }
    const std::optional<QJsonObject> &commitmentsInfo() const { return m_commitmentsInfo; }

    // Frame hooks.
    ProductCommitmentInfoCellView *commitmentInfoCellView() override;
    void reloadCellViews() override;
    void reloadBottomButton() override;
    void reloadView() override;
    void fetchProductInfoIfPossible() override;
    void bottomButtonTapped(pf::Button *button) override;

    // Hooks of the time-limited pages.
    virtual bool conformsToProductBasedProtocol(const RenderableProduct &product) const;
    virtual bool shouldBeginFetchWithProductId(const QString &productId) const;
    // Online with stock other than 0 (a negative stock shows as available).
    virtual bool isProductOnline(const RenderableProduct &product) const;
    virtual QString maskTextOfProduct(const RenderableProduct &product) const;
    virtual void reloadOnlineCellViewsWithProduct(const RenderableProduct &product, const JurvanShop *shop);
    virtual void reloadOfflineCellViewsWithProduct(const RenderableProduct &product, const JurvanShop *shop);
    virtual void reloadConfirmViewData(BuyerProductDetailConfirmView *confirmView);
    // Whether the quantity passes the product's bound, and the toast when it does not.
    virtual void getSelectedCount(qint64 quantity, const RenderableProduct &product, bool *isBeyondBoundary,
                                  QString *prompt) const;
    // The product request of the page's kind.
    virtual JurvanSDLibraryBase::OperationPtr productInfoOperation(const QString &productId,
                                                                   JurvanSDLibraryBase::CompletionBlock completion);
    // The product of an accepted reply of the page's kind; none (a failure shown with the server's
    // message) otherwise.
    virtual void didFetchProductInfo(const std::optional<ProductInfoReply> &info, const ReplyVerdict &verdict);
    virtual void fetchAdditionalInfo();

    void reloadImagesCellViewWithProduct(const RenderableProduct &product);
    void reloadSaleInfoCellViewWithProduct(const RenderableProduct &product);
    void reloadDescriptionCellViewWithProduct(const RenderableProduct &product);
    void reloadCommitmentInfoCellViewWithProduct(const RenderableProduct &product);
    void reloadSellerInfoCellViewWithShop(const JurvanShop *shop);
    void reloadRecommendedCellViewWithProduct(const RenderableProduct &product);
    void reloadCommentsMessagesCellViewWithProduct(const std::shared_ptr<RenderableProduct> &product);
    void reloadTaglineLabelWithText(const QString &text);
    void reloadCellViewsWithProduct(const std::shared_ptr<RenderableProduct> &product, const JurvanShop *shop);
    void reloadConfirmViewTags(BuyerProductDetailConfirmView *confirmView, qint64 selectedCount);

    void fetchProductInfoWithProductId(const QString &productId);
    void maybeFetchShopInfo();
    void fetchCommitmentsInfoIfPossible();
    void resetSelectedCount() { setSelectedCount(0); }
    void formConfirmViewControllerDidPlaceOrder(const pf::Notification &notification);
    void handleRelatedProductCellViewTapped(pf::GestureRecognizer *recognizer);
    void keyboardWillShow(const KeyboardMove &move);
    void keyboardWillHide(const KeyboardMove &move);

    void confirmViewValueDidChange(BuyerProductDetailConfirmView *view) override;
    void confirmViewDidBeginEdit(BuyerProductDetailConfirmView *view) override;
    void confirmViewWillChangeToQuantity(BuyerProductDetailConfirmView *view, qint64 quantity) override;
    void productCommitmentInfoCellViewDidClick(ProductCommitmentInfoCellView *cellView) override;
    void productCommitmentDetailViewWillDismiss(ProductCommitmentDetailView *view) override;

protected:
    void viewDidLoad() override;
    void showToast(const QString &text);

private:
    void openConfirmView(pf::Button *button);
    void confirmPurchase(pf::Button *button);
    void pushFormConfirmViewController(qint64 quantity);
    void appendCellView(pf::View *view, qreal gap);
    void appendRelatedProducts(const RenderableProduct &product);
    void appendSpacer();
    void didFetchShopInfo(const std::shared_ptr<JurvanShop> &shop, const ReplyVerdict &verdict);

    std::shared_ptr<RenderableProduct> m_product;
    QString m_productId;
    std::shared_ptr<JurvanShop> m_shop;
    QPointer<BuyerProductDetailConfirmView> m_presentingConfirmView;
    KeyboardFollower m_keyboard;
    std::optional<QJsonObject> m_commitmentsInfo;
};
