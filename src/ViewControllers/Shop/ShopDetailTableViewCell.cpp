/*
 * Shows one row's text and accessory in a table cell. setRow fills the label and passes the
 * accessory number to setAccessoryType, which tells the spinner from the plain marks;
 * layoutSubviews then places the label.
 */
#include "ViewControllers/Shop/ShopDetailTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Shop/ShopDetailRules.h"

JURVAN_REGISTER_CELL_CLASS(ShopDetailTableViewCell)

namespace {

constexpr qreal kShopDetailCellFontSize = 17;
constexpr qreal kShopDetailCellTextLeft = 15;
constexpr qreal kShopDetailCellIndicatorSide = 20;

} // namespace

ShopDetailTableViewCell::ShopDetailTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier), m_textLabel(new RLBAttributedLabel(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_textLabel->setFont(pf::Font::system(kShopDetailCellFontSize));
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
}

void ShopDetailTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (!row)
        return;
    // A cell may have shown another row before, so one of the two texts is set on every call.
    if (row->attributedText)
        m_textLabel->setText(*row->attributedText);
    else
        m_textLabel->setText(row->text);
    setAccessoryType(row->accessoryType);
    setNeedsLayout();
}

void ShopDetailTableViewCell::setAccessoryType(qint64 type)
{
    if (type == ShopDetailRules::BusyAccessory) {
        pf::TableViewCell::setAccessoryType(AccessoryType::None);
        // A spinner already in place is kept, so filling the cell again does not restart it.
        if (qobject_cast<pf::ActivityIndicator *>(accessoryView()))
            return;
        auto *indicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
        indicator->setFrame(QRectF(0, 0, kShopDetailCellIndicatorSide, kShopDetailCellIndicatorSide));
        indicator->setHidesWhenStopped(true);
        indicator->startAnimating();
        setAccessoryView(indicator);
        return;
    }
    // Takes away a spinner left from an earlier row before the plain mark is set.
    setAccessoryView(nullptr);
    pf::TableViewCell::setAccessoryType(AccessoryType(type));
}

void ShopDetailTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    // The label runs from 15 to the right edge: a content width of 320 leaves it 305.
    m_textLabel->setFrame(QRectF(kShopDetailCellTextLeft, 0, bounds.width() - kShopDetailCellTextLeft, bounds.height()));
}
