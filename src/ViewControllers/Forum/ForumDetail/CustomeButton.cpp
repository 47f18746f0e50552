/*
 * Puts an icon and a caption in one content view and keeps both looks, normal and selected, from
 * construction on. Each state change runs showLook, which picks image, text and colour and asks
 * for a new layout. layoutSubviews then measures what was picked and centres the pair.
 */
#include "ViewControllers/Forum/ForumDetail/CustomeButton.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include <cmath>

namespace {

constexpr qreal kCaptionGap = 10;
// The caption keeps this much of the button's width free.
constexpr qreal kCaptionInsets = 20;

} // namespace

// Images are looked up in the current theme once, here. A missing selected image stays a null
// image, which showLook takes as the sign to use the normal one.
CustomeButton::CustomeButton(const QString &normalImage, const QString &selectedImage, const QString &normalTitle,
                             const QString &selectedTitle, const QColor &normalColor, const QColor &selectedColor,
                             QWidget *parent)
    : pf::Control(parent),
      m_contentView(new pf::View(this)),
      m_icon(new pf::ImageView(m_contentView)),
      m_label(new pf::Label(m_contentView)),
      m_normalImage(UIImageThemes::imageWithCurrentThemeNamed(normalImage)),
      m_selectedImage(selectedImage.isNull() ? pf::Image() : UIImageThemes::imageWithCurrentThemeNamed(selectedImage)),
      m_normalText(normalTitle),
      m_selectedText(selectedTitle),
      m_normalColor(normalColor),
      m_selectedColor(selectedColor)
{
    // The button itself follows the finger, so that icon, caption and the space around them
    // make one tap.
    m_contentView->setUserInteractionEnabled(false);
    m_label->setFont(pf::Font::system(12));
    m_label->setNumberOfLines(1);
    m_label->setTextAlignment(pf::TextAlignment::Center);
    m_label->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_label->setBackgroundColor(Qt::transparent);
    showLook();
}

void CustomeButton::stateDidChange()
{
    pf::Control::stateDidChange();
    showLook();
}

// Each part falls back by itself, so a button may change only its colour when selected. Only a
// null text falls back: an empty, non-null selected title shows as an empty caption.
void CustomeButton::showLook()
{
    const bool selected = isSelected();
    m_label->setTextColor(selected && m_selectedColor.isValid() ? m_selectedColor : m_normalColor);
    m_label->setText(selected && !m_selectedText.isNull() ? m_selectedText : m_normalText);
    m_icon->setImage(selected && !m_selectedImage.isNull() ? m_selectedImage : m_normalImage);
    setNeedsLayout();
}

void CustomeButton::layoutSubviews()
{
    const QRectF area = bounds();
    const qreal captionWidth = std::max<qreal>(0, area.width() - kCaptionInsets);
    const QSizeF icon = m_icon->sizeThatFits(QSizeF());
    const QSizeF fit = m_label->sizeThatFits(QSizeF(captionWidth, 0));
    // Rounded up so that a fraction of a point doesn't cut the text, but never past the free
    // width: in a button 80 wide a fit of 41.3 gives 42, and 60 is the most.
    const QSizeF caption(std::min(std::ceil(fit.width()), captionWidth), std::ceil(fit.height()));
    const qreal height = icon.height() + kCaptionGap + caption.height();
    // With an icon 24 high and a caption 15 high the block is 24 + 10 + 15 = 49, so in a button 80
    // high it starts at 15.5.
    m_contentView->setFrame(QRectF(0, (area.height() - height) / 2, area.width(), height));
    m_icon->setFrame(QRectF(QPointF((area.width() - icon.width()) / 2, 0), icon));
    m_label->setFrame(QRectF(QPointF((area.width() - caption.width()) / 2, icon.height() + kCaptionGap), caption));
}
