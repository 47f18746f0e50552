/*
 * Judges a review before it is sent and words the refusal, where a missing rating wins over a text
 * that is too long.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewEditorRules.h"

PlacedOrderReviewEditorRules::Check PlacedOrderReviewEditorRules::check(double rate, const QString &text)
{
    // The cast drops the fraction, so 0.9 becomes 0 and is refused while 1.0 passes.
    if (qint32(rate) <= 0)
        return Check::NoRating;
    // QString counts UTF-16 units: a character outside the basic plane counts 2.
    if (text.size() > kMaxTextLength)
        return Check::TooLong;
    return Check::Accepted;
}

QString PlacedOrderReviewEditorRules::textOf(Check check)
{
    switch (check) {
    case Check::NoRating:
        return NoRatingText;
    case Check::TooLong:
        return TooLongText;
    case Check::Accepted:
        break;
    }
    return QString();
}
