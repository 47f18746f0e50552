#pragma once

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanTextCellView.h"
#include "UICommon/Cells/JurvanTextCellViewDelegate.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/JurvanFlowViewDataSource.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/OrderReview/JurvanImagesCellView.h"
#include "ViewControllers/OrderReview/JurvanImagesCellViewViewDelegate.h"
#include "ViewControllers/OrderReview/OrderReviewCellView.h"
#include "ViewControllers/OrderReview/ProductStarRatingView.h"
#include "ViewControllers/OrderReview/ProductStarRatingViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class PlacedOrderReviewPictures;

// The frame of a review of one product of an order ("评价详情"): a vertical flow of the product
// line, the stars, the text (at most 100) and the pictures (at most 8), rebuilt on every reload
// from what the screen keeps, so the views never hold the only copy. A tap or a drag ends the
// text editing; a shown keyboard scrolls the text row to the top. The add cell offers the
// camera and the album. The product and its order are set by the opener (properties
// "productInfo" and "order") before the view loads.
class PlacedOrderReviewingBaseViewController : public JurvanNavigationBarBaseViewController,
                                               public JurvanFlowViewDataSource,
                                               public JurvanImagesCellViewViewDelegate,
                                               public JurvanTextCellViewDelegate,
                                               public ProductStarRatingViewDelegate,
                                               public pf::ScrollViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<ProductInfo> productInfo READ productInfo WRITE setProductInfo)
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)

public:
    static inline const QString Title = QStringLiteral("评价详情");
    static inline const QString TextTitle = QStringLiteral("评价商品");
    static inline const QString TextPlaceholder = QStringLiteral("请填写评价…");
    static constexpr qint64 kMaxTextLength = 100;
    static constexpr qreal kExtraContentHeight = 44;

    explicit PlacedOrderReviewingBaseViewController(std::shared_ptr<ProductInfo> productInfo = nullptr,
                                                    std::shared_ptr<JurvanOrder> order = nullptr,
                                                    QObject *parent = nullptr);
    ~PlacedOrderReviewingBaseViewController() override;

    std::shared_ptr<ProductInfo> productInfo() const { return m_productInfo; }
    void setProductInfo(const std::shared_ptr<ProductInfo> &productInfo) { m_productInfo = productInfo; }
    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void setOrder(const std::shared_ptr<JurvanOrder> &order) { m_order = order; }

    JurvanFlowView *flowView() const { return m_flowView; }
    const QList<pf::View *> &cellViews() const { return m_cellViews; }
    OrderReviewCellView *productHeaderCellView() const { return m_productHeaderCellView; }
    ProductStarRatingView *starRatingCellView() const { return m_starRatingCellView; }
    JurvanTextCellView *textCellView() const { return m_textCellView; }
    JurvanImagesCellView *imagesCellView() const { return m_imagesCellView; }
    PlacedOrderReviewPictures *pictures() const { return m_pictures; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }

    virtual void reloadView();
    void reloadFlowView();
    virtual void navigationRightButtonTapped() {}

    qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) override;
    pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) override;
    std::optional<QSizeF> contentSizeOfFlowView(JurvanFlowView *flowView) override;

    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    bool cellViewShouldBeginEditing(JurvanTextCellView *cellView) override;
    bool cellViewShouldEndEditing(JurvanTextCellView *cellView) override;
    void cellViewDidSelectImage(JurvanImagesCellView *cellView, const JurvanImageSource &image, qint32 index) override;
    void cellViewDidClickAddButton(JurvanImagesCellView *cellView) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    virtual void loadNavigationRightButton();
    void loadFlowView();
    // Makes the four rows anew; subclasses then fill them.
    virtual void reloadCellViews();
    virtual void pushAlbumViewControllerWithSelectedImage(const JurvanImageSource &image, qint32 index);
    // The product line as both screens show it: picture, name, price and quantity, no state.
    void fillProductHeader();
    QList<pf::View *> &mutableCellViews() { return m_cellViews; }
    void push(pf::ViewController *screen);

private:
    void keyboardWillShow();
    void endTextEditing();

    std::shared_ptr<ProductInfo> m_productInfo;
    std::shared_ptr<JurvanOrder> m_order;
    QPointer<JurvanFlowView> m_flowView;
    QList<pf::View *> m_cellViews;
    QPointer<OrderReviewCellView> m_productHeaderCellView;
    QPointer<ProductStarRatingView> m_starRatingCellView;
    QPointer<JurvanTextCellView> m_textCellView;
    QPointer<JurvanImagesCellView> m_imagesCellView;
    PlacedOrderReviewPictures *m_pictures;
    QPointer<pf::TapGestureRecognizer> m_tap;
    KeyboardFollower m_keyboard;
};
