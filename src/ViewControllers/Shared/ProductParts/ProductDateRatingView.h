#pragma once

#include "UICommon/Cells/JurvanCellView.h"

#include <QDateTime>

class JurvanStarRating;

namespace pf {
class Label;
} // namespace pf

// A review's line of facts: "评价时间 " with the relative time on the first line, "评分 " with
// the stars on the last. It measures itself on the screen's width whatever width is asked.
class ProductDateRatingView : public JurvanCellView
{
    Q_OBJECT

public:
    static inline const QString DateTitle = QStringLiteral("评价时间 ");
    static inline const QString RatingTitle = QStringLiteral("评分 ");

    explicit ProductDateRatingView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *ratingLabel() const { return m_ratingLabel; }
    JurvanStarRating *starRating() const { return m_starRating; }

    // An invalid date reads as the first second of 1970.
    void setRate(double rate, const QDateTime &date);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_ratingLabel;
    JurvanStarRating *m_starRating;
};
