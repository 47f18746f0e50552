#include "UICommon/Sheets/JurvanPSETexFieldView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextField.h"

JurvanPSETexFieldView::JurvanPSETexFieldView(QWidget *parent)
    : JurvanPickerSelectionEmbeddedView(parent), m_textField(new pf::TextField(this))
{
    m_textField->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    m_textField->setTextAlignment(pf::TextAlignment::Right);
    m_textField->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Right);
    m_textField->setContentVerticalAlignment(pf::Control::VerticalAlignment::Center);
    m_textField->setFont(pf::Font::system(17));
}

void JurvanPSETexFieldView::layoutSubviews()
{
    JurvanPickerSelectionEmbeddedView::layoutSubviews();
    if (m_textField->text().isEmpty()) {
        place(m_textField, QRectF());
        return;
    }
    const QRectF content = contentFrame();
    const qreal width = content.width() / 2;
    place(m_textField, QRectF(content.right() - width, 0, width, bounds().height()));
}
