#pragma once

#include "ViewControllers/Commerce/BuyerProductDetailViewController.h"
#include "ViewControllers/Commerce/CountdownTimerCellViewDelegate.h"

#include <QPointer>

#include <memory>

class ProductDetailTimeIntervalCellView;
class RenderableTimeLimitedBuyingProduct;

// The page of a product sold only within a time window (a flash sale or a group buy): the retail
// page with the countdown strip in place of the sale info, availability and mask by the sale
// status, a reminder button before the sale ("提醒我" / "取消提醒") and the per-person limit in
// the sheet and the buy checks. When a countdown ends the page fetches the product again.
class TimeLimitedBuyingProductDetailBaseViewController : public BuyerProductDetailViewController,
                                                         public CountdownTimerCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString RemindTitle = QStringLiteral("提醒我");
    static inline const QString CancelRemindTitle = QStringLiteral("取消提醒");
    static inline const QString SoldOutText = QStringLiteral("该商品已售罄");
    static inline const QString NoticeConfirmTitle = QStringLiteral("知道了");

    explicit TimeLimitedBuyingProductDetailBaseViewController(QObject *parent = nullptr);
    ~TimeLimitedBuyingProductDetailBaseViewController() override;

    ProductDetailTimeIntervalCellView *countdownTimerCellView();
    // The product as a time-limited one; nil for anything else.
    std::shared_ptr<RenderableTimeLimitedBuyingProduct> timeLimitedProduct() const;

    bool conformsToProductBasedProtocol(const RenderableProduct &product) const override;
    void didFetchProductInfo(const std::optional<ProductInfoReply> &info, const ReplyVerdict &verdict) override;
    void reloadBottomButton() override;
    // Not after the sale nor sold out; a group buy then by its online flag, others as retail.
    bool isProductOnline(const RenderableProduct &product) const override;
    QString maskTextOfProduct(const RenderableProduct &product) const override;
    void reloadOnlineCellViewsWithProduct(const RenderableProduct &product, const JurvanShop *shop) override;
    void reloadOfflineCellViewsWithProduct(const RenderableProduct &product, const JurvanShop *shop) override;
    void reloadConfirmViewData(BuyerProductDetailConfirmView *confirmView) override;
    // The stock first, then the per-person limit.
    void getSelectedCount(qint64 quantity, const RenderableProduct &product, bool *isBeyondBoundary,
                          QString *prompt) const override;

    void reloadCountdownTimerCellViewAmountWithProduct(const RenderableTimeLimitedBuyingProduct &product);
    void reloadCountdownTimerCellViewWithProduct(const RenderableTimeLimitedBuyingProduct &product);
    void requestNotice(pf::Button *button);
    void cancelNoticeRequest(pf::Button *button);
    void requestNotice(bool action, const QString &loadingMessage, const QString &successMessage,
                       const QString &errorMessage);
    void didRequestNotice(const ReplyVerdict &verdict, bool action, const QString &successMessage,
                          const QString &errorMessage);
    void countdownTimerCellViewDidStop(ProductDetailTimeIntervalCellView *cellView) override;

protected:
    void viewDidLoad() override;

private:
    // The strip in place of the sale info: after the pictures, or last without them; its time
    // refilled from the record, or only its price and amounts.
    void placeCountdownTimerCellView(const RenderableTimeLimitedBuyingProduct &product, bool refillTime);

    QPointer<ProductDetailTimeIntervalCellView> m_countdownTimerCellView;
    // The record the countdown was last started from.
    std::weak_ptr<RenderableProduct> m_countedProduct;
};
