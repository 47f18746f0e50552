/*
 * Builds a two-button bar and splits it in half at layout time. The constructor creates the
 * subviews, colours them and wires each button to the delegate; the buttons and hairlines get
 * their frames later, in layoutSubviews, from the bounds of that moment. A tap runs the button's
 * lambda, which passes the toolbar itself to the delegate.
 */
#include "ViewControllers/PersonalDetail/Messages/MessageDetailViewToolbar.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"

namespace {

constexpr qreal kHairline = 0.5;

} // namespace

MessageDetailViewToolbar::MessageDetailViewToolbar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_contentView(new pf::View(bounds(), this)),
      m_topSeparator(new JurvanSeparator(QRectF(), this)), m_middleSeparator(new JurvanSeparator(QRectF(), this)),
      m_leftButton(makeButton(ReplyTitle)), m_rightButton(makeButton(OpenSourceTitle))
{
    setBackgroundColor(Qt::white);
    m_contentView->setBackgroundColor(Qt::transparent);
    m_contentView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    for (JurvanSeparator *separator : {m_topSeparator, m_middleSeparator})
        separator->setBackgroundColor(skinColor(SkinPalette::c));
    m_leftButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        // The delegate is looked up at the tap, so it can be set or replaced after construction;
        // with none set the tap does nothing.
        if (m_delegate)
            m_delegate->toolbarDidClickReplyButton(this);
    });
    m_rightButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (m_delegate)
            m_delegate->toolbarDidClickOpenSourceButton(this);
    });
}

pf::Button *MessageDetailViewToolbar::makeButton(const QString &title)
{
    auto *button = new pf::Button(pf::Button::Type::Custom, m_contentView);
    button->setBackgroundColor(Qt::transparent);
    button->setTitle(title);
    button->titleLabel()->setFont(pf::Font::system(18));
    button->setTitleColor(skinColor(SkinPalette::d));
    return button;
}

// Ignores the proposed size: the width comes from the application frame and the height is fixed.
QSizeF MessageDetailViewToolbar::sizeThatFits(const QSizeF &) const
{
    return {pf::Screen::main().applicationFrame().width(), kHeight};
}

void MessageDetailViewToolbar::layoutSubviews()
{
    const QRectF content = m_contentView->bounds();
    const qreal half = content.width() / 2;
    m_leftButton->setFrame(QRectF(content.left(), content.top(), half, content.height()));
    // The right button takes what the left one leaves, so the two halves always add up to the full
    // width.
    m_rightButton->setFrame(QRectF(content.left() + half, content.top(), content.width() - half, content.height()));
    m_topSeparator->setFrame(QRectF(0, 0, bounds().width(), kHairline));
    // Centred on the split: at a width of 375 the line runs from 187.25 to 187.75, around the
    // buttons' edge at 187.5.
    m_middleSeparator->setFrame(QRectF((bounds().width() - kHairline) / 2, 0, kHairline, bounds().height()));
}
