#pragma once

#include "Core/API/Catalog/ProductReviewsReply.h"
#include "Core/Model/OrderActor.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewingBaseViewController.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"

#include <QPointer>

#include <memory>
#include <optional>

class ReplyVerdict;

// The buyer's review of one product, read-only: the stars, the text with its time and the
// pictures (a tap opens them in the picture pager). Without a review from the opener it
// searches the first 20 reviews of the order (showing only the product line until then). A
// standing review can be deleted ("删除评价", after a confirmation): it then shows as deleted on
// the spot, the screen stays, and the opener is told. Registered by class name; the review is
// the optional property "productReview".
class PlacedOrderReviewDetailViewController : public PlacedOrderReviewingBaseViewController, public OrderActor
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr productReview READ productReviewRecord WRITE setProductReviewRecord)

public:
    static inline const QString DeleteTitle = QStringLiteral("删除评价");
    static inline const QString DeleteQuestion = QStringLiteral("是否删除评价");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString DeletingText = QStringLiteral("删除评价中…");
    static inline const QString DeletedToast = QStringLiteral("删除成功");
    static inline const QString DeleteFailedText = QStringLiteral("删除失败");
    static constexpr qreal kBottomBarHeight = 45;
    static constexpr qreal kDeletedCaptionHeight = 37;
    static constexpr qint32 kStandingStatus = 0;

    explicit PlacedOrderReviewDetailViewController(std::shared_ptr<ProductInfo> productInfo = nullptr,
                                                   std::shared_ptr<ProductReview> productReview = nullptr,
                                                   std::shared_ptr<JurvanOrder> order = nullptr,
                                                   QObject *parent = nullptr);

    std::shared_ptr<ProductReview> productReview() const { return m_productReview; }
    pf::CodingPtr productReviewRecord() const { return m_productReview; }
    void setProductReviewRecord(const pf::CodingPtr &record);
    OrderBottomBar *bottomBar() const { return m_bottomBar; }
    pf::Label *dateLabel() const { return m_dateLabel; }

    void reloadView() override;
    void fetchDataWithOrderId(const QString &orderId);
    void deleteButtonTapped(const OrderActionItem &sender) override;
    void removeReview();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void reloadCellViews() override;
    void pushAlbumViewControllerWithSelectedImage(const JurvanImageSource &image, qint32 index) override;

private:
    void reloadBottomBar();
    void adjustFlowViewFrame();
    void fetched(const std::optional<ProductReviewsReply::Page> &page, const ReplyVerdict &verdict);
    void removed(const ReplyVerdict &verdict);
    void fillReviewRows(const ProductReview &review);
    void fillText(const ProductReview &review);
    void fillDate(const ProductReview &review);
    void insertDeletedCaption();
    void showToast(const QString &text);

    std::shared_ptr<ProductReview> m_productReview;
    QPointer<OrderBottomBar> m_bottomBar;
    QPointer<pf::Label> m_dateLabel;
    bool m_removing = false;
};
