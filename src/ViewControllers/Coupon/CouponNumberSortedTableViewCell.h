#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanCoupon;
class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A row of the user's coupon numbers, 76 points: a ticket-shaped background inset 15 points at
// each side, the coupon's title (bold, up to two lines) at its top left and the validity line
// at its bottom left.
class CouponNumberSortedTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 76;
    static constexpr qreal kBackgroundInset = 15;
    static constexpr qreal kTextInsetX = 17;
    static constexpr qreal kTextInsetY = 9;
    static constexpr qreal kBackgroundCap = 10.5;
    static inline const QString BackgroundImageName = QStringLiteral("background_coupon_number");

    explicit CouponNumberSortedTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    // Nothing for a coupon equal to the one shown (same shop and coupon id).
    virtual void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

    pf::ImageView *couponBackgroundImageView() const { return m_couponBackgroundImageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }

protected:
    void layoutSubviews() override;
    // The caption and the holder's words for the coupon's state, in place of the dates.
    void showStateInPlaceOfDates(const QString &caption);

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::ImageView *m_couponBackgroundImageView;
    pf::Label *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
};
