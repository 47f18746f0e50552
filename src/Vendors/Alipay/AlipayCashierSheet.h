#pragma once

#include <QString>

#include <functional>

// The cashier's question to the person paying, as the payment platform's app asks it before it
// pays: the order's subject and amount, read from the order string, with "确认付款" and "取消".
// The answer is the status the platform gives the payment: 9000 paid, or 6001 cancelled by the
// user (also when the sheet is dismissed as cancelled). GUI thread.
class AlipayCashierSheet
{
public:
    static inline const QString Title = QStringLiteral("收银台");
    static inline const QString PayButtonTitle = QStringLiteral("确认付款");
    static inline const QString CancelButtonTitle = QStringLiteral("取消");

    AlipayCashierSheet() = delete;

    // Shows the sheet over the key window; `answer` runs once, with the chosen status.
    static void ask(const QString &orderString, std::function<void(int status)> answer);
    // "<subject>\n<total_fee>元", either line left out when the order string lacks its field.
    static QString messageFor(const QString &orderString);
};
