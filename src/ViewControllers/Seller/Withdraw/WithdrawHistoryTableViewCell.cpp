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
    if (item == m_item)
        return;
    m_item = item;
    if (!item)
        return;
    m_textLabel->setText(item->withdrawNumber + QStringLiteral("元"));
    m_hintDetailTextLabel->setText(QStringLiteral("到银行卡") + NSStringExtensions::maskedStringForBankCard(item->bankCardNumber));
    m_detailTextLabel->setText(item->statusString());
    m_detailTextLabel->setTextColor(ThemedColorResolver::resolve(item->statusColor()));
    setNeedsLayout();
}

void WithdrawHistoryTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().marginsRemoved(kInsets);
    const qreal half = area.width() / 2;
    const auto fitted = [half](pf::Label *label) {
        const QSizeF size = label->sizeThatFits(QSizeF(half, 0));
        return QSizeF(PointRounding::up(std::min(size.width(), half)), PointRounding::up(size.height()));
    };
    const QSizeF hint = fitted(m_hintTextLabel);
    const QSizeF amount = fitted(m_textLabel);
    const QSizeF card = fitted(m_hintDetailTextLabel);
    const QSizeF status = fitted(m_detailTextLabel);
    m_hintTextLabel->setFrame(QRectF(area.topLeft(), hint));
    m_textLabel->setFrame(QRectF(QPointF(area.right() - amount.width(), area.top()), amount));
    m_hintDetailTextLabel->setFrame(QRectF(QPointF(area.left(), area.bottom() - card.height()), card));
    m_detailTextLabel->setFrame(QRectF(QPointF(area.right() - status.width(), area.bottom() - status.height()), status));
}
