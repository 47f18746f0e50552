/*
 * Draws one withdrawal as two lines of text, each a left and a right label. The constructor makes
 * the four labels once with their fonts and alignments, setItem fills three of them from a
 * WithdrawHistoryItem, and layoutSubviews places all four. Label widths depend on the text, so
 * setItem has to request a new layout after changing it.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawHistoryTableViewCell.h"

#include "Core/Model/WithdrawHistoryItem.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/ThemedColorResolver.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

pf::Label *makeHistoryLabel(pf::View *parent, const QFont &font, const QColor &color, pf::TextAlignment alignment)
{
    auto *label = new pf::Label(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

} // namespace

// The style argument is ignored. The hint is set here because it reads the same for each item, so
// setItem leaves it alone.
WithdrawHistoryTableViewCell::WithdrawHistoryTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_hintTextLabel(makeHistoryLabel(contentView(), pf::Font::system(17), skinColor(SkinPalette::a), pf::TextAlignment::Left)),
      m_textLabel(makeHistoryLabel(contentView(), pf::Font::boldSystem(17), skinColor(SkinPalette::a), pf::TextAlignment::Right)),
      m_hintDetailTextLabel(makeHistoryLabel(contentView(), pf::Font::system(12), skinColor(SkinPalette::b), pf::TextAlignment::Left)),
      m_detailTextLabel(makeHistoryLabel(contentView(), pf::Font::system(12), skinColor(SkinPalette::b), pf::TextAlignment::Right))
{
    m_hintTextLabel->setText(HintText);
}

void WithdrawHistoryTableViewCell::setItem(const std::shared_ptr<WithdrawHistoryItem> &item)
{
    // Compares pointers, not contents: passing the same object again after changing its fields
    // does not redraw it.
    if (item == m_item)
        return;
    m_item = item;
    if (!item)
        return;
    m_textLabel->setText(item->withdrawNumber + QStringLiteral("元"));
    m_hintDetailTextLabel->setText(QStringLiteral("到银行卡") + NSStringExtensions::maskedStringForBankCard(item->bankCardNumber));
    m_detailTextLabel->setText(item->statusString());
    // The colour comes from the item's state, so it is set again with each new item and replaces
    // the colour given at construction.
    m_detailTextLabel->setTextColor(ThemedColorResolver::resolve(item->statusColor()));
    setNeedsLayout();
}

void WithdrawHistoryTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().marginsRemoved(kInsets);
    const auto fitted = [](pf::Label *label, qreal width) {
        const QSizeF size = label->sizeThatFits(QSizeF(width, 0));
        return QSizeF(std::min(PointRounding::up(size.width()), width), PointRounding::up(size.height()));
    };
    // The right label keeps to half the width; the left one takes what the right one leaves, so a
    // masked card number is shown whole beside a short state.
    const auto line = [&](pf::Label *left, pf::Label *right, bool top) {
        // The right label is measured first because the left width depends on it. In a 320 by 57
        // view the area is 290 by 41, so the right label gets at most 145; if it needs 45, the
        // left may use 290 - 45 - 8 = 237. An empty right label also drops the gap.
        const QSizeF rightSize = fitted(right, area.width() / 2);
        const qreal gap = rightSize.width() > 0 ? kLabelGap : 0;
        const QSizeF leftSize = fitted(left, area.width() - rightSize.width() - gap);
        const auto y = [&](const QSizeF &size) { return top ? area.top() : area.bottom() - size.height(); };
        left->setFrame(QRectF(QPointF(area.left(), y(leftSize)), leftSize));
        right->setFrame(QRectF(QPointF(area.right() - rightSize.width(), y(rightSize)), rightSize));
    };
    line(m_hintTextLabel, m_textLabel, true);
    line(m_hintDetailTextLabel, m_detailTextLabel, false);
}
