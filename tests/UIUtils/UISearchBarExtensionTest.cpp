#include "DialogTestSupport.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/UiTestSupport.h"
#include "UIUtils/UISearchBarExtension.h"

#include <gtest/gtest.h>

namespace {

struct TrimCase
{
    const char *name;
    QString text;
    qint64 maximum;
    QString kept;
    bool alerted;
};

class SearchTrimTest : public ::testing::TestWithParam<TrimCase>
{
protected:
    void TearDown() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
    }

    uitest::ImmediateAnimations immediate;
    pf::Window window;
};

TEST_P(SearchTrimTest, LongTextIsCutBetweenCharactersWithAnAlert)
{
    uitest::show(window);
    auto *field = new pf::TextField(QRectF(0, 20, 320, 44), &window);
    field->setText(GetParam().text);
    const bool cut = GetParam().maximum == UISearchBarExtension::kDefaultMaximumLength
        ? UISearchBarExtension::trimSearchTextWithAlertIfNeeded(field)
        : UISearchBarExtension::alertAndTrimToLength(field, GetParam().maximum);
    EXPECT_EQ(cut, GetParam().alerted);
    EXPECT_EQ(field->text(), GetParam().kept);
    pf::AlertView *alert = dialogtest::shown<pf::AlertView>(window);
    EXPECT_EQ(alert != nullptr, GetParam().alerted);
    if (alert) {
        EXPECT_EQ(alert->title(), QStringLiteral("输入文字超过长度限制"));
    }
}

const QString hundred = QString(QStringLiteral("搜")).repeated(100);

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchTrimTest,
    ::testing::Values(TrimCase{"AtTheMaximum", QStringLiteral("abc"), 3, QStringLiteral("abc"), false},
                      TrimCase{"OneOver", QStringLiteral("abcd"), 3, QStringLiteral("abc"), true},
                      TrimCase{"CutWouldSplitAnEmoji", QStringLiteral("ab😀"), 3, QStringLiteral("ab"), true},
                      TrimCase{"EmojiPairs", QStringLiteral("😀😀"), 3, QStringLiteral("😀"), true},
                      TrimCase{"Empty", QString(), 0, QString(), false},
                      TrimCase{"DefaultLimit", hundred + QStringLiteral("店"), UISearchBarExtension::kDefaultMaximumLength,
                               hundred, true}),
    [](const ::testing::TestParamInfo<TrimCase> &testInfo) { return std::string(testInfo.param.name); });

} // namespace
