#pragma once

#include "UICommon/Controls/StarRatingView.h"

// The application's row of rating stars: its own star images, five stars 5 points apart, and
// a fitting size computed from the images. The rating is kept as the control's float; `rate`
// reads and writes it as a double.
class JurvanStarRating : public StarRatingView
{
    Q_OBJECT

public:
    static constexpr qreal DefaultMedialMargin = 5;

    // A zero frame fits the row to its size.
    explicit JurvanStarRating(const QRectF &frame = {}, QWidget *parent = nullptr);

    quint64 maxRating() const { return starCount(); }
    void setMaxRating(quint64 count) { setStarCount(count); }
    double rate() const { return double(rating()); }
    void setRate(double rate) { setRating(float(rate)); }
    qreal medialMargin() const { return starGap(); }
    // Refits the row when the gap changes.
    void setMedialMargin(qreal margin);
    qint32 numberOfMargins() const { return qint32(maxRating()) - 1; }

    QSizeF sizeThatFits(const QSizeF &size) const override;
};
