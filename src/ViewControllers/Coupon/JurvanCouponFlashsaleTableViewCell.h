#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>

#include <memory>

class JurvanCoupon;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A coupon of a shop's coupon list, 95 points with the default insets whatever the coupon: the
// picture (75 x 75) with the flash-sale badge over its corner, the bold title on up to two lines
// and "免费领取" at the bottom, red until the sale has ended.
class JurvanCouponFlashsaleTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("JurvanCouponFlashsaleTableViewCell");

    explicit JurvanCouponFlashsaleTableViewCell(const QString &reuseIdentifier = ReuseIdentifier,
                                                QWidget *parent = nullptr);

    // Top 10, left 15, bottom 10, right 15.
    static QMarginsF defaultContentInset();
    // The insets' top and bottom and the picture's 75 points; the coupon and width change nothing.
    static qreal heightForCoupon(const std::shared_ptr<JurvanCoupon> &coupon, qreal width,
                                 const QMarginsF &contentInset);

    // Nothing for the coupon already shown (the same object).
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    std::shared_ptr<JurvanCoupon> coupon() const { return m_coupon; }

    pf::ImageView *imageView() const { return m_imageView; }
    pf::ImageView *flashsaleIndicator() const { return m_flashsaleIndicator; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *stateLabel() const { return m_stateLabel; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::ImageView *m_imageView;
    pf::ImageView *m_flashsaleIndicator;
    pf::Label *m_titleLabel;
    pf::Label *m_stateLabel;
};
