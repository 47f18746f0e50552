#include "UICommon/Sheets/JVSDDropDownSheetCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

JVSDDropDownSheetCell::JVSDDropDownSheetCell(int, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_titleLabel(new pf::Label(contentView()))
{
    setBackgroundColor(QColor());
    contentView()->setBackgroundColor(QColor());
    setSelectionStyle(SelectionStyle::None);
    m_titleLabel->setFrame(contentView()->bounds().adjusted(10, 2, -10, -2));
    m_titleLabel->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    m_titleLabel->setFont(pf::Font::boldSystem(17));
    m_titleLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
}

void JVSDDropDownSheetCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QSizeF size = NSStringMySizeWithFont::mySizeWithFont(m_titleLabel->text(), m_titleLabel->font());
    const QPointF center = convertPointTo(bounds().center(), contentView());
    const QRectF frame(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());
    if (m_titleLabel->frame() != frame)
        m_titleLabel->setFrame(frame);
}

void JVSDDropDownSheetCell::setSelected(bool selected, bool animated)
{
    setAccessoryType(selected ? AccessoryType::Checkmark : AccessoryType::None);
    m_titleLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(
        selected ? SkinPalette::d : SkinPalette::b));
    pf::TableViewCell::setSelected(selected, animated);
}
