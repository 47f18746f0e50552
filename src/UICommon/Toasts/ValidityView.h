#pragma once

#include "Platform/UI/View.h"

#include <memory>

class JurvanCoupon;

namespace pf {
class Label;
} // namespace pf

// The validity line of a pushed coupon: "2015-03-01 至 2015-03-31", or "永远" when the coupon
// lacks either date. Always 300 x 34.
class ValidityView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString ForeverText = QStringLiteral("永远");

    explicit ValidityView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The dates in the coupon's format and the device's zone.
    static QString validityText(const JurvanCoupon *coupon);

    std::shared_ptr<JurvanCoupon> coupon() const { return m_coupon; }
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    // A caption line that is never given text.
    pf::Label *validityLabel() const { return m_validityLabel; }
    pf::Label *dateLabel() const { return m_dateLabel; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_validityLabel;
    pf::Label *m_dateLabel;
    std::shared_ptr<JurvanCoupon> m_coupon;
};
