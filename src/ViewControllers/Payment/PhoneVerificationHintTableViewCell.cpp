/*
 * Shows the row's text in one label, placed at the left margin and centred vertically, with the
 * separator hidden.
 */
#include "ViewControllers/Payment/PhoneVerificationHintTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <algorithm>
#include <cmath>

JURVAN_REGISTER_CELL_CLASS(PhoneVerificationHintTableViewCell)

PhoneVerificationHintTableViewCell::PhoneVerificationHintTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier), m_textLabel(new pf::Label(contentView()))
{
    separator()->setHidden(true);
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(12));
}

void PhoneVerificationHintTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A missing row clears the label, so a reused cell keeps no old hint.
    m_textLabel->setText(row ? row->text : QString());
    setNeedsLayout();
}

void PhoneVerificationHintTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const QSizeF fitted = m_textLabel->sizeThatFits(QSizeF());
    // The label is at most as wide as the space between the margins: 290 in a content view 320
    // wide.
    const qreal width = std::min(std::ceil(fitted.width()), area.width() - 2 * kMargin);
    const qreal height = std::ceil(fitted.height());
    // Rounding puts the label on a whole point: text 15 high in a height of 32 gives 8.5, so y is
    // 9.
    m_textLabel->setFrame(QRectF(kMargin, std::round((area.height() - height) / 2), width, height));
}
