#include "UIUtils/Text/ColoredLineText.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"

#include "Core/Model/JurvanCoupon.h"
#include "Platform/UI/Controls/Font.h"

#include "../UIUtilsTestSupport.h"

#include <QJsonObject>

namespace {

using A = AttributedText;

// One run as text and colour: "（" in b is "（:b".
QStringList described(const A &text, const QMap<QRgb, QString> &names)
{
    QStringList runs;
    for (const A::Run &run : text.runs()) {
        const QColor color = run.attributes.value(A::ForegroundColorAttribute).value<QColor>();
        runs << run.text + ":" + names.value(color.rgba(), color.name());
    }
    return runs;
}

class CountTextsTest : public ::testing::Test
{
protected:
    CountTextsTest()
    {
        JurvanSDSkinManager::sharedInstance().setUp(
            QVariantMap{{"Palette", QVariantMap{{"a", "AA0000"}, {"b", "333333"}, {"e", "EE0000"}, {"f", "00FF00"}}}});
    }

    QStringList runs(const A &text) const { return described(text, names); }

    const QMap<QRgb, QString> names{{QColor(0xAA, 0, 0).rgba(), "a"},
                                    {QColor(0x33, 0x33, 0x33).rgba(), "b"},
                                    {QColor(0xEE, 0, 0).rgba(), "e"},
                                    {QColor(0, 0xFF, 0).rgba(), "f"}};
};

struct CounterCase
{
    const char *name;
    quint64 count;
    qint64 limit;
    const char *countColor;
};

void PrintTo(const CounterCase &c, std::ostream *os)
{
    *os << c.name;
}

class CounterTest : public CountTextsTest, public ::testing::WithParamInterface<CounterCase>
{
};

TEST_P(CounterTest, ShowsTheCountInEOnlyAboveTheLimit)
{
    const QString count = QString::number(GetParam().count);
    const QString limit = QString::number(GetParam().limit);
    const QStringList counter{"（:b", count + ":" + GetParam().countColor, "/:b", limit + ":b", "）:b"};

    EXPECT_EQ(runs(JVSDUtilitiesCountTexts::attributedTextWithCount(GetParam().count, GetParam().limit)), counter);
    EXPECT_EQ(runs(JVSDUtilitiesCountTexts::attributedTextWithTitle("店铺名称", GetParam().count, GetParam().limit)),
              QStringList{"店铺名称:b"} + counter);
}

INSTANTIATE_TEST_SUITE_P(Counts, CounterTest,
                         ::testing::Values(CounterCase{"Above", 150, 140, "e"}, CounterCase{"AtTheLimit", 140, 140, "b"},
                                           CounterCase{"Empty", 0, 140, "b"},
                                           CounterCase{"HugeCount", 18446744073709551615ULL, 140, "e"},
                                           CounterCase{"NegativeLimit", 0, -1, "e"}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(CountTextsTest, HotCommentsHeader)
{
    EXPECT_EQ(runs(JVSDUtilitiesCountTexts::attributedTextWithHotCommentsCount(12)),
              QStringList({"热门评论:a", "（12）:b"}));
}

TEST_F(CountTextsTest, CouponLinesTakeTheSkinOfTheMomentAndAGivenFont)
{
    const auto coupon = JurvanCoupon::fromDictionary(QJsonObject{{"id", "1"}, {"title", "券"}});
    const auto unused = JurvanCoupon::attributedStringOfUserStatus(0);
    ASSERT_TRUE(unused);

    const A words = ColoredLineText::attributedText(*unused, pf::Font::system(17));
    EXPECT_EQ(runs(words), QStringList{"未使用:f"});
    EXPECT_EQ(pf::Font::size(words.runs().first().attributes.value(A::FontAttribute).value<QFont>()), 17);
    EXPECT_FALSE(ColoredLineText::attributedText(coupon->dateAttributedString())
                     .runs()
                     .first()
                     .attributes.contains(A::FontAttribute));

    JurvanSDSkinManager::sharedInstance().setUp(QVariantMap{{"Palette", QVariantMap{{"f", "AA0000"}}}});
    EXPECT_EQ(runs(ColoredLineText::attributedText(*unused)), QStringList{"未使用:a"});
}

} // namespace
