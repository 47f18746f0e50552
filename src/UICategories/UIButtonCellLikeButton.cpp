#include "UICategories/UIButtonCellLikeButton.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"

UIButtonCellLikeButton::UIButtonCellLikeButton()
    : m_topLine(new JurvanSeparator(QRectF())), m_bottomLine(new JurvanSeparator(QRectF())),
      m_label(new pf::Label)
{
    setBackgroundColor(Qt::white);
    m_label->setTag(kCellLikeLabelTag);
    m_label->setTextAlignment(pf::TextAlignment::Center);
    m_label->setBackgroundColor(Qt::transparent);
    addSubview(m_topLine);
    addSubview(m_bottomLine);
    addSubview(m_label);
}

UIButtonCellLikeButton *UIButtonCellLikeButton::cellLikeButtonWithTitle(const QString &title, const QFont &font,
                                                                        const QColor &textColor)
{
    auto *button = new UIButtonCellLikeButton;
    button->m_label->setFont(font);
    button->m_label->setTextColor(textColor);
    button->m_label->setText(title);
    return button;
}

pf::Label *UIButtonCellLikeButton::cellLikeLabel(pf::Button *button)
{
    return button ? qobject_cast<pf::Label *>(button->viewWithTag(kCellLikeLabelTag)) : nullptr;
}

void UIButtonCellLikeButton::layoutSubviews()
{
    pf::Button::layoutSubviews();
    const QRectF area = bounds();
    m_topLine->setFrame(QRectF(area.left(), area.top(), area.width(), kHairline));
    m_bottomLine->setFrame(QRectF(area.left(), area.bottom() - kHairline, area.width(), kHairline));
    QRectF labelFrame(QPointF(), m_label->sizeThatFits(area.size()).boundedTo(area.size()));
    labelFrame.moveCenter(area.center());
    m_label->setFrame(labelFrame);
}
