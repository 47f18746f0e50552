#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCellDelegate.h"
#include "ViewControllers/Commerce/ProductCommentCellViewDelegate.h"

#include <memory>

class ProductComment;
class ProductCommentCellView;

// A message row, on the messages screen and in a product's messages panel: the message block
// filling a white cell, without a selection look. Heights come from one measuring cell.
class BuyerProductCommentsTableViewCell : public pf::TableViewCell, public ProductCommentCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("BuyerProductCommentsTableViewCell");

    explicit BuyerProductCommentsTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // GUI thread: the measuring cell is shared by every caller.
    static qreal heightOfProductComment(const std::shared_ptr<ProductComment> &comment);

    ProductCommentCellView *cellView() const { return m_cellView; }
    BuyerProductCommentsTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BuyerProductCommentsTableViewCellDelegate *delegate) { m_delegate = delegate; }

    void setProductComment(const std::shared_ptr<ProductComment> &comment);
    std::shared_ptr<ProductComment> productComment() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;

    void cellViewDidClickAvatar(UserContentContainerCellView *cellView) override;
    void cellViewDidSelectImage(UserContentContainerCellView *cellView, const JurvanImageSource &image,
                                quint64 index) override;
    void cellViewDidClickLikeButton(ProductCommentCellView *cellView) override;

private:
    pf::DelegatePointer<BuyerProductCommentsTableViewCellDelegate> m_delegate;
    ProductCommentCellView *m_cellView;
};
