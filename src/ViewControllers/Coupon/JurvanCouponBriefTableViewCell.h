#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanCoupon;
class RLBAttributedLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The upper row of a coupon in the merchant's coupon lists, 61 points: the title in bold with a
// picture marker after it when the coupon has pictures, and the validity line under it.
class JurvanCouponBriefTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierBrief");
    static constexpr qreal kHeight = 61;
    static constexpr qreal kMarkerSide = 12;
    // A title this wide or wider gives room to the marker.
    static constexpr qreal kNarrowingWidth = 270;
    static constexpr qreal kNarrowing = 14;

    explicit JurvanCouponBriefTableViewCell(const QString &reuseIdentifier = ReuseIdentifier,
                                            QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    // Refreshes the texts every time, also for the coupon already shown.
    virtual void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);

    pf::Label *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *textLabelIndicatorImageView() const { return m_textLabelIndicatorImageView; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::Label *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    pf::ImageView *m_textLabelIndicatorImageView;
};
