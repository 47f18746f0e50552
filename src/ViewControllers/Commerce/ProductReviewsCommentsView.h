#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanSeparatorView.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsListViewDelegate.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsViewDelegate.h"

#include <QList>

#include <memory>

class JurvanActionLabel;
class ProductComment;
class ProductReview;
class ProductReviewsCommentsListView;
class ProductReviewsCommentsSegmentedItem;
class ProductReviewsCommentsSegmentedView;
class RenderableProduct;

namespace pf {
class Label;
} // namespace pf

// A product page's panel of its reviews and messages: two tabs ("买家评价", "买家留言", with the
// product's totals), under them the few records the product carries or an empty text, and the
// tab's footer row leading to the full list. It loads nothing: every tap goes to the delegate.
// The only change it makes on its own is a message row's like, when the page asks. GUI thread.
class ProductReviewsCommentsView : public JurvanSeparatorView,
                                   public JurvanSegmentedViewDelegate,
                                   public ProductReviewsCommentsListViewDelegate
{
    Q_OBJECT

public:
    explicit ProductReviewsCommentsView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductReviewsCommentsViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductReviewsCommentsViewDelegate *delegate) { m_delegate = delegate; }
    ProductReviewsCommentsSegmentedView *segmentedView() const { return m_segmentedView; }
    ProductReviewsCommentsListView *listView() const { return m_listView; }
    pf::Label *nonreviewsLabel() const { return m_nonreviewsLabel; }
    JurvanActionLabel *noncommentsActionLabel() const { return m_noncommentsActionLabel; }

    void setProduct(const std::shared_ptr<const RenderableProduct> &product,
                    const QList<std::shared_ptr<ProductReview>> &productReviews,
                    const QList<std::shared_ptr<ProductComment>> &productComments);
    void reloadData();
    // By the program: the delegate is not told.
    void selectSegmentedItemByType(qint32 type);
    void setLikeForComment(bool like, qint32 count, const std::shared_ptr<ProductComment> &comment);
    void increaseLikeCountForComment(const std::shared_ptr<ProductComment> &comment);

    quint64 properCountOfType(qint32 type) const;
    QList<std::shared_ptr<ProductReviewsCommentsSegmentedItem>> segmentedItems() const;
    std::shared_ptr<ProductReviewsCommentsSegmentedItem> selectedSegmentedItem() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;

    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;
    void listViewDidTapImageAtIndex(ProductReviewsCommentsListView *listView, quint64 index,
                                    const pf::CodingPtr &data) override;
    void listViewDidClickAvatar(ProductReviewsCommentsListView *listView, const pf::CodingPtr &data) override;
    void listViewDidClickLikeButton(ProductReviewsCommentsListView *listView, const pf::CodingPtr &data) override;
    void listViewDidClickReviewsCheckButton(ProductReviewsCommentsListView *listView) override;
    void listViewDidClickCommentsCheckButton(ProductReviewsCommentsListView *listView) override;
    void listViewDidClickCommentComposeButton(ProductReviewsCommentsListView *listView) override;

protected:
    void layoutSubviews() override;

private:
    void buildEmptyTexts();
    qint32 selectedType() const;
    void reloadNondataComponents(qint32 type, quint64 count);
    QList<pf::CodingPtr> recordsOfType(qint32 type) const;

    pf::DelegatePointer<ProductReviewsCommentsViewDelegate> m_delegate;
    std::shared_ptr<const RenderableProduct> m_product;
    QList<std::shared_ptr<ProductReview>> m_productReviews;
    QList<std::shared_ptr<ProductComment>> m_productComments;
    ProductReviewsCommentsSegmentedView *m_segmentedView;
    pf::Label *m_nonreviewsLabel = nullptr;
    JurvanActionLabel *m_noncommentsActionLabel = nullptr;
    ProductReviewsCommentsListView *m_listView;
};
