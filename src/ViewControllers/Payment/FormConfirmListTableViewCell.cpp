/*
 * Shows one line of the confirmation as two labels side by side, a name or title and a styled
 * amount. The row's attributed detail brings its own fonts and colours:
 * attributedDetailWithPrice() makes it for a product line, while FormConfirmSections styles the
 * totals itself. layoutSubviews() gives each label its fitting size, cut down to its column.
 */
#include "ViewControllers/Payment/FormConfirmListTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(FormConfirmListTableViewCell)

namespace {

QVariantMap listRunOf(const QString &colorKey)
{
    return {{AttributedText::FontAttribute, pf::Font::system(12)},
            {AttributedText::ForegroundColorAttribute, skinColor(colorKey)}};
}

QSizeF limitedTo(const QSizeF &size, const QSizeF &limit)
{
    return QSizeF(std::min(size.width(), limit.width()), std::min(size.height(), limit.height()));
}

} // namespace

FormConfirmListTableViewCell::FormConfirmListTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new RLBAttributedLabel(contentView()))
{
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(12));
    m_detailTextLabel->setBackgroundColor(Qt::transparent);
    m_detailTextLabel->setTextColor(QColor(249, 135, 0));
    m_detailTextLabel->setFont(pf::Font::system(12));
    // The amount may shrink when its column is too narrow, down to 0.7 of 12, which is 8.4 points.
    m_detailTextLabel->setAdjustsFontSizeToFitWidth(true);
    m_detailTextLabel->setMinimumScaleFactor(0.7);
}

AttributedText FormConfirmListTableViewCell::attributedDetailWithPrice(Money price, qint64 amount)
{
    AttributedText text(JVSDUtilities::currencyStringWithPrice(price.toDouble(), 2), listRunOf(SkinPalette::a));
    text.append(QStringLiteral("\tx%1").arg(amount), listRunOf(SkinPalette::b));
    return text;
}

void FormConfirmListTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (!row || row == m_row)
        return;
    m_row = row;
    m_textLabel->setText(row->text);
    // A row without a detail clears the label, so a reused cell doesn't keep the amount of its
    // last row.
    m_detailTextLabel->setAttributedText(row->attributedDetailText.value_or(AttributedText()));
    setNeedsLayout();
}

void FormConfirmListTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().adjusted(13, 8, -13, -8);
    // With a content of 320 by 32 the area is 294 by 16 at (13, 8); the text gets 200 and the
    // detail the 94 left from x 213. An area narrower than 200 goes to the text entirely, leaving
    // the detail no width.
    const QRectF slice(area.topLeft(), QSizeF(std::min(kTextColumnWidth, area.width()), area.height()));
    const QRectF rest(QPointF(slice.right(), area.top()), QSizeF(area.width() - slice.width(), area.height()));
    m_textLabel->setFrame(QRectF(slice.topLeft(), limitedTo(m_textLabel->sizeThatFits(QSizeF()), slice.size())));
    m_detailTextLabel->setFrame(
        QRectF(rest.topLeft(), limitedTo(m_detailTextLabel->sizeThatFits(QSizeF()), rest.size())));
}
