/*
 * Sets the look of the cell once, when it is made, so that showing another row changes just the
 * title's text.
 */
#include "ViewControllers/PersonalDetail/Score/GradeViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(GradeViewCell)

GradeViewCell::GradeViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_titleLabel(new pf::Label(QRectF(15, 13, 240, 18)))
{
    setSelectionStyle(SelectionStyle::None);
    setAccessoryType(AccessoryType::DisclosureIndicator);
    m_titleLabel->setFont(pf::Font::system(15));
    m_titleLabel->setTextColor(skinColor(SkinPalette::a));
    contentView()->addSubview(m_titleLabel);
}

void GradeViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row empties the title, so nothing of an earlier row stays in a reused cell.
    m_titleLabel->setText(row ? row->text : QString());
}
