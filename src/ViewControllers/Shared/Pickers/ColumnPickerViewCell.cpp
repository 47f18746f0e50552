/*
 * Draws one picker row as a single label and switches its colour and check mark together.
 */
#include "ViewControllers/Shared/Pickers/ColumnPickerViewCell.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

// Left free on both sides of the name, so a content width of 320 leaves 290 for the label.
constexpr qreal kTextInset = 15;

} // namespace

ColumnPickerViewCell::ColumnPickerViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_textLabel(new pf::Label(contentView()))
{
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
}

// Sets both states in full, so a reused cell loses an old mark when it is given false.
void ColumnPickerViewCell::setHighlight(bool highlight)
{
    m_highlight = highlight;
    m_textLabel->setTextColor(skinColor(highlight ? SkinPalette::d : SkinPalette::a));
    setAccessoryType(highlight ? AccessoryType::Checkmark : AccessoryType::None);
}

void ColumnPickerViewCell::layoutSubviews()
{
    // The base class lays out first, because the label's frame is computed from the content view's
    // bounds.
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    m_textLabel->setFrame(QRectF(kTextInset, 0, area.width() - 2 * kTextInset, area.height()));
}
