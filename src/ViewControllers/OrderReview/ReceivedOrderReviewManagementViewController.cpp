/*
 * Builds the table sections for an order's reviews and answers the table's questions from them.
 * For each product, sectionOf makes three rows in a fixed order (product line, date and stars,
 * text and pictures) and stores their measured heights, so two products give two sections and six
 * rows. The sections are built on first use and rebuilt by reloadTableView. When a cell is
 * requested, the row's type or identifier picks the cell class and its attachment supplies the
 * review. A tapped picture comes back through the content cell and opens the album at that index.
 */
#include "ViewControllers/OrderReview/ReceivedOrderReviewManagementViewController.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/OrderReview/OrderReviewAlbum.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewContentTableViewCell.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewDateRatingTableViewCell.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewProductTableVewCell.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewRow.h"

JV_REGISTER_VIEW_CONTROLLER(ReceivedOrderReviewManagementViewController)

ReceivedOrderReviewManagementViewController::ReceivedOrderReviewManagementViewController(QObject *parent)
    : OrderReviewManagementBaseViewController(parent)
{
}

const QList<std::shared_ptr<JurvanSection>> &ReceivedOrderReviewManagementViewController::dataSource()
{
    // Built lazily, because the table may ask before an explicit reload. The flag, not an empty
    // list, marks the built state, so an order with no products is not rebuilt on each call.
    if (!m_dataSourceBuilt)
        reloadDataSource();
    return m_dataSource;
}

void ReceivedOrderReviewManagementViewController::reloadDataSource()
{
    m_dataSourceBuilt = true;
    m_dataSource.clear();
    for (const auto &productInfo : data())
        m_dataSource.append(sectionOf(productInfo));
}

// The two review rows stand for every product, filled from no review until one arrives.
std::shared_ptr<JurvanSection> ReceivedOrderReviewManagementViewController::sectionOf(
    const std::shared_ptr<ProductInfo> &productInfo) const
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = kSectionHeaderHeight;
    section->footerHeight = kSectionFooterHeight;

    auto product = std::make_shared<ReceivedOrderReviewRow>();
    product->setCellClass(ReceivedOrderReviewProductTableVewCell::CellIdentifier);
    product->productInfo = productInfo;
    product->order = order();
    product->productStatusMessage = reviews().statusMessageOf(productInfo->productId);
    // Measured last, since the height depends on the product, order and message set above.
    product->height = ReceivedOrderReviewProductTableVewCell::heightOfRow(*product);
    section->rows.append(product);

    const auto review = reviews().productReviewOf(productInfo->productId);
    auto dateRating = std::make_shared<JurvanRow>();
    dateRating->setCellClass(ReceivedOrderReviewDateRatingTableViewCell::CellIdentifier);
    dateRating->attachment = review;
    dateRating->height = ReceivedOrderReviewDateRatingTableViewCell::heightOfProductReview(review);
    section->rows.append(dateRating);

    auto content = std::make_shared<JurvanRow>();
    content->setCellClass(ReceivedOrderReviewContentTableViewCell::CellIdentifier);
    content->attachment = review;
    content->height = ReceivedOrderReviewContentTableViewCell::heightOfProductReview(review);
    section->rows.append(content);
    return section;
}

void ReceivedOrderReviewManagementViewController::reloadTableView()
{
    // The sections must be renewed before the base class reloads, or the table would be given the
    // old rows and heights.
    reloadDataSource();
    OrderReviewManagementBaseViewController::reloadTableView();
}

std::shared_ptr<JurvanRow> ReceivedOrderReviewManagementViewController::rowDataSourceForIndexPath(const pf::IndexPath &indexPath)
{
    const auto &sections = dataSource();
    // Out-of-range paths give null instead of reading past the list: with two products, section 2
    // is refused, and so is row 3 of a three-row section.
    if (indexPath.section() < 0 || indexPath.section() >= sections.size())
        return nullptr;
    const auto &rows = sections.at(indexPath.section())->rows;
    return indexPath.row() >= 0 && indexPath.row() < rows.size() ? rows.at(indexPath.row()) : nullptr;
}

int ReceivedOrderReviewManagementViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(dataSource().size());
}

int ReceivedOrderReviewManagementViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    const auto &sections = dataSource();
    return section >= 0 && section < sections.size() ? int(sections.at(section)->rows.size()) : 0;
}

pf::TableViewCell *ReceivedOrderReviewManagementViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                              const pf::IndexPath &indexPath)
{
    const auto row = rowDataSourceForIndexPath(indexPath);
    const QString identifier = row ? row->identifier() : QString();
    pf::TableViewCell *cell = table->dequeueReusableCell(identifier);
    // The attachment is held under a more general type, so it is cast back here; a row without a
    // review yields null and an empty cell.
    const auto review = row ? std::dynamic_pointer_cast<ProductReview>(row->attachment) : nullptr;
    // The product row is known by its class, so it is tested before the identifiers.
    if (const auto product = std::dynamic_pointer_cast<ReceivedOrderReviewRow>(row)) {
        // The cast gives null both when nothing was dequeued and when the cell has another class;
        // a new cell is made in either case.
        auto *productCell = qobject_cast<ReceivedOrderReviewProductTableVewCell *>(cell);
        if (!productCell)
            productCell = new ReceivedOrderReviewProductTableVewCell;
        productCell->setRow(product);
        return productCell;
    }
    if (identifier == ReceivedOrderReviewDateRatingTableViewCell::CellIdentifier) {
        auto *dateCell = qobject_cast<ReceivedOrderReviewDateRatingTableViewCell *>(cell);
        if (!dateCell)
            dateCell = new ReceivedOrderReviewDateRatingTableViewCell;
        dateCell->setProductReview(review);
        return dateCell;
    }
    // Whatever is neither of the rows above ends here, also a path with no row, which gets a
    // content cell without a review.
    auto *contentCell = qobject_cast<ReceivedOrderReviewContentTableViewCell *>(cell);
    if (!contentCell)
        contentCell = new ReceivedOrderReviewContentTableViewCell;
    // Set on reused cells too, as they pass through here like new ones.
    contentCell->setDelegate(this);
    contentCell->setProductReview(review);
    return contentCell;
}

qreal ReceivedOrderReviewManagementViewController::tableViewHeightForRowAtIndexPath(pf::TableView *,
                                                                                   const pf::IndexPath &indexPath)
{
    const auto row = rowDataSourceForIndexPath(indexPath);
    return row ? row->height : 0;
}

qreal ReceivedOrderReviewManagementViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    const auto &sections = dataSource();
    return section >= 0 && section < sections.size() ? sections.at(section)->headerHeight : 0;
}

qreal ReceivedOrderReviewManagementViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    const auto &sections = dataSource();
    return section >= 0 && section < sections.size() ? sections.at(section)->footerHeight : 0;
}

void ReceivedOrderReviewManagementViewController::reviewContentCellDidSelectImageAtIndex(
    ReceivedOrderReviewContentTableViewCell *cell, quint64 index)
{
    const auto review = cell ? cell->productReview() : nullptr;
    if (!review)
        return;
    QList<pf::CodingPtr> pictures;
    for (const auto &image : review->images)
        pictures.append(image);
    // The index still fits because the cell listed its images in the same order as this loop.
    OrderReviewAlbum::push(this, pictures, int(index));
}
