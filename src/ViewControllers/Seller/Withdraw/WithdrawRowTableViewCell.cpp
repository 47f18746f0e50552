/*
 * Fills a settings cell from a JurvanRow: two single-line labels, the accessory and the separator.
 * The constructor only creates the labels, at the sizes a subclass passes in; setRow fills them
 * and requests a layout, which subclasses carry out.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawRowTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"

namespace {

RLBAttributedLabel *makeWithdrawRowLabel(pf::View *parent, qreal size, const QString &colorKey)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(size));
    label->setTextColor(skinColor(colorKey));
    label->setNumberOfLines(1);
    return label;
}

// Attributed text wins whenever it is present, even if the plain text is filled too.
void showWithdrawRowText(RLBAttributedLabel *label, const std::optional<AttributedText> &attributed, const QString &plain)
{
    if (attributed)
        label->setAttributedText(*attributed);
    else
        label->setText(plain);
}

} // namespace

WithdrawRowTableViewCell::WithdrawRowTableViewCell(const QString &reuseIdentifier, qreal titleSize, qreal detailSize)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(makeWithdrawRowLabel(contentView(), titleSize, SkinPalette::a)),
      m_detailTextLabel(makeWithdrawRowLabel(contentView(), detailSize, SkinPalette::b))
{
}

void WithdrawRowTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (row == m_row)
        return;
    m_row = row;
    if (!row)
        return;
    showWithdrawRowText(m_textLabel, row->attributedText, row->text);
    showWithdrawRowText(m_detailTextLabel, row->attributedDetailText, row->detailText);
    // The row holds its accessory as a plain integer. Only the two values tested here are cast to
    // the enum; any other number shows no accessory.
    const bool platformKind = row->accessoryType == qint64(AccessoryType::DisclosureIndicator)
        || row->accessoryType == qint64(AccessoryType::Checkmark);
    setAccessoryType(platformKind ? AccessoryType(row->accessoryType) : AccessoryType::None);
    separator()->setHidden(row->separatorHidden);
    setNeedsLayout();
}
