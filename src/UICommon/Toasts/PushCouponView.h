#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Toasts/PushCouponViewDelegate.h"

#include <memory>

class JurvanCoupon;
class RLBAttributedLabel;
class ValidityView;

namespace pf {
class Button;
class ImageView;
} // namespace pf

// The card of a coupon announced by a push: a white rounded panel 205 points wide with the
// title, the picture, the description, the validity and an orange "查看详情" button, and a close
// button over the panel's top-right corner. The owner sets the card's frame.
class PushCouponView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString DetailTitle = QStringLiteral("查看详情");
    static inline const QString ArrowImageName = QStringLiteral("PushCouponViewArrow");
    static inline const QString XButtonImageName = QStringLiteral("PushCouponViewXButton");
    static constexpr qreal kPanelWidth = 205;
    static constexpr qreal kPanelTop = 17;

    explicit PushCouponView(const QRectF &frame = {}, QWidget *parent = nullptr);

    std::shared_ptr<JurvanCoupon> coupon() const { return m_coupon; }
    // The title with 7 points between its lines, the description with 5; an empty title or
    // description leaves that label's previous text.
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    PushCouponViewDelegate *delegate() const { return m_delegate.get(); }
    // Held without ownership.
    void setDelegate(PushCouponViewDelegate *delegate) { m_delegate = delegate; }

    pf::View *contentView() const { return m_contentView; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    pf::View *imageBackView() const { return m_imageBackView; }
    pf::ImageView *imageView() const { return m_imageView; }
    RLBAttributedLabel *detailLabel() const { return m_detailLabel; }
    ValidityView *validityView() const { return m_validityView; }
    pf::Button *detailButton() const { return m_detailButton; }
    pf::Button *xButton() const { return m_xButton; }

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void createButtons();

    std::shared_ptr<JurvanCoupon> m_coupon;
    pf::DelegatePointer<PushCouponViewDelegate> m_delegate;
    pf::View *m_contentView = nullptr;
    RLBAttributedLabel *m_titleLabel = nullptr;
    pf::View *m_imageBackView = nullptr;
    pf::ImageView *m_imageView = nullptr;
    RLBAttributedLabel *m_detailLabel = nullptr;
    ValidityView *m_validityView = nullptr;
    pf::Button *m_detailButton = nullptr;
    pf::Button *m_xButton = nullptr;
};
