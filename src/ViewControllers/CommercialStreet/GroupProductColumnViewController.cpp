/*
 * Fills the base feed screen with coupon products by overriding its hooks: the page request, the
 * row's cell and height, the id for new content and the screen that a column opens. Rows are
 * looked up with productAt and put into their cells on a later turn, so a cell goes back to the
 * table before its product is set.
 */
#include "ViewControllers/CommercialStreet/GroupProductColumnViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(GroupProductColumnViewController)

namespace {

constexpr qint32 kColumnWithoutSegments = 5;

} // namespace

GroupProductColumnViewController::GroupProductColumnViewController(QObject *parent) : EssenceBaseViewController(parent)
{
    setTitle(Title);
}

std::shared_ptr<WelmRequestOperation> GroupProductColumnViewController::requestStreetPage(
    const QString &offset, Requests::Completion completion)
{
    return JurvanSDLibraryProductLists::getProductCouponsWithWithOffet(offset, EssenceFeedList::kPageSize,
                                                                       std::move(completion));
}

QString GroupProductColumnViewController::clipIdForNotificationCenterWithColumn(const SteetColumn &column) const
{
    // Builds on the base's id instead of making a new one, so a change there carries over: a base
    // id of 7 becomes "g-7".
    return PrefixOfClipIdForGroupProduct + EssenceBaseViewController::clipIdForNotificationCenterWithColumn(column);
}

std::unique_ptr<pf::ViewController> GroupProductColumnViewController::commercialColumnViewControllerWithColumn(
    const std::shared_ptr<SteetColumn> &column)
{
    // The screen's class and its properties are given by name, which spares an include but means
    // the compiler will not catch a rename on the other side.
    auto screen = ScreenByName::makeWithRecord(QStringLiteral("CommercialColumnGroupProductViewController"),
                                               ScreenRequest::Initializer::WithClip, column);
    ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::Back);
    // A column whose sub is 5 opens with the bar hidden, any other with it showing. The column is
    // dereferenced here, so it must not be null.
    ScreenByName::set(screen.get(), "segmentedBarHidden", column->sub == kColumnWithoutSegments);
    return screen;
}

pf::TableViewCell *GroupProductColumnViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                  const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<CommercialTableViewCell *>(table->dequeueReusableCell(CommercialTableViewCell::CellIdentifier));
    if (!cell)
        cell = new CommercialTableViewCell;
    // Set for each row because a reused cell keeps its former state: row 0 shows the line, later
    // rows hide it.
    cell->topSeparator()->setHidden(indexPath.row() != 0);
    // Filled on a later turn, as the row may still be measured in this one.
    QPointer<CommercialTableViewCell> guard(cell);
    const std::shared_ptr<JurvanProduct> product = productAt(indexPath.row());
    // The shared pointer keeps the product alive until the lambda runs, even if the list changes
    // meanwhile. The cell is not kept alive, so the QPointer tells whether it still exists.
    pf::MainQueue::post(this, [guard, product] {
        if (!guard)
            return;
        guard->setDistanceHiddenValue(true);
        guard->setProduct(*product);
    });
    return cell;
}

qreal GroupProductColumnViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    // One height for all rows, so measuring needs no product.
    return CommercialTableViewCell::height();
}
