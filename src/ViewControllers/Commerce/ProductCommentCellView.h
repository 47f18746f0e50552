#pragma once

#include "ViewControllers/Commerce/ProductCommentContentInfoCellViewDelegate.h"
#include "ViewControllers/Commerce/TimestampUserInfoCellView.h"
#include "ViewControllers/Commerce/UserContentContainerCellView.h"

#include <QDateTime>

#include <memory>

class ProductComment;
class ProductCommentCellViewDelegate;
class ProductCommentContentInfoCellView;

// A message's user line carries nothing beyond the name and the relative time.
using ProductCommentUserInfoCellView = TimestampUserInfoCellView;

// One message: the author with the relative time above the text with its like button. The
// like tap goes to the delegate when it is a ProductCommentCellViewDelegate.
class ProductCommentCellView : public UserContentContainerCellView, public ProductCommentContentInfoCellViewDelegate
{
    Q_OBJECT

public:
    explicit ProductCommentCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const std::shared_ptr<ProductComment> &data() const { return m_data; }
    void setData(const std::shared_ptr<ProductComment> &data) { m_data = data; }

    ProductCommentUserInfoCellView *commentUserInfoCellView() const;
    ProductCommentContentInfoCellView *commentContentInfoCellView() const;

    void setDate(const QDateTime &date);
    bool isLike() const;
    void setLike(bool like, qint32 count);
    // The animated "+ 1".
    void increaseLikeCount();

    void contentInfoViewDidClickLikeButton(ProductCommentContentInfoCellView *view) override;

private:
    std::shared_ptr<ProductComment> m_data;
};
