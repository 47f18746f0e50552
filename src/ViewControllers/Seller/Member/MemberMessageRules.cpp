/*
 * Judges a message and picks the alert for a refused one, checking length before blankness: 43
 * spaces are TooLong, 42 spaces are Blank.
 */
#include "ViewControllers/Seller/Member/MemberMessageRules.h"

MemberMessageRules::Verdict MemberMessageRules::verdict(const QString &text)
{
    if (text.size() > kLimit)
        return Verdict::TooLong;
    return text.trimmed().isEmpty() ? Verdict::Blank : Verdict::Send;
}

QString MemberMessageRules::refusalText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::TooLong:
        return TooLongText;
    case Verdict::Blank:
        return BlankText;
    case Verdict::Send:
        break;
    }
    return {};
}
