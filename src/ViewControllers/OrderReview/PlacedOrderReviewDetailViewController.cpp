/*
 * Shows one review read-only and lets the buyer delete it while it stands. The review either comes
 * from the opener or is searched for by fetchDataWithOrderId, whose answer lands in fetched; a
 * deletion runs from deleteButtonTapped through removeReview to removed. Both successful ends
 * change m_productReview and then post reloadView, which rebuilds the rows, the bottom bar and the
 * flow view's frame from that one record. Code that changes the record therefore has to reload the
 * view afterwards, or the screen keeps showing the old state.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewDetailViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Cells/JurvanTextCellView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/OrderReview/JurvanImagesCellView.h"
#include "ViewControllers/OrderReview/OrderReviewAlbum.h"
#include "ViewControllers/OrderReview/OrderReviewCellView.h"
#include "ViewControllers/OrderReview/OrderReviewListRules.h"
#include "ViewControllers/OrderReview/OrderReviewNotifications.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"
#include "ViewControllers/OrderReview/ProductStarRatingImages.h"
#include "ViewControllers/OrderReview/ProductStarRatingView.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"


JV_REGISTER_VIEW_CONTROLLER(PlacedOrderReviewDetailViewController)

PlacedOrderReviewDetailViewController::PlacedOrderReviewDetailViewController(std::shared_ptr<ProductInfo> productInfo,
                                                                             std::shared_ptr<ProductReview> productReview,
                                                                             std::shared_ptr<JurvanOrder> order,
                                                                             QObject *parent)
    : PlacedOrderReviewingBaseViewController(std::move(productInfo), std::move(order), parent),
      m_productReview(std::move(productReview))
{
}

void PlacedOrderReviewDetailViewController::setProductReviewRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null, which counts as no review: viewDidLoad then searches
    // the order for one.
    m_productReview = std::dynamic_pointer_cast<ProductReview>(record);
}

void PlacedOrderReviewDetailViewController::loadView()
{
    PlacedOrderReviewingBaseViewController::loadView();
    const QRectF area = view()->bounds();
    // The bar sits on the bottom edge: in a view 568 high it starts at 523. It stays hidden until
    // reloadBottomBar finds an action for it, and its flexible top margin keeps it at the bottom
    // when the view changes height.
    m_bottomBar = new OrderBottomBar(QRectF(0, area.height() - kBottomBarHeight, area.width(), kBottomBarHeight));
    m_bottomBar->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_bottomBar->setHidden(true);
    view()->addSubview(m_bottomBar);
}

void PlacedOrderReviewDetailViewController::viewDidLoad()
{
    PlacedOrderReviewingBaseViewController::viewDidLoad();
    // The search needs an order; with neither review nor order the screen stays at the product
    // line. The reload below does not wait for the answer, as fetched posts another one.
    if (!m_productReview && order())
        fetchDataWithOrderId(order()->orderId);
    reloadView();
}

void PlacedOrderReviewDetailViewController::reloadView()
{
    PlacedOrderReviewingBaseViewController::reloadView();
    // The bar must be settled first, since adjustFlowViewFrame reads whether it is hidden to know
    // how much room is left.
    reloadBottomBar();
    adjustFlowViewFrame();
}

void PlacedOrderReviewDetailViewController::reloadCellViews()
{
    PlacedOrderReviewingBaseViewController::reloadCellViews();
    fillProductHeader();
    QList<pf::View *> &rows = mutableCellViews();
    // The base has laid out the rows for stars, text and pictures, but there is nothing to put in
    // them yet. Each one leaves the list before it is scheduled for deletion, so the list never
    // keeps a pointer to a dying view.
    if (!m_productReview) {
        for (pf::View *row : {static_cast<pf::View *>(starRatingCellView()), static_cast<pf::View *>(textCellView()),
                              static_cast<pf::View *>(imagesCellView())}) {
            rows.removeOne(row);
            row->deleteLater();
        }
        return;
    }
    fillReviewRows(*m_productReview);
}

void PlacedOrderReviewDetailViewController::fillReviewRows(const ProductReview &review)
{
    const bool deleted = review.status == OrderReviewListRules::kDeletedStatus;
    // The caption goes in before the other rows are filled; they are reached through their own
    // accessors, so the shifted positions in the list do not matter to them.
    if (deleted)
        insertDeletedCaption();

    ProductStarRatingView *stars = starRatingCellView();
    stars->setEditable(false);
    stars->setRate(review.rate);
    // A deleted review keeps its rating but shows it with the invalid star image.
    stars->setHighlightedImage(ProductStarRatingImages::imageWithStyle(
        deleted ? ProductStarRatingImages::HighlightedInvalid : ProductStarRatingImages::Highlighted));
    UIViewFlowView::setOffsetFrame(stars, QRectF(QPointF(0, 0), stars->sizeThatFits(QSizeF())));

    fillText(review);

    JurvanImagesCellView *grid = imagesCellView();
    QList<pf::CodingPtr> pictures;
    for (const auto &image : review.images)
        pictures.append(image);
    // The call is qualified because the local list named pictures hides the method of that name.
    // The records are kept even when the list is empty, so pictures left from an earlier reload
    // are replaced as well.
    PlacedOrderReviewingBaseViewController::pictures()->keepPictures(pictures);
    // A review without pictures gets no grid row at all, rather than an empty one.
    if (pictures.isEmpty()) {
        mutableCellViews().removeOne(grid);
        grid->deleteLater();
        return;
    }
    // The grid is made read-only before it is measured below, as its size is asked for only once
    // the images are set.
    grid->setEditable(false);
    QList<JurvanImageSource> sources;
    for (const pf::CodingPtr &picture : std::as_const(pictures))
        sources.append(picture);
    grid->setImages(sources);
    UIViewFlowView::setOffsetFrame(grid, QRectF(QPointF(0, 0), grid->sizeThatFits(QSizeF())));
}

void PlacedOrderReviewDetailViewController::insertDeletedCaption()
{
    auto *caption = new JurvanTaglineLabel;
    caption->setText(OrderReviewListRules::DeletedText);
    caption->setFont(pf::Font::system(14));
    caption->setTextColor(skinColor(SkinPalette::b));
    UIViewFlowView::setOffsetFrame(caption, QRectF(0, 0, flowView()->bounds().width(), kDeletedCaptionHeight));
    QList<pf::View *> &rows = mutableCellViews();
    // The caption goes right after the first row: with four rows it takes index 1 and the other
    // three move down. An empty list would give index 0, so the insertion never goes past the end.
    rows.insert(rows.size() < 2 ? rows.size() : 1, caption);
}

void PlacedOrderReviewDetailViewController::fillText(const ProductReview &review)
{
    JurvanTextCellView *text = textCellView();
    text->textView()->setEditable(false);
    // The line under the text shows only when no picture row follows it.
    text->bottomSeparator()->setHidden(!review.images.isEmpty());
    text->textLabel()->setText(TextTitle);
    text->textView()->setPlaceholder(TextPlaceholder);
    text->textView()->setText(review.content);
    UIViewFlowView::setOffsetFrame(text, QRectF(QPointF(0, 0), text->sizeThatFits(QSizeF())));
    // The date goes last because it is aligned to the width of the text row's frame, which has
    // just been set.
    fillDate(review);
}

void PlacedOrderReviewDetailViewController::fillDate(const ProductReview &review)
{
    JurvanTextCellView *text = textCellView();
    // The pointer is a QPointer, so it reads null once the label has been destroyed, for example
    // together with an old text row, and a new label is built. A surviving label is reused and
    // only moved to the present row.
    if (!m_dateLabel) {
        m_dateLabel = new pf::Label;
        m_dateLabel->setBackgroundColor(Qt::transparent);
        m_dateLabel->setFont(pf::Font::system(12));
        m_dateLabel->setTextColor(skinColor(SkinPalette::c));
    }
    if (m_dateLabel->superview() != text)
        text->addSubview(m_dateLabel);
    m_dateLabel->setText(UtilHelper::getArticleIntervalString(review.createTime));
    // Rounding up keeps the frame from being smaller than the text asks for.
    const QSizeF size = PointRounding::up(m_dateLabel->sizeThatFits(QSizeF()));
    const qreal width = UIViewFlowView::offsetFrame(text).width();
    // Right-aligned inside the insets: in a row 320 wide, a label of 60 with a right inset of 10
    // starts at 250.
    m_dateLabel->setFrame(QRectF(QPointF(width - size.width() - text->contentInsets().right(), text->contentInsets().top()),
                                 size));
}

void PlacedOrderReviewDetailViewController::reloadBottomBar()
{
    QList<OrderActionItem> items;
    // Only a loaded review with status 0 offers deletion. In any other case the item list stays
    // empty, and that also hides the bar.
    if (m_productReview && m_productReview->status == kStandingStatus)
        items.append(JurvanOrder::barButtonItemWithTitle(DeleteTitle, ThemedColor::skin(SkinPalette::a), this,
                                                         &OrderActor::deleteButtonTapped));
    m_bottomBar->setBarButtonItems(items);
    m_bottomBar->setHidden(items.isEmpty());
}

void PlacedOrderReviewDetailViewController::adjustFlowViewFrame()
{
    QRectF area = view()->bounds().adjusted(0, navigationBar()->frame().height(), 0, 0);
    // The flow view ends where the visible bar begins. With a view of 568, a navigation bar of 64
    // and the bar of 45, it runs from 64 to 523; with the bar hidden it runs to 568.
    if (!m_bottomBar->isHidden())
        area.setBottom(area.bottom() - m_bottomBar->frame().height());
    flowView()->setFrame(area);
}

void PlacedOrderReviewDetailViewController::fetchDataWithOrderId(const QString &orderId)
{
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The answer may come after the screen is gone; the QPointer then reads null and the answer is
    // dropped.
    QPointer<PlacedOrderReviewDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryProducts::getReviewsOfOrder(
        orderId, QStringLiteral(""), BuyerProductReviewsRules::kPageSize,
        ReplyReading::handing(&ProductReviewsReply::pageOf,
                              [self](const std::optional<ProductReviewsReply::Page> &page, const ReplyVerdict &verdict) {
                                  if (self)
                                      self->fetched(page, verdict);
                              })));
}

// Only the first page of the order's reviews is searched.
void PlacedOrderReviewDetailViewController::fetched(const std::optional<ProductReviewsReply::Page> &page,
                                                    const ReplyVerdict &verdict)
{
    // The busy toast comes down first, so that it does not stand beside a failure text.
    JVSDUtilitiesToast::removeToastFromParentView();
    if (!page) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        showToast(verdict.failureText(BuyerProductReviewsRules::FailedText));
        return;
    }
    // The order's reviews cover several products, so the one for this screen is picked by product
    // id. Without product info there is nothing to match, and the screen stays at the product
    // line.
    m_productReview =
        productInfo() ? OrderReviewListRules::reviewOfProduct(page->records, productInfo()->productId) : nullptr;
    pf::MainQueue::post(this, [this] { reloadView(); });
}

void PlacedOrderReviewDetailViewController::deleteButtonTapped(const OrderActionItem &)
{
    auto *alert = new pf::AlertView(QString(), DeleteQuestion, nullptr, QStringLiteral("取消"), {QStringLiteral("确认")});
    QPointer<PlacedOrderReviewDetailViewController> self(this);
    // The handler runs for every button, so the index is compared with the confirming one;
    // cancelling does nothing.
    alert->setDismissHandler([self, alert](int index) {
        if (self && index == alert->firstOtherButtonIndex())
            self->removeReview();
    });
    alert->show();
}

// One deletion at a time: a second confirmation while one runs sends nothing.
void PlacedOrderReviewDetailViewController::removeReview()
{
    // The flag is set before the request goes out and cleared only in removed, so it covers the
    // whole time the answer is awaited.
    if (!m_productReview || m_removing)
        return;
    m_removing = true;
    JVSDUtilitiesToast::showToastInView(view(), DeletingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<PlacedOrderReviewDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryProducts::removeReview(
        m_productReview->reviewId, m_productReview->productId,
        ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (self)
                self->removed(verdict);
        })));
}

void PlacedOrderReviewDetailViewController::removed(const ReplyVerdict &verdict)
{
    // Cleared before the outcome is looked at, so a refused deletion can be tried again.
    m_removing = false;
    JVSDUtilitiesToast::removeToastFromParentView();
    if (!verdict.accepted()) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        // The server's own words win; the fixed text stands in only when there are none.
        const QString message = verdict.messageText();
        showToast(message.isEmpty() ? DeleteFailedText : message);
        return;
    }
    showToast(DeletedToast);
    // The record is shared, so an opener that handed in the same pointer sees the new status too.
    // It is written before the notification, so a listener reading the record finds it already
    // deleted.
    m_productReview->status = OrderReviewListRules::kDeletedStatus;
    pf::NotificationCenter::defaultCenter().post(PlacedOrderReviewDetailViewControllerDidRemoveNotification, QVariant());
    pf::MainQueue::post(this, [this] { reloadView(); });
}

void PlacedOrderReviewDetailViewController::pushAlbumViewControllerWithSelectedImage(const JurvanImageSource &, qint32 index)
{
    // The index counts the grid's images, and fillReviewRows gave the grid the same records in the
    // same order as it kept in pictures(), so it fits the list passed here.
    OrderReviewAlbum::push(this, pictures()->pictures(), index);
}

void PlacedOrderReviewDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
