#pragma once

#include "ViewControllers/Commerce/UserContentContainerCellView.h"

#include <QDateTime>

#include <memory>

class ProductReview;
class ProductReviewContentInfoCellView;
class ProductReviewUserInfoCellView;

// One review: the reviewer's line (avatar, name, time, "评分 " and the stars) above the review's
// text and its strip of thumbnails.
class ProductReviewCellView : public UserContentContainerCellView
{
    Q_OBJECT

public:
    explicit ProductReviewCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const std::shared_ptr<ProductReview> &data() const { return m_data; }
    void setData(const std::shared_ptr<ProductReview> &review) { m_data = review; }
    ProductReviewUserInfoCellView *reviewUserInfoCellView() const;
    ProductReviewContentInfoCellView *reviewContentInfoCellView() const;

    void setDate(const QDateTime &date);
    void setRate(double rate);

private:
    std::shared_ptr<ProductReview> m_data;
};
