/*
 * Shows how many of a coupon are left beside one action button, and passes taps on. setCoupon and
 * the three setButtonTo methods each get a look from CouponClaimButtonRules and hand it to
 * applyLook, which is where the button's state, colour and title change together. Layout works
 * from the bounds, the content inset and the measured texts; the button's look plays no part in
 * it.
 */
#include "ViewControllers/Coupon/JurvanCouponCountView.h"

#include "Core/Model/CouponSalePhase.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"

#include <cmath>

namespace {

constexpr qreal kCountViewHairline = 0.5;

// Rounds up, so a text measured at 71.2 gets 72 points and is not cut by a frame a fraction too
// small.
QSizeF ceilSize(const QSizeF &size)
{
    return QSizeF(std::ceil(size.width()), std::ceil(size.height()));
}

} // namespace

JurvanCouponCountView::JurvanCouponCountView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_textLabel(new pf::Label), m_detailTextLabel(new RLBAttributedLabel),
      m_button(new pf::Button), m_topSeparator(new pf::View), m_bottomSeparator(new pf::View)
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    m_textLabel->setText(CaptionText);
    m_textLabel->setFont(pf::Font::system(12));
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    addSubview(m_textLabel);
    m_detailTextLabel->setFont(pf::Font::boldSystem(17));
    addSubview(m_detailTextLabel);
    m_button->titleLabel()->setFont(pf::Font::boldSystem(17));
    m_button->setTitleColor(Qt::white);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
    addSubview(m_button);
    m_topSeparator->setBackgroundColor(skinColor(SkinPalette::k));
    addSubview(m_topSeparator);
    m_bottomSeparator->setBackgroundColor(m_topSeparator->backgroundColor());
    addSubview(m_bottomSeparator);
    // No coupon is set yet, so this gives the normal look with false as its argument.
    setButtonToNormal();
    // A frame without width or height counts as empty and is replaced by the fitting size; any
    // other frame is kept.
    if (frame.isEmpty())
        sizeToFit();
}

void JurvanCouponCountView::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon, bool picked)
{
    m_coupon = coupon;
    m_detailTextLabel->setAttributedText(
        coupon ? ColoredLineText::attributedText(coupon->simpleCountAttributedString()) : AttributedText());
    // The rules get a raw pointer, null when there is no coupon.
    applyLook(CouponClaimButtonRules::lookFor(coupon.get(), picked));
    setNeedsLayout();
}

void JurvanCouponCountView::setButtonToNormal()
{
    // The null test comes first because the sale phase is read through the pointer. A missing
    // coupon and an ended sale both pass false.
    applyLook(CouponClaimButtonRules::normal(m_coupon && CouponSalePhase::of(*m_coupon) != CouponSalePhase::Ended));
}

void JurvanCouponCountView::setButtonToForbid()
{
    applyLook(CouponClaimButtonRules::forbid());
}

void JurvanCouponCountView::setButtonToPicked()
{
    applyLook(CouponClaimButtonRules::picked());
}

void JurvanCouponCountView::applyLook(const CouponClaimButtonRules::Look &look)
{
    // Kept whole so that buttonState() reports what the button shows.
    m_look = look;
    m_button->setEnabled(look.enabled);
    m_button->setBackgroundColor(look.background);
    m_button->setTitle(look.title);
}

void JurvanCouponCountView::buttonTapped()
{
    // A tap without a delegate, or on a disabled button, is dropped.
    if (m_button->isEnabled() && m_delegate)
        m_delegate->couponCountViewTappedButton(this);
}

QSizeF JurvanCouponCountView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    return QSizeF(width, kHeight);
}

void JurvanCouponCountView::layoutSubviews()
{
    // With the inset of 13.5 above and 10.5 below, a bar 60 high leaves 13.5 to 49.5: the caption
    // hangs from the top of that span and the count stands on its bottom.
    const QRectF content = bounds().marginsRemoved(m_contentInset);
    const QSizeF caption = ceilSize(NSStringSizeOfFonts::sizeOfFonts(m_textLabel->text(), m_textLabel->font(), 1, {}));
    UIViewFrameIfChanged::set(m_textLabel, QRectF(content.topLeft(), caption));
    if (m_detailTextLabel->attributedText().string().isEmpty()) {
        UIViewFrameIfChanged::set(m_detailTextLabel, QRectF());
    } else {
        const QSizeF count = ceilSize(m_detailTextLabel->sizeThatFits(QSizeF()));
        UIViewFrameIfChanged::set(
            m_detailTextLabel,
            QRectF(content.left(), content.bottom() - count.height(), count.width(), count.height()));
    }
    const qreal height = bounds().height();
    // The button is centred in the whole bar, not in the inset content, which only gives its right
    // edge. In a bar of 375 by 60 it stands at x = 365 - 175 = 190 and y = (60 - 45) / 2 = 7.5.
    UIViewFrameIfChanged::set(
        m_button, QRectF(content.right() - kButtonWidth, (height - kButtonHeight) / 2, kButtonWidth, kButtonHeight));
    m_button->setCornerRadius(kButtonHeight / 2);
    m_button->setClipsToBounds(true);
    UIViewFrameIfChanged::set(m_topSeparator, QRectF(0, 0, bounds().width(), kCountViewHairline));
    UIViewFrameIfChanged::set(m_bottomSeparator,
                              QRectF(0, height - kCountViewHairline, bounds().width(), kCountViewHairline));
}
