#include "UICommon/Sheets/JurvanPSEButtonView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

JurvanPSEButtonView::JurvanPSEButtonView(QWidget *parent)
    : JurvanPickerSelectionEmbeddedView(parent), m_button(new pf::Button(this))
{
    m_button->titleLabel()->setFont(pf::Font::system(17));
    m_button->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Right);
    m_button->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
}

void JurvanPSEButtonView::layoutSubviews()
{
    JurvanPickerSelectionEmbeddedView::layoutSubviews();
    const QString title = m_button->title(pf::Button::Normal);
    if (title.isEmpty()) {
        place(m_button, QRectF());
        return;
    }
    const qreal width = std::max(textWidth(title, m_button->titleLabel()->font()), kMinimumButtonWidth);
    place(m_button, QRectF(contentFrame().right() - width, 0, width, bounds().height()));
}
