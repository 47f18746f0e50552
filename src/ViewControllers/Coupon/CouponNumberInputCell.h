#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanCoupon;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A row of the coupon overview: the title, then "已领取:" and "已使用:" with the counts, and a
// dark disclosure arrow; framed by a grey hairline. The row is as high as its three lines with the
// title's top gap below them too, so that no line reaches the frame.
class CouponNumberInputCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kTextLeft = 15;
    static constexpr qreal kTitleTop = 8;
    static constexpr qreal kTitleRoom = 70;

    explicit CouponNumberInputCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static qreal height();

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *pickedUsersCount() const { return m_pickedUsersCount; }
    pf::Label *usedUsersCount() const { return m_usedUsersCount; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::Label *m_titleLabel;
    pf::Label *m_pickedUsersCount;
    pf::Label *m_usedUsersCount;
    pf::ImageView *m_accessory;
};
