#pragma once

#include "ViewControllers/Commerce/TimestampUserInfoCellView.h"

class JurvanStarRating;

namespace pf {
class Label;
} // namespace pf

// The reviewer's line: a bordered 31-point avatar, name and time along the top edge and
// "评分 " with the stars along the bottom edge. The line is as high as the avatar, or as the
// name line and the rating line together where the font's lines need more.
class ProductReviewUserInfoCellView : public TimestampUserInfoCellView
{
    Q_OBJECT

public:
    static inline const QString RatingTitle = QStringLiteral("评分 ");
    static constexpr qreal kAvatarBorderWidth = 0.5;
    static constexpr qreal kStarsGap = 5;

    explicit ProductReviewUserInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *ratingLabel() const { return m_ratingLabel; }
    JurvanStarRating *starRating() const { return m_starRating; }

    // 0 to 5 stars.
    void setRate(double rate);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_ratingLabel;
    JurvanStarRating *m_starRating;
};
