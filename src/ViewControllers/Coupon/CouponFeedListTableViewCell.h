#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanCoupon;
class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A coupon of the coupon column, 95 points (the owner gives the height): the picture (75 x 75,
// asked for at 60 x 60) with the flash-sale badge over its corner, and beside it the shop's name,
// the title on up to two lines and "免费领取" at the bottom, red until the sale has ended. The
// owner asks the row to update its placement after filling it.
class CouponFeedListTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("Cell");
    static constexpr qreal kHeight = 95;

    explicit CouponFeedListTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    // Nothing for the coupon already shown (the same object), even if its seconds changed.
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    std::shared_ptr<JurvanCoupon> coupon() const { return m_coupon; }

    pf::ImageView *flashSaleIcon() const { return m_flashSaleIcon; }
    pf::ImageView *couponImageView() const { return m_couponImageView; }
    pf::View *textContainer() const { return m_textContainer; }
    pf::Label *shopNameLabel() const { return m_shopNameLabel; }
    RLBAttributedLabel *couponTitleLabel() const { return m_couponTitleLabel; }
    pf::Label *smallTitleLabel() const { return m_smallTitleLabel; }

    // Placement updates: the first one places the parts, every one keeps them in place.
    void setNeedsUpdateConstraints();
    void updateConstraintsIfNeeded();
    int constraintUpdateCount() const { return m_constraintUpdates; }

protected:
    void layoutSubviews() override;

private:
    void showPicture();

    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::ImageView *m_couponImageView;
    pf::ImageView *m_flashSaleIcon;
    pf::View *m_textContainer;
    pf::Label *m_shopNameLabel;
    RLBAttributedLabel *m_couponTitleLabel;
    pf::Label *m_smallTitleLabel;
    bool m_needsConstraintUpdate = false;
    int m_constraintUpdates = 0;
};
