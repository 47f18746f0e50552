/*
 * Builds the items that bank-card rows show. The overload with a colour wraps its text and passes
 * it to the other one, so both set the same three fields and leave the keyboard and accessory at
 * their defaults.
 */
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellItem.h"

std::shared_ptr<BankCardTableViewCellItem> BankCardTableViewCellItem::itemWithText(
    const QString &text, const std::optional<AttributedText> &detail, const QString &placeholder)
{
    auto item = std::make_shared<BankCardTableViewCellItem>();
    item->text = text;
    item->attributedDetailText = detail;
    item->placeholder = placeholder;
    return item;
}

std::shared_ptr<BankCardTableViewCellItem> BankCardTableViewCellItem::itemWithText(const QString &text,
                                                                                   const QString &detailText,
                                                                                   const QColor &detailColor,
                                                                                   const QString &placeholder)
{
    std::optional<AttributedText> detail;
    // An empty text that is not null, with a valid colour, still counts as a value.
    if (!detailText.isNull() && detailColor.isValid())
        detail = AttributedText(detailText, {{AttributedText::ForegroundColorAttribute, detailColor}});
    return itemWithText(text, detail, placeholder);
}
