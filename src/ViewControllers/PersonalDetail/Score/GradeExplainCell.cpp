/*
 * Places and styles the bullet and the title once, when the cell is made, so that showing another
 * row changes just the text.
 */
#include "ViewControllers/PersonalDetail/Score/GradeExplainCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(GradeExplainCell)

GradeExplainCell::GradeExplainCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier),
      m_bullet(new pf::ImageView(QRectF(10, 19, 5, 5))),
      m_titleLabel(new pf::Label(QRectF(25, 13, 295, 17)))
{
    setSelectionStyle(SelectionStyle::None);
    m_bullet->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_cell")));
    m_titleLabel->setFont(pf::Font::boldSystem(14));
    m_titleLabel->setTextColor(skinColor(SkinPalette::b));
    contentView()->addSubview(m_bullet);
    contentView()->addSubview(m_titleLabel);
}

void GradeExplainCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row clears the title, so a reused cell does not keep the text of its earlier row.
    m_titleLabel->setText(row ? row->text : QString());
}
