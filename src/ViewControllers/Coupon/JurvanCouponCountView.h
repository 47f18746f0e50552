#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Coupon/CouponClaimButtonRules.h"
#include "ViewControllers/Coupon/JurvanCouponCountViewDelegate.h"

#include <QMarginsF>

#include <memory>

class JurvanCoupon;
class RLBAttributedLabel;

namespace pf {
class Button;
class Label;
} // namespace pf

// The bar at the foot of a coupon page: "当前剩余数量" over the count left at the left, and the
// one action button at the right (CouponClaimButtonRules decides its state). Screen-wide and 60
// points high; a tap only reaches the delegate.
class JurvanCouponCountView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 60;
    static constexpr qreal kButtonWidth = 175;
    static constexpr qreal kButtonHeight = 45;
    static inline const QString CaptionText = QStringLiteral("当前剩余数量");

    explicit JurvanCouponCountView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) { setCoupon(coupon, false); }
    // Applies every time, also for the record already shown: owners change it in place.
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon, bool picked);

    JurvanCouponCountViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanCouponCountViewDelegate *delegate) { m_delegate = delegate; }

    pf::Label *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    pf::Button *button() const { return m_button; }
    CouponClaimButtonRules::State buttonState() const { return m_look.state; }
    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }
    // (top, left, bottom, right) as QMarginsF(left, top, right, bottom).
    QMarginsF contentInset() const { return m_contentInset; }

    void setButtonToNormal();
    void setButtonToForbid();
    void setButtonToPicked();

    // The width asked (the screen's when 0) and 60.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void applyLook(const CouponClaimButtonRules::Look &look);
    void buttonTapped();

    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::DelegatePointer<JurvanCouponCountViewDelegate> m_delegate;
    pf::Label *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    pf::Button *m_button;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
    QMarginsF m_contentInset{15, 13.5, 10, 10.5};
    CouponClaimButtonRules::Look m_look;
};
