/*
 * Lays out one line of two labels, a text at the left and a detail at the right, inside the cell's
 * content view. setRow() fills both labels and asks for a new layout, and layoutSubviews() then
 * measures the texts and places them.
 */
#include "ViewControllers/Payment/OrderOnlineTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(OrderOnlineTableViewCell)

namespace {

RLBAttributedLabel *amountLineLabel(pf::View *parent, const QString &colorKey)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(17));
    label->setTextColor(skinColor(colorKey));
    label->setNumberOfLines(1);
    return label;
}

} // namespace

OrderOnlineTableViewCell::OrderOnlineTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(amountLineLabel(contentView(), SkinPalette::b)),
      m_detailTextLabel(amountLineLabel(contentView(), SkinPalette::a))
{
    m_detailTextLabel->setTextAlignment(pf::TextAlignment::Right);
}

void OrderOnlineTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the labels as they were.
    if (!row)
        return;
    m_textLabel->setText(row->text);
    m_detailTextLabel->setText(row->detailText);
    // Both frames depend on the measured texts, so new texts need a new layout.
    setNeedsLayout();
}

void OrderOnlineTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF inner = contentView()->bounds().adjusted(kInset, kInset, -kInset, -kInset);
    // A content width of 320 leaves 296 inside the insets, so each label gets at most 148 and the
    // two cannot overlap. A detail 60 wide then starts at 308 - 60 = 248.
    const qreal half = inner.width() / 2;
    const QSizeF text = m_textLabel->sizeThatFits(QSizeF());
    m_textLabel->setFrame(QRectF(inner.topLeft(), QSizeF(PointRounding::up(std::min(text.width(), half)),
                                                         PointRounding::up(text.height()))));
    const QSizeF detail = m_detailTextLabel->sizeThatFits(QSizeF());
    const qreal detailWidth = PointRounding::up(std::min(detail.width(), half));
    m_detailTextLabel->setFrame(QRectF(inner.right() - detailWidth, inner.top(), detailWidth, PointRounding::up(detail.height())));
}
