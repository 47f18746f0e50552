#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/Controls/NumberSelectKeystroke.h"
#include "UICommon/Controls/NumberSelectView.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"

#include "UICommon/UICommonTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberSelectKeystrokeTest, TurnsRedOnlyWhileTheTypedNumberPassesTheMaximum)
{
    struct Case
    {
        const char *name;
        QString current;
        pf::TextChange change;
        qint64 max;
        QString text;
        qint64 value;
        bool within;
    };
    const Case cases[] = {
        {"third digit over 99", "12", {2, 0, "3"}, 99, "123", 123, false},
        {"deleting it again", "123", {2, 1, ""}, 99, "12", 12, true},
        {"replacing the whole text", "5", {0, 1, "7"}, 10, "7", 7, true},
        {"over the maximum", "1", {1, 0, "1"}, 10, "11", 11, false},
        {"non-digits read as their leading number", "4", {1, 0, "x"}, 10, "4x", 4, true},
        {"letters only read 0", "", {0, 0, "abc"}, 10, "abc", 0, false},
        {"a range past the end is clamped", "4", {5, 3, "2"}, 99, "42", 42, true},
    };
    for (const Case &c : cases) {
        const NumberSelectKeystroke keystroke = NumberSelectKeystroke::evaluate(c.current, c.change, c.max);
        EXPECT_EQ(keystroke.text, c.text) << c.name;
        EXPECT_EQ(keystroke.value, c.value) << c.name;
        EXPECT_EQ(keystroke.withinMaximum, c.within) << c.name;
    }
    EXPECT_EQ(NumberSelectKeystroke::intValue(QStringLiteral("99999999999")), std::numeric_limits<qint32>::max());
    EXPECT_EQ(NumberSelectKeystroke::longLongValue(QStringLiteral(" -12ab")), -12);
}

class Owner : public NumberSelectViewDelegate
{
public:
    void numberSelectViewDidChange(NumberSelectView *) override { ++changes; }
    void numberSelectViewWillChangeToValue(NumberSelectView *, qint64 value) override { values.append(value); }
    int changes = 0;
    QList<qint64> values;
};

TEST(NumberSelectViewTest, ButtonsStepWithinTheBoundsAndAlwaysTellTheDelegate)
{
    NumberSelectView stepper;
    Owner owner;
    stepper.setDelegate(&owner);
    EXPECT_EQ(stepper.frame(), QRectF(0, 0, 120, 35));
    EXPECT_EQ(stepper.value(), 0);
    stepper.setMinValue(1);
    EXPECT_EQ(stepper.textField()->text(), QStringLiteral("1"));
    stepper.minusButtonTapped();
    EXPECT_EQ(stepper.value(), 1);
    EXPECT_EQ(owner.changes, 1);
    stepper.setValue(5);
    stepper.setMaxValue(3);
    EXPECT_EQ(stepper.value(), 3);
    stepper.plusButtonTapped();
    EXPECT_EQ(stepper.value(), 3);
    stepper.setValue(0);
    EXPECT_EQ(stepper.value(), 3);
    stepper.textField()->setText(QString());
    EXPECT_EQ(stepper.value(), 0);
    stepper.layoutIfNeeded();
    EXPECT_EQ(stepper.plusButton()->frame(), QRectF(85, 0, 35, 35));

    stepper.setMaxValue(99);
    stepper.textField()->setText(QStringLiteral("12"));
    auto *asFieldDelegate = static_cast<pf::TextFieldDelegate *>(stepper.textField()->delegate());
    EXPECT_TRUE(asFieldDelegate->textFieldShouldChangeCharacters(stepper.textField(), {2, 0, "3"}));
    EXPECT_EQ(stepper.textField()->textColor(), NumberSelectView::exceedingTextColor());
    EXPECT_EQ(owner.values, QList<qint64>({123}));
}

TEST(JurvanStarRatingTest, FitsFiveStarsWithTheirGapsAndKeepsTheRatingAsAFloat)
{
    uicommontest::useShippedResources();
    JurvanStarRating stars;
    const QSizeF star = stars.starHighlightedImage().size();
    ASSERT_EQ(star, QSizeF(15, 15));
    EXPECT_EQ(stars.bounds().size(), QSizeF(95, 15));
    stars.setMedialMargin(10);
    EXPECT_EQ(stars.bounds().size(), QSizeF(115, 15));
    stars.setMaxRating(1);
    EXPECT_EQ(stars.sizeThatFits({}), QSizeF(15, 15));
    stars.setRate(3.7);
    EXPECT_DOUBLE_EQ(stars.rate(), double(3.7f));

    JurvanStarRating framed(QRectF(0, 0, 200, 30));
    EXPECT_EQ(framed.bounds().size(), QSizeF(200, 30));
    EXPECT_TRUE(framed.isEditable());
    EXPECT_EQ(framed.ratingAtX(22), 2.0f); // in the second star: whole stars
}

} // namespace
