#include "UIUtils/Text/NSAttributedStringExtensions.h"

#include "Platform/UI/Controls/Font.h"

#include "../UIUtilsTestSupport.h"

#include <QFont>

namespace {

using A = AttributedText;

class NSAttributedStringExtensionsTest : public ::testing::Test
{
protected:
    NSAttributedStringExtensionsTest()
    {
        JurvanSDSkinManager::sharedInstance().setUp(QVariantMap{{"Palette", QVariantMap{{"b", "333333"}, {"c", "999999"}}}});
    }

    static QColor colorOf(const A::Run &run) { return run.attributes.value(A::ForegroundColorAttribute).value<QColor>(); }
    static qreal fontSizeOf(const A::Run &run) { return pf::Font::size(run.attributes.value(A::FontAttribute).value<QFont>()); }
    static int strikeOf(const A::Run &run) { return run.attributes.value(A::StrikethroughStyleAttribute).toInt(); }

    const QString yuan = QString::fromUtf8("￥");
    const QColor b = QColor(0x33, 0x33, 0x33);
    const QColor c = QColor(0x99, 0x99, 0x99);
    const QColor orange = NSAttributedStringExtensions::HousePriceColor;
};

TEST_F(NSAttributedStringExtensionsTest, PriceWithAStruckListPriceOnlyBelowIt)
{
    const A text = NSAttributedStringExtensions::attributedStringWithPrice(12.5, 20);
    EXPECT_EQ(text.string(), yuan + "12.50  " + yuan + "20.00");
    ASSERT_EQ(text.runs().size(), 4);
    EXPECT_EQ(fontSizeOf(text.runs().at(0)), 11);
    EXPECT_EQ(fontSizeOf(text.runs().at(1)), 17);
    EXPECT_TRUE(text.runs().at(1).attributes.value(A::FontAttribute).value<QFont>().bold());
    EXPECT_EQ(colorOf(text.runs().at(0)), orange);
    EXPECT_EQ(colorOf(text.runs().at(1)), orange);
    EXPECT_EQ(strikeOf(text.runs().at(1)), 0);
    EXPECT_EQ(strikeOf(text.runs().at(3)), 1);
    EXPECT_EQ(colorOf(text.runs().at(3)), c);
    EXPECT_EQ(text.runs().at(3).attributes.value(A::StrikethroughColorAttribute).value<QColor>(), c);

    EXPECT_EQ(NSAttributedStringExtensions::attributedStringWithPrice(20, 20).string(), yuan + "20.00");
    EXPECT_EQ(NSAttributedStringExtensions::attributedStringWithPrice(25, 20).string(), yuan + "25.00");
}

TEST_F(NSAttributedStringExtensionsTest, ScaledPriceShrinksSignAndFraction)
{
    const std::optional<A> text = NSAttributedStringExtensions::attributedStringWithPrice(12.5, QColor(), std::nullopt);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->runs().size(), 3);
    EXPECT_EQ(text->runs().at(0).text, yuan);
    EXPECT_EQ(text->runs().at(1).text, "12.");
    EXPECT_EQ(text->runs().at(2).text, "50");
    EXPECT_EQ(fontSizeOf(text->runs().at(0)), 17); // 0.68 of 25
    EXPECT_EQ(fontSizeOf(text->runs().at(1)), 25);
    EXPECT_EQ(colorOf(text->runs().at(2)), orange);

    const QFont font = pf::Font::system(20);
    const auto sizes = [&](double factor) {
        const A scaled = *NSAttributedStringExtensions::attributedStringWithPrice(1, Qt::red, font, factor);
        return fontSizeOf(scaled.runs().at(0));
    };
    EXPECT_EQ(sizes(2), 20);
    EXPECT_EQ(sizes(0.5), 10);
    EXPECT_LE(sizes(-1), 1);
}

TEST_F(NSAttributedStringExtensionsTest, StruckPriceDefaultsToSkinB)
{
    const A text = NSAttributedStringExtensions::attributedStringWithStrikethroughPrice(9.9, QColor(), std::nullopt);
    ASSERT_EQ(text.runs().size(), 1);
    EXPECT_EQ(text.string(), yuan + "9.90");
    EXPECT_EQ(strikeOf(text.runs().at(0)), 1);
    EXPECT_EQ(colorOf(text.runs().at(0)), b);
    EXPECT_EQ(fontSizeOf(text.runs().at(0)), 11);
}

TEST_F(NSAttributedStringExtensionsTest, PricesFromCentsLookLikePricesFromFloats)
{
    const A cents = NSAttributedStringExtensions::attributedStringWithPrice(Money::fromCents(1250), QColor(), std::nullopt);
    EXPECT_EQ(cents, *NSAttributedStringExtensions::attributedStringWithPrice(12.5, QColor(), std::nullopt));
    EXPECT_EQ(NSAttributedStringExtensions::attributedStringWithPrice(Money::fromCents(1), Qt::red, pf::Font::system(20), 0.5)
                  .runs().at(2).text, "01");
    const A struck = NSAttributedStringExtensions::attributedStringWithStrikethroughPrice(Money::fromCents(990), QColor(),
                                                                                          std::nullopt);
    EXPECT_EQ(struck, NSAttributedStringExtensions::attributedStringWithStrikethroughPrice(9.9, QColor(), std::nullopt));
}

TEST_F(NSAttributedStringExtensionsTest, SoldAndTotalLines)
{
    const A sold = NSAttributedStringExtensions::attributedStringWithSold(12, "销量", 4.8, QColor());
    EXPECT_EQ(sold.string(), "销量 12单      评分 4.8分");
    for (const A::Run &run : sold.runs()) {
        EXPECT_FALSE(run.attributes.contains(A::FontAttribute));
        EXPECT_EQ(colorOf(run), run.text.contains(QRegularExpression("\\d")) ? c : b) << run.text.toStdString();
    }
    EXPECT_EQ(NSAttributedStringExtensions::attributedStringWithSold(12, "销量", 0, QColor()).string(),
              "销量 12单      无评分");
    EXPECT_EQ(NSAttributedStringExtensions::attributedStringWithSold(3, QString(), 5, QString(), Qt::red).string(),
              "3单      5.0分");
    EXPECT_EQ(NSAttributedStringExtensions::attributedStringWithTotal(40, "共", 3.25, QColor()).string(),
              "共 40      评分 3.2分");
}

TEST_F(NSAttributedStringExtensionsTest, DescriptorsWithoutTextAreSkipped)
{
    JurvanTextDescriptor first("a", pf::Font::system(12), Qt::red);
    first.addAttribute(A::StrikethroughStyleAttribute, 1);
    first.addAttribute(QString(), 5);
    first.addAttribute("ignored", QVariant());
    JurvanTextDescriptor plain("b", std::nullopt, QColor());
    const A text = NSAttributedStringExtensions::attributedStringWithDescriptors(
        {first, JurvanTextDescriptor(QString(), std::nullopt, Qt::red), plain});

    ASSERT_EQ(text.runs().size(), 2);
    EXPECT_EQ(strikeOf(text.runs().at(0)), 1);
    EXPECT_FALSE(text.runs().at(0).attributes.contains("ignored"));
    EXPECT_EQ(text.runs().at(1).attributes, QVariantMap({{A::StrikethroughStyleAttribute, 0}}));
    EXPECT_TRUE(NSAttributedStringExtensions::attributedStringWithDescriptors({}).isEmpty());
}

} // namespace
