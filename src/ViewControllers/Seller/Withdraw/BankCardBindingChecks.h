#pragma once

#include <QString>

// The checks of the bank-card form before "account/set", in the order the seller is told of
// them: holder's name, SMS code, card number. The code is right when the MD5 of the code written
// twice equals the server's "verify". A card number is saved only as plain digits, so that a
// masked number ("6222********1234") never becomes the payout account.
class BankCardBindingChecks
{
public:
    enum class Problem { None, EmptyName, WrongCode, EmptyAccount, MalformedAccount };

    static inline const QString EmptyNameText = QStringLiteral("请输入开户人姓名");
    static inline const QString WrongCodeText = QStringLiteral("请输入正确验证码");
    static inline const QString EmptyAccountText = QStringLiteral("请输入储蓄卡卡号");
    static inline const QString MalformedAccountText = QStringLiteral("请输入正确的储蓄卡卡号");

    BankCardBindingChecks() = delete;

    static bool isValidInputCode(const QString &code, const QString &verify);
    // Only ASCII digits, at least one.
    static bool isPlainCardNumber(const QString &account);
    static Problem check(const QString &name, const QString &inputCode, const QString &verify, const QString &account);
    // Empty for None.
    static QString textFor(Problem problem);
};
