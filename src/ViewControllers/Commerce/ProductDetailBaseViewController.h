#pragma once

#include "Platform/UI/ScrollViewDelegate.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/JurvanFlowViewDataSource.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Commerce/ProductDetailImagesViewDelegate.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <memory>

class JurvanTaglineLabel;
class ProductCommitmentInfoCellView;
class ProductDescriptionView;
class ProductDetailImagesView;
class ProductDetailViewControllerDelegate;
class ProductRecommendedCellView;
class ProductReviewsCommentsView;
class ProductSaleInfoView;
class ProductSellerInfoCellView;
class RenderableProduct;

namespace pf {
class Button;
class GestureRecognizer;
class Label;
class Notification;
class View;
} // namespace pf

// The frame of every product page: a full-screen flow of cell views under a navigation bar
// that fades in as the flow scrolls (a floating round back button fades out in step), the
// buy button along the bottom, the page's cell views made on first use, and the screens those
// cell views lead to. What the flow holds, how the product is fetched and what the buy button
// does belong to the pages derived from it, through the hooks below.
class ProductDetailBaseViewController : public JurvanNavigationBarBaseViewController,
                                        public pf::ScrollViewDelegate,
                                        public PagedTableListDelegates,
                                        public ProductDetailImagesViewDelegate,
                                        public ProductReviewsCommentsViewDelegate,
                                        public JurvanFlowViewDataSource
{
    Q_OBJECT
    // The shop page that opened the product page (a ProductDetailViewControllerDelegate).
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)
    Q_PROPERTY(qint64 selectedCount READ selectedCount WRITE setSelectedCount)

public:
    static inline const QString TitleText = QStringLiteral("商品详情");
    static inline const QString BuyTitle = QStringLiteral("立即购买");
    static inline const QString RelatedTagline = QStringLiteral("看看其他商品");
    static constexpr qreal BottomButtonHeight = 49;
    static constexpr qreal BackButtonSide = 44;
    static constexpr qreal TaglineHeight = 42;

    explicit ProductDetailBaseViewController(QObject *parent = nullptr);
    ~ProductDetailBaseViewController() override;

    JurvanFlowView *flowView() const { return m_flowView; }
    pf::Button *bottomButton() const { return m_bottomButton; }
    pf::Button *backButton() const { return m_backButton; }
    // The views the flow shows, in order; rebuilt by every reload, the refresh header first.
    QList<pf::View *> &cellViews() { return m_cellViews; }
    const QList<pf::View *> &cellViews() const { return m_cellViews; }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_refresh.header(); }
    bool isRefreshing() const { return m_refresh.isRefreshing(); }

    QObject *delegateObject() const { return m_delegate; }
    void setDelegateObject(QObject *delegate) { m_delegate = delegate; }
    ProductDetailViewControllerDelegate *delegate() const;
    qint64 selectedCount() const { return m_selectedCount; }
    void setSelectedCount(qint64 count) { m_selectedCount = count; }

    // Cell views, each made on first use and kept across reloads.
    ProductDetailImagesView *imagesCellView();
    ProductSaleInfoView *saleInfoCellView();
    ProductDescriptionView *descriptionCellView();
    ProductSellerInfoCellView *sellerInfoCellView();
    ProductReviewsCommentsView *reviewsCommentsCellView();
    ProductRecommendedCellView *recommendedCellView();
    JurvanTaglineLabel *tagLineLabel();
    pf::Label *nonrelatedIndicator();
    virtual ProductCommitmentInfoCellView *commitmentInfoCellView();

    // Hooks of the product pages.
    // The product shown; nil in the frame.
    virtual std::shared_ptr<RenderableProduct> product() const { return nullptr; }
    // A real product record is loaded (a preview of a draft is not one).
    bool shouldBeginInteraction() const;
    virtual void fetchProductInfoIfPossible() {}
    virtual void bottomButtonTapped(pf::Button *button) { (void)button; }
    // Bottom button, navigation bar, flow frame, flow.
    virtual void reloadView();
    virtual void reloadBottomButton();
    virtual void reloadCellViews();
    // The distance over which the navigation bar fades in.
    virtual qreal maxVerticalOffset() const;

    void reloadNavigationBar();
    void reloadFlowView();
    void reloadTableRefreshSubview();
    void adjustFlowViewFrame();
    void addTapGestureRecognizerToView(pf::View *view);

    // The bar's alpha for an offset: offset / max truncated to two decimals, within 0 to 1;
    // reversed, 1 - alpha while that is above 0, else 1.
    static qreal alphaForMaxVerticalOffset(qreal maxOffset, qreal offset, bool reverse);
    qreal alphaForVerticalOffset(qreal offset) const;
    // The bar takes the alpha, the floating back button the rest.
    void setNavigationBarAlpha(qreal alpha);

    void pullTableViewToRefresh();
    void resetTableRefreshSubview();
    void pushReviewsViewController();
    void pushShopViewController();
    void pushCommentsViewControllerWithKeyboradShown(bool show);
    void commentsViewControllerDidModify(const pf::Notification &notification);
    void handleCellViewTapGesture(pf::GestureRecognizer *recognizer);
    // The album of pictures at the index (product or review pictures).
    void pushAlbumWithPictures(const QVariantList &pictures, int index);
    // A cell view the page keeps across reloads (the lazily made ones are kept); any other view
    // is deleted once a reload has taken it out of the flow.
    void keepCellView(pf::View *view);

    // Flow data source.
    qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) override;
    pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) override;
    std::optional<QSizeF> contentSizeOfFlowView(JurvanFlowView *flowView) override;

    // Scrolling.
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    // Pictures and the reviews and messages panel.
    void imagesViewDidSelectImageAtIndex(ProductDetailImagesView *imagesView, const JurvanImageSource &image,
                                         int index) override;
    void viewDidSelectImageAtIndex(ProductReviewsCommentsView *view, quint64 index, const pf::CodingPtr &data) override;
    void viewDidClickAvatarOfData(ProductReviewsCommentsView *view, const pf::CodingPtr &data) override;
    void viewDidClickLikeButtonOfData(ProductReviewsCommentsView *view, const pf::CodingPtr &data) override;
    void viewDidClickComposeCommentButton(ProductReviewsCommentsView *view) override;
    void viewDidClickCheckCommentsButton(ProductReviewsCommentsView *view) override;
    void viewDidSelectSegmentedItemOfType(ProductReviewsCommentsView *view, qint32 type) override;
    void viewDidClickCheckReviewsButton(ProductReviewsCommentsView *view) override;

protected:
    void loadView() override;
    PagedTableList &pagedTableList() override { return m_refresh; }

private:
    void loadFlowViwe();
    void loadBottomButton();
    void loadBackButton();
    void push(std::unique_ptr<pf::ViewController> screen);
    void retireCellViews(const QList<pf::View *> &shown);
    template <class View>
    View *keptView(QPointer<View> &slot);

    QPointer<JurvanFlowView> m_flowView;
    // Holds the kept cell views while they are out of the flow.
    QPointer<pf::View> m_shelf;
    QList<QPointer<pf::View>> m_keptCellViews;
    QPointer<pf::Button> m_backButton;
    QPointer<pf::View> m_backButtonDisc;
    QPointer<pf::Button> m_bottomButton;
    QList<pf::View *> m_cellViews;
    QPointer<QObject> m_delegate;
    qint64 m_selectedCount = 0;
    // Its refresh side only: the page shows one product.
    PagedTableList m_refresh{{[this] { fetchProductInfoIfPossible(); }, {}, {}, {}}};
    QPointer<ProductDetailImagesView> m_imagesCellView;
    QPointer<ProductSaleInfoView> m_saleInfoCellView;
    QPointer<ProductDescriptionView> m_descriptionCellView;
    QPointer<ProductSellerInfoCellView> m_sellerInfoCellView;
    QPointer<ProductReviewsCommentsView> m_reviewsCommentsCellView;
    QPointer<ProductRecommendedCellView> m_recommendedCellView;
    QPointer<JurvanTaglineLabel> m_tagLineLabel;
    QPointer<pf::Label> m_nonrelatedIndicator;
    QPointer<ProductCommitmentInfoCellView> m_commitmentInfoCellView;
};
