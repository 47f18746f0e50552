/*
 * Shows a selectable way as a check mark with a title and an optional detail, and computes the
 * height such a row needs. A detail is plain or attributed text: detailOf picks it from the row
 * and showDetail hands it to a label, for the visible cell and for measuring alike. Measuring uses
 * its own pair of labels. Fonts, insets and the gap come from shared constants, so the measured
 * height and layoutSubviews have to be changed together.
 */
#include "ViewControllers/Payment/PaymentCheckedTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <algorithm>
#include <cmath>

JURVAN_REGISTER_CELL_CLASS(PaymentCheckedTableViewCell)

namespace {

constexpr qreal kTitleFontSize = 17;
constexpr qreal kDetailFontSize = 12;

// Rounds up to whole units, as a frame a fraction too small could cut or wrap the text: 80.2 by
// 14.3 becomes 81 by 15.
QSizeF ceiled(const QSizeF &size)
{
    return QSizeF(std::ceil(size.width()), std::ceil(size.height()));
}

bool isEmptyDetail(const PaymentCheckedTableViewCell::DetailContent &detail)
{
    if (const auto *plain = std::get_if<QString>(&detail))
        return plain->isEmpty();
    // Reached only when the variant holds no QString, which leaves AttributedText as the one other
    // alternative.
    return std::get<AttributedText>(detail).string().isEmpty();
}

} // namespace

PaymentCheckedTableViewCell::PaymentCheckedTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new RLBAttributedLabel(contentView())),
      m_imageView(new pf::ImageView(imageForSelected(false), contentView()))
{
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(kTitleFontSize));
    m_textLabel->setAdjustsFontSizeToFitWidth(true);
    m_textLabel->setMinimumScaleFactor(0.7);
    m_detailTextLabel->setBackgroundColor(Qt::transparent);
    m_detailTextLabel->setTextColor(skinColor(SkinPalette::b));
    m_detailTextLabel->setFont(pf::Font::system(kDetailFontSize));
    // 0 leaves the number of lines open so that a long detail wraps. The measuring label is set
    // the same way, or its height would not match.
    m_detailTextLabel->setNumberOfLines(0);
    m_imageView->setClipsToBounds(true);
    separator()->setHidden(true);
}

pf::Image PaymentCheckedTableViewCell::imageForSelected(bool selected)
{
    return UIImageThemes::imageWithCurrentThemeNamed(selected ? QStringLiteral("checkmark_check")
                                                              : QStringLiteral("checkmark_uncheck"));
}

PaymentCheckedTableViewCell::DetailContent PaymentCheckedTableViewCell::detailOf(const JurvanRow &row)
{
    // Attributed text wins when the row has both kinds.
    if (row.attributedDetailText)
        return *row.attributedDetailText;
    return row.detailText;
}

void PaymentCheckedTableViewCell::showDetail(RLBAttributedLabel *label, const DetailContent &detail)
{
    if (const auto *plain = std::get_if<QString>(&detail))
        label->setText(*plain);
    else
        label->setAttributedText(std::get<AttributedText>(detail));
}

qreal PaymentCheckedTableViewCell::heightForRow(const JurvanRow &row, qreal width)
{
    return heightForText(row.text, detailOf(row), width);
}

qreal PaymentCheckedTableViewCell::heightForText(const QString &text, const DetailContent &detail, qreal width)
{
    // One measuring pair for every call: the rows are measured on the GUI thread only.
    static auto *const title = [] {
        auto *label = new pf::Label;
        label->setFont(pf::Font::system(kTitleFontSize));
        return label;
    }();
    static auto *const detailLabel = [] {
        auto *label = new RLBAttributedLabel;
        label->setFont(pf::Font::system(kDetailFontSize));
        label->setNumberOfLines(0);
        return label;
    }();
    title->setText(text);
    // An empty title counts as 0, so a row with a detail alone gets no blank line above it.
    const qreal titleHeight = text.isEmpty() ? 0 : std::ceil(title->sizeThatFits(QSizeF()).height());
    qreal detailHeight = 0;
    if (!isEmptyDetail(detail)) {
        showDetail(detailLabel, detail);
        // The detail wraps in the width right of the check mark: a table width of 320 leaves 320 −
        // 45 = 275.
        detailHeight = std::ceil(detailLabel->sizeThatFits(QSizeF(width - kTextLeft, 0)).height());
    }
    // The gap counts only between two texts. A title of 21 and a detail of 15 give 24 + 21 + 15 +
    // 5 = 65; the title alone gives 45, which is raised to the minimum of 47.
    qreal height = 2 * kVerticalInset + titleHeight + detailHeight;
    if (titleHeight > 0 && detailHeight > 0)
        height += kTitleDetailGap;
    return std::max(kMinimumHeight, height);
}

void PaymentCheckedTableViewCell::setSelected(bool selected, bool animated)
{
    JurvanSeparatorTableViewCell::setSelected(selected, animated);
    m_imageView->setImage(imageForSelected(selected));
}

void PaymentCheckedTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the cell's content as it was.
    if (!row)
        return;
    m_textLabel->setText(row->text);
    // A row without a valid colour gets the skin's, which also undoes the colour a reused cell has
    // from its previous row.
    m_textLabel->setTextColor(row->textColor.isValid() ? row->textColor : skinColor(SkinPalette::a));
    showDetail(m_detailTextLabel, detailOf(*row));
    setNeedsLayout();
}

void PaymentCheckedTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    m_imageView->setFrame(kCheckMarkFrame);
    // No margin is taken at the right, which matches the width heightForText measures with.
    const QRectF area = contentView()->bounds().adjusted(kTextLeft, kVerticalInset, 0, -kVerticalInset);
    QSizeF title = ceiled(m_textLabel->sizeThatFits(QSizeF()));
    // A title wider than the area is cut to its width, and the label then shrinks the font to fit.
    title.setWidth(std::min(title.width(), area.width()));
    m_textLabel->setFrame(QRectF(area.topLeft(), title));
    const QSizeF fitted = ceiled(m_detailTextLabel->sizeThatFits(QSizeF(area.width(), 0)));
    const QSizeF detail(std::min(fitted.width(), area.width()), std::min(fitted.height(), area.height()));
    // Follows heightForText: below a title 21 high the detail starts at 12 + 21 + 5 = 38, and
    // without a title it moves up to 12.
    const qreal detailTop = m_textLabel->text().isEmpty() ? area.top() : area.top() + title.height() + kTitleDetailGap;
    m_detailTextLabel->setFrame(QRectF(QPointF(area.left(), detailTop), detail));
}
