#pragma once

#include "Platform/UI/Controls/TextInputTraits.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

// One row of a bank-card form: its label, the value its field shows, the keyboard and
// placeholder of that field, and the cell's accessory (AccessoryCodeChecker marks the row whose
// accessory is the "获取验证码" button).
class BankCardTableViewCellItem
{
public:
    static constexpr qint64 AccessoryCodeChecker = 106;

    QString text;
    std::optional<AttributedText> attributedDetailText;
    pf::KeyboardType keyboardType = pf::KeyboardType::Default;
    // Null: the cell's own "(必填)".
    QString placeholder;
    qint64 accessoryType = 0;

    static std::shared_ptr<BankCardTableViewCellItem> itemWithText(const QString &text,
                                                                   const std::optional<AttributedText> &detail,
                                                                   const QString &placeholder);
    // The value in the colour; no value unless both are given.
    static std::shared_ptr<BankCardTableViewCellItem> itemWithText(const QString &text, const QString &detailText,
                                                                   const QColor &detailColor,
                                                                   const QString &placeholder);
};
