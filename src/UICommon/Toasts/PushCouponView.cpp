#include "UICommon/Toasts/PushCouponView.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/ValidityView.h"
#include "UIUtils/Text/ParagraphStyle.h"

namespace {

constexpr qreal kTextWidth = PushCouponView::kPanelWidth - 20;
constexpr qreal kTextMaxHeight = 80;
constexpr qreal kPictureSize = 90;
const QColor kTitleColor(67, 67, 67);
const QColor kDetailColor(128, 128, 128);
const QColor kPictureBackColor(207, 207, 207);
const QColor kDetailButtonColor(249, 135, 0);

RLBAttributedLabel *newTextLabel(pf::View *parent, qreal fontSize, const QColor &color)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(color);
    label->setNumberOfLines(2);
    label->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    return label;
}

// The text in the label's font and colour, its lines the spacing apart.
AttributedText spacedText(const QString &text, qreal lineSpacing)
{
    ParagraphStyle style;
    style.lineSpacing = lineSpacing;
    return AttributedText(text, {{AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style)}});
}

} // namespace

PushCouponView::PushCouponView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setClipsToBounds(true);
    setBackgroundColor(Qt::transparent);
    createUI();
}

void PushCouponView::createUI()
{
    m_contentView = new pf::View(QRectF(0, kPanelTop, kPanelWidth, 0), this);
    m_contentView->setBackgroundColor(Qt::white);
    m_contentView->setCornerRadius(5);
    m_contentView->setClipsToBounds(true);
    m_titleLabel = newTextLabel(m_contentView, 17, kTitleColor);
    m_imageBackView = new pf::View(m_contentView);
    m_imageBackView->setBackgroundColor(kPictureBackColor);
    m_imageView = new pf::ImageView(m_imageBackView);
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_detailLabel = newTextLabel(m_contentView, 12, kDetailColor);
    m_validityView = new ValidityView(QRectF(), m_contentView);
    createButtons();
}

void PushCouponView::createButtons()
{
    m_detailButton = new pf::Button(m_contentView);
    m_detailButton->setBackgroundColor(kDetailButtonColor);
    m_detailButton->setCornerRadius(5);
    m_detailButton->setClipsToBounds(true);
    m_detailButton->setTitle(DetailTitle);
    m_detailButton->setTitleColor(Qt::white);
    m_detailButton->setTitleEdgeInsets(QMarginsF(-15, 0, 15, 0));
    m_detailButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(ArrowImageName));
    m_detailButton->setImageEdgeInsets(QMarginsF(80, 0, -80, 0));
    m_detailButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (PushCouponViewDelegate *couponDelegate = m_delegate.get())
            couponDelegate->detailButtonClick();
    });

    m_xButton = new pf::Button(QRectF(185, 0, 37, 37), this);
    m_xButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(XButtonImageName));
    m_xButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (PushCouponViewDelegate *couponDelegate = m_delegate.get())
            couponDelegate->xButtonClick();
    });
}

void PushCouponView::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    if (coupon && !coupon->title.isEmpty())
        m_titleLabel->setText(spacedText(coupon->title, 7));
    if (coupon && !coupon->desc().isEmpty())
        m_detailLabel->setText(spacedText(coupon->desc(), 5));
    const pf::CodingPtr picture = coupon && !coupon->images.isEmpty() ? coupon->images.constFirst() : nullptr;
    UIImageViewExtensions::setImage(m_imageView, picture, kPictureSize, kPictureSize);
    m_validityView->setCoupon(coupon);
    setNeedsLayout();
}

void PushCouponView::layoutSubviews()
{
    const QSizeF title = m_titleLabel->sizeThatFits(QSizeF(kTextWidth, kTextMaxHeight));
    m_titleLabel->setFrame(QRectF(QPointF(10, 20), title));
    m_imageBackView->setFrame(QRectF(52.5, m_titleLabel->frame().bottom() + 10, 100, 100));
    m_imageView->setFrame(QRectF(5, 5, kPictureSize, kPictureSize));
    const QSizeF detail = m_detailLabel->text().isEmpty() ? QSizeF(0, 0)
                                                           : m_detailLabel->sizeThatFits(QSizeF(kTextWidth, kTextMaxHeight));
    m_detailLabel->setFrame(QRectF(QPointF(10, m_imageBackView->frame().bottom() + 10), detail));
    m_validityView->setFrame(QRectF(QPointF(10, m_detailLabel->frame().bottom() + 10), m_validityView->sizeThatFits(QSizeF(0, 0))));
    m_detailButton->setFrame(QRectF(42, m_validityView->frame().bottom() + 10, 120, 40));
    const QPointF origin = m_contentView->frame().topLeft();
    m_contentView->setFrame(QRectF(origin, QSizeF(kPanelWidth, m_detailButton->frame().bottom() + 20)));
}
