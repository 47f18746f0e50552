#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Window.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Sheets/JurvanPSCountView.h"
#include "UICommon/Sheets/JurvanPSETexFieldView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Sheets/SheetTestSupport.h"
#include "UIUtils/DialogTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

#include <limits>

using Verdict = JurvanPSCountView::Verdict;

TEST(JurvanPSCountViewFilter, BuildsTheRealResultDigitsOnlyWithinTheMaximum)
{
    const struct {
        const char *current;
        pf::TextChange change;
        quint64 maxCount;
        Verdict verdict;
    } cases[] = {
        {"5", {1, 0, "1"}, 50, Verdict::OverTheLimit},   // 51
        {"5", {1, 0, "0"}, 50, Verdict::Accepted},       // 50
        {"1", {0, 0, "9"}, 50, Verdict::OverTheLimit},   // typed in front: 91, not 19
        {"12", {0, 2, "50"}, 50, Verdict::Accepted},     // a selection replaced: 50, not 1250
        {"999999", {6, 0, "1"}, 999999, Verdict::OverTheLimit}, // a seventh digit
        {"100", {0, 0, "0"}, 999999, Verdict::Accepted}, // 0100: four digits, value 100
        {"12", {2, 0, "a"}, 999999, Verdict::NotADigit},
        {"12", {2, 0, "３"}, 999999, Verdict::NotADigit}, // a full-width digit
        {"12", {1, 1, ""}, 0, Verdict::Accepted},        // one character removed: always
        {"12", {0, 2, ""}, 50, Verdict::Accepted},       // empty: count 0
        {"", {0, 0, "0"}, 50, Verdict::Accepted},
        {"18446744073709551615", {20, 0, "0"}, std::numeric_limits<quint64>::max(), Verdict::OverTheLimit},
        {"1844674407370955161", {19, 0, "6"}, std::numeric_limits<quint64>::max(), Verdict::OverTheLimit},
        {"1844674407370955161", {19, 0, "5"}, std::numeric_limits<quint64>::max(), Verdict::Accepted},
        {"12", {9, 4, "3"}, 999, Verdict::Accepted},     // a range past the end appends
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JurvanPSCountView::judgeChange(QString::fromUtf8(c.current), c.change, c.maxCount), c.verdict)
            << c.current << " + " << c.change.replacement.toStdString() << " at " << c.change.location;
    }
}

namespace {

class PSCountViewTest : public ShippedResourcesTest
{
protected:
    PSCountViewTest()
    {
        sheet = new JurvanPSCountView(QRectF(0, 0, 320, 0), &window);
        sheet->setDelegate(&recorder);
    }

    pf::Window window;
    SheetRecorder recorder;
    JurvanPSCountView *sheet;
};

} // namespace

TEST_F(PSCountViewTest, TheSwitchShowsAndHidesTheNumber)
{
    EXPECT_EQ(sheet->headerView()->textLabel()->text(), "发放数量");
    EXPECT_EQ(sheet->maxCount(), 999999u);
    sheet->setCount(100, 500, false, false);
    ASSERT_EQ(sheet->embeddedViews().size(), 2);
    EXPECT_EQ(sheet->switcherEmbeddedView()->textLabel()->text(), "不限数量");
    EXPECT_EQ(sheet->textFieldEmbeddedView()->textLabel()->text(), "数量");
    EXPECT_FALSE(sheet->isSwitcherOn());
    EXPECT_EQ(sheet->count(), 100u);
    EXPECT_EQ(sheet->maxCount(), 500u);
    EXPECT_EQ(sheet->textFieldEmbeddedView()->textField()->keyboardType(), pf::KeyboardType::NumberPad);

    flip(sheet->switcherEmbeddedView()->switcher(), true);
    uitest::settle();
    EXPECT_EQ(sheet->embeddedViews().size(), 1);
    EXPECT_EQ(sheet->frame().height(), 21 + std::ceil(pf::Font::lineHeight(pf::Font::boldSystem(14))) + 45);
    flip(sheet->switcherEmbeddedView()->switcher(), false);
    uitest::settle();
    ASSERT_EQ(sheet->embeddedViews().size(), 2);
    EXPECT_EQ(sheet->embeddedViews().at(1), sheet->textFieldEmbeddedView());
    EXPECT_EQ(sheet->count(), 1u) << "switched off: 1, not the earlier number";
    EXPECT_FALSE(recorder.events.contains("begin"));

    sheet->setCount(7, 20, true, true);
    uitest::settle();
    EXPECT_TRUE(sheet->isSwitcherOn());
    EXPECT_EQ(sheet->maxCount(), 500u) << "unlimited keeps the earlier maximum";
}

TEST_F(PSCountViewTest, EditingTheNumberIsPickingAndALimitRefusalAlerts)
{
    uitest::show(window);
    sheet->setCount(5, 50, false, false);
    pf::TextField *field = sheet->textFieldEmbeddedView()->textField();
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(recorder.events, QStringList({"size", "begin"}));

    EXPECT_TRUE(sheet->textFieldShouldChangeCharacters(field, {1, 0, "0"}));
    EXPECT_FALSE(sheet->textFieldShouldChangeCharacters(field, {1, 0, "x"}));
    EXPECT_EQ(dialogtest::shown<pf::AlertView>(window), nullptr) << "a letter is simply not taken";
    EXPECT_FALSE(sheet->textFieldShouldChangeCharacters(field, {0, 0, "9"}));
    pf::AlertView *alert = dialogtest::shown<pf::AlertView>(window);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "超过限制");
    EXPECT_EQ(dialogtest::buttonTitles(alert), QStringList({"确定"}));
    pf::OverlayDialog::dismissAllAsCancelled();

    sheet->resignPicker();
    EXPECT_EQ(recorder.count("end"), 1);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(sheet->embeddedViews().size(), 2) << "the number row stays";
}
