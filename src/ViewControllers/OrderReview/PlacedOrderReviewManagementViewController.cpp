/*
 * Builds the rows of the review list and wires their buttons to the screens they open. viewDidLoad
 * makes one actor for each product of the order; setCellView then fills a row from data() and
 * reviews(), and barButtonItemsOfProductInfo ties its button to the actor at the same position. A
 * tap runs that actor's handler, which starts observing the outcome and pushes the editor or the
 * detail screen. The notification that comes back queues a refresh of the table.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewManagementViewController.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/SkinPalette.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/OrderReview/OrderReviewActorCellView.h"
#include "ViewControllers/OrderReview/OrderReviewNotifications.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewDetailViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewEditingViewController.h"

JV_REGISTER_VIEW_CONTROLLER(PlacedOrderReviewManagementViewController)

PlacedOrderReviewManagementViewController::PlacedOrderReviewManagementViewController(QObject *parent)
    : OrderReviewManagementBaseViewController(parent)
{
}

PlacedOrderReviewManagementViewController::~PlacedOrderReviewManagementViewController()
{
    // The notification handlers capture this as a raw pointer, so observers still waiting for a
    // post must go with the screen.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void PlacedOrderReviewManagementViewController::viewDidLoad()
{
    // The actors are made before the base class goes on loading, because a row without an actor
    // gets no button. A missing order gives an empty list and so no actors.
    for (const auto &productInfo : order() ? order()->amountedProductInfos() : QList<std::shared_ptr<ProductInfo>>()) {
        m_rowActors.push_back(std::make_unique<PlacedOrderReviewRowActor>(
            productInfo, [this](const auto &product) { pushReviewEditingViewControllerWithProductInfo(product); },
            [this](const auto &product) {
                // The review is looked up at the tap, so it comes from the reviews held then and
                // not from those at loading.
                pushReviewDetailViewControllerWithProductInfo(product, reviews().productReviewOf(product->productId));
            }));
    }
    OrderReviewManagementBaseViewController::viewDidLoad();
}

QList<OrderActionItem> PlacedOrderReviewManagementViewController::barButtonItemsOfProductInfo(int row)
{
    // Product and actor are matched by position alone, so data() and m_rowActors must keep the
    // same order. A row has to exist in both: with three products but two actors, row 2 gets no
    // button.
    if (row < 0 || row >= int(m_rowActors.size()) || row >= data().size())
        return {};
    const ThemedColor tint = ThemedColor::skin(SkinPalette::a);
    switch (reviews().actionOf(data().at(row)->productId)) {
    case OrderReviewListRules::Action::None:
        return {};
    case OrderReviewListRules::Action::CheckReview:
        // The item receives a plain pointer to the actor; m_rowActors keeps the ownership.
        return {JurvanOrder::barButtonItemWithTitle(CheckReviewTitle, tint, m_rowActors.at(row).get(),
                                                    &OrderActor::checkReviewButtonTapped)};
    case OrderReviewListRules::Action::RequestReview:
        return {JurvanOrder::barButtonItemWithTitle(RequestReviewTitle, tint, m_rowActors.at(row).get(),
                                                    &OrderActor::requestReviewButtonTapped)};
    }
    return {};
}

int PlacedOrderReviewManagementViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(data().size());
}

pf::TableViewCell *PlacedOrderReviewManagementViewController::tableViewCellForRowAtIndexPath(
    pf::TableView *table, const pf::IndexPath &indexPath)
{
    pf::TableViewCell *cell = table->dequeueReusableCell(CellIdentifier);
    // A new cell gets its content view built once; a reused one already carries it and is found
    // again by its tag.
    if (!cell) {
        cell = new pf::TableViewCell(CellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        auto *cellView = new OrderReviewActorCellView(cell->contentView()->bounds());
        cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        cellView->setTag(kCellViewTag);
        cell->contentView()->addSubview(cellView);
    }
    // The cast is unchecked, so within a cell kCellViewTag must mark nothing but an
    // OrderReviewActorCellView.
    auto *cellView = static_cast<OrderReviewActorCellView *>(cell->contentView()->viewWithTag(kCellViewTag));
    // Set both ways on each use, since a reused cell may last have shown another row.
    cellView->topSeparator()->setHidden(indexPath.row() != 0);
    setCellView(cellView, indexPath.row());
    return cell;
}

void PlacedOrderReviewManagementViewController::setCellView(OrderReviewActorCellView *cellView, int row)
{
    // A row outside the data leaves the view with the content it had before.
    if (row < 0 || row >= data().size())
        return;
    const ProductInfo &productInfo = *data().at(row);
    cellView->setProductInfo(productInfo, amountOf(productInfo));
    cellView->detailTextLabel()->setText(reviews().statusMessageOf(productInfo.productId));
    cellView->setBarButtonItems(barButtonItemsOfProductInfo(row));
    cellView->setNeedsLayout();
}

qreal PlacedOrderReviewManagementViewController::tableViewHeightForRowAtIndexPath(pf::TableView *,
                                                                                  const pf::IndexPath &indexPath)
{
    // One view, made at the first call and then kept, measures the rows for all instances of this
    // screen. setCellView fills it just as it fills a visible row, so the height follows from the
    // same text and button.
    static auto *const measuring = new OrderReviewActorCellView;
    setCellView(measuring, indexPath.row());
    return measuring->sizeThatFits(QSizeF()).height();
}

void PlacedOrderReviewManagementViewController::pushReviewEditingViewControllerWithProductInfo(
    const std::shared_ptr<ProductInfo> &productInfo)
{
    // Observing starts before the push, so it is already in place when the editor opens.
    observeOnce(PlacedOrderReviewEditingViewControllerDidReviewNotification);
    push(new PlacedOrderReviewEditingViewController(productInfo, order()));
}

void PlacedOrderReviewManagementViewController::pushReviewDetailViewControllerWithProductInfo(
    const std::shared_ptr<ProductInfo> &productInfo, const std::shared_ptr<ProductReview> &productReview)
{
    observeOnce(PlacedOrderReviewDetailViewControllerDidRemoveNotification);
    push(new PlacedOrderReviewDetailViewController(productInfo, productReview, order()));
}

// Removing first makes repeated pushes observe once; the first post ends the observing.
void PlacedOrderReviewManagementViewController::observeOnce(const QString &name)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, name);
    center.addObserver(this, name, [this, name](const pf::Notification &) {
        pf::NotificationCenter::defaultCenter().removeObserver(this, name);
        // The refresh is queued rather than run inside the handler, so the sender's post is not
        // held up by it.
        pf::MainQueue::post(this, [this] { pullTableViewToRefresh(); });
    });
}

void PlacedOrderReviewManagementViewController::push(pf::ViewController *screen)
{
    // The screen arrives here without an owner: the navigation stack takes it, or it is deleted
    // when there is no stack to show it.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(screen, true);
    else
        delete screen;
}
