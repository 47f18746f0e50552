/*
 * Declares a form row that wraps a star control and stands between it and the screen. The row is
 * the control's delegate and has a delegate of its own, so a change travels from the control
 * through the row to the screen. Rating, editability and images live in the control alone.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "UICommon/Cells/JurvanSeparatorView.h"
#include "UICommon/Controls/StarRatingView.h"
#include "ViewControllers/OrderReview/ProductStarRatingViewDelegate.h"

class JurvanStarRating;

namespace pf {
class Label;
} // namespace pf

// The review's rating row: "给商品打分" and five large stars 15 points apart, on white, 44 points
// high across the screen. The rating the user sets is told to the delegate.
class ProductStarRatingView : public JurvanSeparatorView, public StarRatingViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("给商品打分");
    static constexpr qreal kHeight = 44;
    static constexpr qreal kCaptionX = 20;
    static constexpr qreal kCaptionToStarsGap = 5;
    // Lies only between neighbouring stars, so five stars take four gaps, 60 points in all.
    static constexpr qreal kStarGap = 15;

    explicit ProductStarRatingView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductStarRatingViewDelegate *delegate() const { return m_delegate.get(); }
    // May be left unset; changes are then dropped.
    void setDelegate(ProductStarRatingViewDelegate *delegate) { m_delegate = delegate; }
    pf::Label *textLabel() const { return m_textLabel; }
    JurvanStarRating *starRating() const { return m_starRating; }

    bool isEditable() const;
    void setEditable(bool editable);
    double rate() const;
    void setRate(double rate);
    pf::Image normalImage() const;
    void setNormalImage(const pf::Image &image);
    pf::Image highlightedImage() const;
    void setHighlightedImage(const pf::Image &image);

    QSizeF sizeThatFits(const QSizeF &size) const override;

    // Called by the star control; the screen hears of it through delegate().
    void starsSelectionChanged(StarRatingView *control, float rating) override;

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<ProductStarRatingViewDelegate> m_delegate;
    // Both are created in the constructor with this row as parent and are not replaced later.
    pf::Label *m_textLabel;
    JurvanStarRating *m_starRating;
};
