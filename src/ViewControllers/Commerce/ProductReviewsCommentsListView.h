#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCellDelegate.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCellDelegate.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsCommentCountCellViewDelegate.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsListViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class ProductComment;
class ProductReviewsCommentsCommentBottomCellView;
class ProductReviewsCommentsReviewBottomCellView;
class RenderableProduct;

namespace pf {
class TableView;
} // namespace pf

// The rows of the panel's selected tab: every record handed in, as review rows (type 0) or
// message rows (type 1), then the tab's footer row while there are rows. Row events go to the
// delegate with the row's record. It loads nothing. GUI thread.
class ProductReviewsCommentsListView : public pf::View,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate,
                                       public BuyerProductCommentsTableViewCellDelegate,
                                       public BuyerProductReviewsTableViewCellDelegate,
                                       public ProductReviewsCommentsCommentCountCellViewDelegate
{
    Q_OBJECT

public:
    explicit ProductReviewsCommentsListView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ProductReviewsCommentsListView() override;

    ProductReviewsCommentsListViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductReviewsCommentsListViewDelegate *delegate) { m_delegate = delegate; }
    pf::TableView *tableView() const { return m_tableView; }
    const QList<pf::CodingPtr> &data() const { return m_data; }
    qint32 type() const { return m_type; }

    void setData(const QList<pf::CodingPtr> &data, const std::shared_ptr<const RenderableProduct> &product,
                 qint32 type);
    // The message row on screen for the record (by identity), or null.
    BuyerProductCommentsTableViewCell *cellForProductComment(const std::shared_ptr<ProductComment> &comment) const;
    // Unliking: the row shows the state and count at once. A row not on screen changes nothing.
    void setLikeForComment(bool like, qint32 count, const std::shared_ptr<ProductComment> &comment);
    // Liking: the row plays its "+ 1" first.
    void increaseLikeCountForComment(const std::shared_ptr<ProductComment> &comment);

    QSizeF sizeThatFits(const QSizeF &size) const override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void cellDidTapImageAtIndex(BuyerProductReviewsTableViewCell *cell, quint64 index) override;
    void cellDidTapAvatar(BuyerProductReviewsTableViewCell *cell) override;
    void tableViewCellDidTapImageAtIndex(BuyerProductCommentsTableViewCell *cell, int index) override;
    void tableViewCellDidTapAvatar(BuyerProductCommentsTableViewCell *cell) override;
    void tableViewCellDidClickLikeButton(BuyerProductCommentsTableViewCell *cell) override;
    void cellViewDidClickComposeButton(ProductReviewsCommentsCommentBottomCellView *cellView) override;
    void cellViewDidClickCheckButton(ProductReviewsCommentsCommentBottomCellView *cellView) override;

private:
    bool showsRows() const;
    void reloadTableFooterView();
    ProductReviewsCommentsReviewBottomCellView *reviewBottomCellView();
    ProductReviewsCommentsCommentBottomCellView *commentBottomCellView();

    pf::DelegatePointer<ProductReviewsCommentsListViewDelegate> m_delegate;
    QList<pf::CodingPtr> m_data;
    std::shared_ptr<const RenderableProduct> m_product;
    qint32 m_type = -1;
    pf::TableView *m_tableView;
    // Made on first use and kept: out of the table they belong to this view.
    QPointer<ProductReviewsCommentsReviewBottomCellView> m_reviewBottomCellView;
    QPointer<ProductReviewsCommentsCommentBottomCellView> m_commentBottomCellView;
};
