/*
 * Shows either reviews or comments in one table, with a footer to match. setData stores the
 * records, the product and the type, rebuilds the footer and reloads the table, which calls back
 * into this object for its row count, cells and heights. Those answers all depend on m_type, so
 * the records and the type have to change together. Taps on cells and footers arrive through the
 * delegate methods below and leave through this view's own delegate, those from cells with the
 * cell's record.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsListView.h"

#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/RenderableProduct.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCell.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"
#include "ViewControllers/Commerce/ProductCommentCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsCommentBottomCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsReviewBottomCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsRules.h"

namespace {

using Rules = ProductReviewsCommentsRules;

// One identifier for each cell class, so a reused cell is of the class its cast expects.
const QString ReviewIdentifier = QStringLiteral("BuyerProductReviewsTableViewCell");
const QString CommentIdentifier = QStringLiteral("BuyerProductCommentsTableViewCell");

void deleteIfOutOfTree(pf::View *view)
{
    // A view with a parent is deleted by that parent; one without has no other owner and would
    // leak.
    if (view && !view->parent())
        delete view;
}

} // namespace

ProductReviewsCommentsListView::ProductReviewsCommentsListView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_tableView(new pf::TableView(bounds(), pf::TableView::Style::Plain))
{
    setBackgroundColor(Qt::transparent);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setScrollsToTop(false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    addSubview(m_tableView);
}

ProductReviewsCommentsListView::~ProductReviewsCommentsListView()
{
    // The table is a child and is deleted only after this body has run, so it must no longer call
    // back into a view that is partly destroyed.
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
    // Only one footer at a time is given to the table. After a switch from reviews to comments,
    // the review footer may be left without a parent.
    deleteIfOutOfTree(m_reviewBottomCellView);
    deleteIfOutOfTree(m_commentBottomCellView);
}

void ProductReviewsCommentsListView::setData(const QList<pf::CodingPtr> &data,
                                             const std::shared_ptr<const RenderableProduct> &product, qint32 type)
{
    // All three are stored before the calls below, because the footer and the reload both read
    // them.
    m_data = data;
    m_product = product;
    m_type = type;
    // The footer first: the reload places it under the rows. Sized after the reload, a footer
    // the table already holds would stay where its new frame put it, over the first row.
    reloadTableFooterView();
    m_tableView->reloadData();
    setNeedsLayout();
}

bool ProductReviewsCommentsListView::showsRows() const
{
    // Any other type shows no rows, even when there are records.
    return m_type == Rules::Reviews || m_type == Rules::Comments;
}

void ProductReviewsCommentsListView::reloadTableFooterView()
{
    // Stays null without records or for another type, and setting it then takes the old footer off
    // the table.
    pf::View *footer = nullptr;
    if (!m_data.isEmpty() && m_type == Rules::Reviews) {
        // The accessor creates the view on first use, so the member read on the next line is set.
        // Without a product the count is 0.
        reviewBottomCellView()->setCount(quint64(quint32(m_product ? m_product->renderReviewCount() : 0)));
        footer = m_reviewBottomCellView;
    } else if (!m_data.isEmpty() && m_type == Rules::Comments) {
        footer = commentBottomCellView();
    }
    if (footer)
        footer->setFrame(QRectF(QPointF(), footer->sizeThatFits(QSizeF())));
    m_tableView->setTableFooterView(footer);
}

ProductReviewsCommentsReviewBottomCellView *ProductReviewsCommentsListView::reviewBottomCellView()
{
    // Made once and kept for later calls of setData. The recognizer is added only at creation;
    // added each time, one tap would be reported several times.
    if (!m_reviewBottomCellView) {
        m_reviewBottomCellView = new ProductReviewsCommentsReviewBottomCellView;
        auto *tap = new pf::TapGestureRecognizer;
        tap->addAction([this](pf::GestureRecognizer *) {
            if (auto *delegate = m_delegate.get())
                delegate->listViewDidClickReviewsCheckButton(this);
        });
        m_reviewBottomCellView->addGestureRecognizer(tap);
    }
    return m_reviewBottomCellView;
}

ProductReviewsCommentsCommentBottomCellView *ProductReviewsCommentsListView::commentBottomCellView()
{
    if (!m_commentBottomCellView) {
        // Made without a parent; it joins the view tree when the table takes it as its footer.
        m_commentBottomCellView = new ProductReviewsCommentsCommentBottomCellView;
        m_commentBottomCellView->setDelegate(this);
    }
    return m_commentBottomCellView;
}

BuyerProductCommentsTableViewCell *ProductReviewsCommentsListView::cellForProductComment(
    const std::shared_ptr<ProductComment> &comment) const
{
    // Shared pointers compare by address, so only the very object given to setData is found, not a
    // copy with equal contents. A null comment is turned away before the search.
    const qsizetype row = comment ? m_data.indexOf(pf::CodingPtr(comment)) : -1;
    if (row < 0)
        return nullptr;
    // Null as well when the table has no cell for the row, or when the cell there is a review
    // cell; the callers check for it.
    return qobject_cast<BuyerProductCommentsTableViewCell *>(m_tableView->cellForRowAtIndexPath(pf::IndexPath(0, int(row))));
}

void ProductReviewsCommentsListView::setLikeForComment(bool like, qint32 count,
                                                       const std::shared_ptr<ProductComment> &comment)
{
    // Changes only the cell the table has for this comment now; without one nothing happens. The
    // record itself is not changed here.
    if (auto *cell = cellForProductComment(comment))
        cell->cellView()->setLike(like, count);
}

void ProductReviewsCommentsListView::increaseLikeCountForComment(const std::shared_ptr<ProductComment> &comment)
{
    if (auto *cell = cellForProductComment(comment))
        cell->cellView()->increaseLikeCount();
}

QSizeF ProductReviewsCommentsListView::sizeThatFits(const QSizeF &size) const
{
    // A width of 0 or less falls back to the screen's. The height is that of the table's content,
    // so it means something only after setData has loaded the rows.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    return QSizeF(width, m_tableView->contentSize().height());
}

// Table ------------------------------------------------------------------------------------------

int ProductReviewsCommentsListView::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return showsRows() ? int(m_data.size()) : 0;
}

pf::TableViewCell *ProductReviewsCommentsListView::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                 const pf::IndexPath &indexPath)
{
    // An index out of range gives a null record instead of a failure.
    const pf::CodingPtr record = m_data.value(indexPath.row());
    pf::TableViewCell *cell = nullptr;
    // Rows exist only for the two types showsRows accepts, so the other branch can only mean
    // comments.
    if (m_type == Rules::Reviews) {
        auto *review = qobject_cast<BuyerProductReviewsTableViewCell *>(table->dequeueReusableCell(ReviewIdentifier));
        if (!review) {
            review = new BuyerProductReviewsTableViewCell(ReviewIdentifier);
            // Set once, when the cell is made; a reused cell keeps it.
            review->setDelegate(this);
        }
        // Runs for new and reused cells alike, so a reused one drops its former review. A record
        // of another class reaches the cell as null.
        review->setProductReview(std::dynamic_pointer_cast<ProductReview>(record));
        cell = review;
    } else {
        auto *comment = qobject_cast<BuyerProductCommentsTableViewCell *>(table->dequeueReusableCell(CommentIdentifier));
        if (!comment) {
            comment = new BuyerProductCommentsTableViewCell(CommentIdentifier);
            comment->setDelegate(this);
        }
        comment->setProductComment(std::dynamic_pointer_cast<ProductComment>(record));
        cell = comment;
    }
    // The list, the table, the cells and their content views are all transparent, so what lies
    // behind the list shows through.
    cell->setBackgroundColor(Qt::transparent);
    cell->contentView()->setBackgroundColor(Qt::transparent);
    return cell;
}

qreal ProductReviewsCommentsListView::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const pf::CodingPtr record = m_data.value(indexPath.row());
    // Has to choose by type as the cell method does, or a row would get the height of the other
    // kind. The static functions measure the record itself, so no cell is needed here.
    if (m_type == Rules::Reviews)
        return BuyerProductReviewsTableViewCell::heightOfProductReview(std::dynamic_pointer_cast<ProductReview>(record));
    return BuyerProductCommentsTableViewCell::heightOfProductComment(std::dynamic_pointer_cast<ProductComment>(record));
}

// Rows and footers -------------------------------------------------------------------------------

void ProductReviewsCommentsListView::cellDidTapImageAtIndex(BuyerProductReviewsTableViewCell *cell, quint64 index)
{
    // The record is sent instead of the row, so the delegate needs no knowledge of table
    // positions.
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidTapImageAtIndex(this, index, cell->productReview());
}

void ProductReviewsCommentsListView::cellDidTapAvatar(BuyerProductReviewsTableViewCell *cell)
{
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidClickAvatar(this, cell->productReview());
}

void ProductReviewsCommentsListView::tableViewCellDidTapImageAtIndex(BuyerProductCommentsTableViewCell *cell, int index)
{
    // Converted to the unsigned index that reviews use, so both kinds of cell report through the
    // same delegate method; the record tells them apart.
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidTapImageAtIndex(this, quint64(index), cell->productComment());
}

void ProductReviewsCommentsListView::tableViewCellDidTapAvatar(BuyerProductCommentsTableViewCell *cell)
{
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidClickAvatar(this, cell->productComment());
}

void ProductReviewsCommentsListView::tableViewCellDidClickLikeButton(BuyerProductCommentsTableViewCell *cell)
{
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidClickLikeButton(this, cell->productComment());
}

void ProductReviewsCommentsListView::cellViewDidClickComposeButton(ProductReviewsCommentsCommentBottomCellView *)
{
    // The sender is left out because this list has a single comment footer; the delegate gets the
    // list itself.
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidClickCommentComposeButton(this);
}

void ProductReviewsCommentsListView::cellViewDidClickCheckButton(ProductReviewsCommentsCommentBottomCellView *)
{
    if (auto *delegate = m_delegate.get())
        delegate->listViewDidClickCommentsCheckButton(this);
}
