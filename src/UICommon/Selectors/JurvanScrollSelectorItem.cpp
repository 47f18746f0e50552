#include "UICommon/Selectors/JurvanScrollSelectorItem.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

JurvanScrollSelectorItem::JurvanScrollSelectorItem(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_textLabel(new pf::Label(bounds(), this))
{
    setBackgroundColor(Qt::transparent);
    m_textLabel->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setFont(pf::Font::boldSystem(17));
}
