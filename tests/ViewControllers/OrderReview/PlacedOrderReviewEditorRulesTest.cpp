/*
 * Runs a table of star ratings and review texts through Rules::check, then compares the message
 * that textOf gives for the verdicts; no screen or server takes part.
 */
#include "ViewControllers/OrderReview/PlacedOrderReviewEditorRules.h"

#include <gtest/gtest.h>

namespace {

using Rules = PlacedOrderReviewEditorRules;
using Check = PlacedOrderReviewEditorRules::Check;

// The stars are asked for first; the text is counted in UTF-16 units, untrimmed.
TEST(PlacedOrderReviewEditorRules, StarsComeBeforeTheTextLimit)
{
    // One visible character but two UTF-16 units, a surrogate pair: 99 characters plus the emoji
    // make 101 units and are refused, while 98 plus the emoji make exactly 100 and pass.
    const QString emoji = QStringLiteral("\U0001F600");
    struct Case
    {
        const char *name;
        double rate;
        QString text;
        Check check;
    };
    const QList<Case> cases{
        {"no stars, long text", 0, QString(101, u'评'), Check::NoRating},
        {"no stars, short text", 0, QStringLiteral("好"), Check::NoRating},
        {"below one star", 0.9, QString(), Check::NoRating},
        {"no text at all", 1, QString(), Check::Accepted},
        {"empty text", 5, QStringLiteral(""), Check::Accepted},
        {"exactly 100", 3, QString(100, u'评'), Check::Accepted},
        {"101", 3, QString(101, u'评'), Check::TooLong},
        {"99 and an emoji", 3, QString(99, u'评') + emoji, Check::TooLong},
        {"98 and an emoji", 3, QString(98, u'评') + emoji, Check::Accepted},
        {"spaces count", 4, QString(101, u' '), Check::TooLong},
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, since the rows share one EXPECT line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::check(c.rate, c.text), c.check);
    }
    EXPECT_EQ(Rules::textOf(Check::NoRating), QStringLiteral("请给商品打分"));
    EXPECT_EQ(Rules::textOf(Check::TooLong), QStringLiteral("超过字数限制"));
    // A null QString is required here; an empty but non-null one would fail.
    EXPECT_TRUE(Rules::textOf(Check::Accepted).isNull());
}

} // namespace
