/*
 * Decides whether a filled-in card form may be sent and, if not, which message the seller sees.
 * check() runs the tests one at a time and returns the first failure, which textFor() turns into
 * text. Nothing is stored between calls.
 */
#include "ViewControllers/Seller/Withdraw/BankCardBindingChecks.h"

#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/Digest.h"

#include <algorithm>

bool BankCardBindingChecks::isValidInputCode(const QString &code, const QString &verify)
{
    if (verify.isEmpty() || code.isNull())
        return false;
    // For the code 1234 the hash is taken of 12341234; the comparison is case-sensitive.
    return pf::Digest::md5Hex(code + code) == verify;
}

bool BankCardBindingChecks::isPlainCardNumber(const QString &account)
{
    // all_of is true for an empty range, hence the separate test. The explicit bounds also refuse
    // digits of other scripts, which QChar::isDigit would accept.
    return !account.isEmpty()
        && std::all_of(account.begin(), account.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

BankCardBindingChecks::Problem BankCardBindingChecks::check(const QString &name, const QString &inputCode,
                                                            const QString &verify, const QString &account)
{
    if (JVSDUtilities::isEmptyString(name))
        return Problem::EmptyName;
    if (!isValidInputCode(inputCode, verify))
        return Problem::WrongCode;
    // Tested before the digits, which an empty number would fail too, so that it gets its own
    // message.
    if (account.isEmpty())
        return Problem::EmptyAccount;
    if (!isPlainCardNumber(account))
        return Problem::MalformedAccount;
    return Problem::None;
}

QString BankCardBindingChecks::textFor(Problem problem)
{
    switch (problem) {
    case Problem::EmptyName:
        return EmptyNameText;
    case Problem::WrongCode:
        return WrongCodeText;
    case Problem::EmptyAccount:
        return EmptyAccountText;
    case Problem::MalformedAccount:
        return MalformedAccountText;
    case Problem::None:
        break;
    }
    return QString();
}
