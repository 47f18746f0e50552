/*
 * Checks the countdown arithmetic, the strip's caption and colour for each sale status, and the
 * make-up of the price text. The countdown tests run on a fixed clock that they move by hand, and
 * since the helper's stamps outlive a test, each takes a fresh key. The last test loads the
 * shipped skin and computes the contrast of the struck price on the shade picture.
 */
#include "ViewControllers/CommercialStreet/EssenceProductHelper.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Clock.h"
#include "ViewControllers/CommercialStreet/EssenceImageCellView.h"
#include "ViewControllers/ColourContrast.h"
#include "ViewControllers/FrameTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class EssenceProductHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { pf::Clock::setFixedTime(start); }
    // The fixed time is shared by the whole process, so it has to be lifted or later tests would
    // run on a stopped clock.
    void TearDown() override { pf::Clock::useSystemTime(); }
    // Counts from start, not from the current fixed time: advance(130) after advance(30) stands at
    // 130 seconds, and a smaller number moves the clock back.
    void advance(int seconds) { pf::Clock::setFixedTime(start.addSecs(seconds)); }
    // The stamps last for the process: every run of a test takes ids of its own.
    static QString freshKey()
    {
        // Being static, the counter goes on across tests and repeated runs in one process, so no
        // key meets an old stamp.
        static int made = 0;
        return QStringLiteral("helper-%1").arg(++made);
    }

    const QDateTime start = QDateTime::fromSecsSinceEpoch(1717300000);
};

// A card refilled after a scroll shows what is left of the seconds its reply gave, never less than 0;
// a fresh load starts from the reply again.
TEST_F(EssenceProductHelperTest, RemainingSecondsCountFromTheFirstFillAfterALoad)
{
    const QString key = freshKey();
    // With true the key is stamped now and the full 100 seconds are left. With false the old stamp
    // stays: 30 seconds later 70 are left, and at 130 the difference of -30 is cut to 0.
    EXPECT_EQ(EssenceProductHelper::remainSeconds(key, 100, true), 100);
    advance(30);
    EXPECT_EQ(EssenceProductHelper::remainSeconds(key, 100, false), 70);
    advance(130);
    EXPECT_EQ(EssenceProductHelper::remainSeconds(key, 100, false), 0);
    EXPECT_EQ(EssenceProductHelper::remainSeconds(key, 100, true), 100);
    advance(140);
    // The reload at 130 moved the stamp, so at 140 only 10 seconds have passed, not 140.
    EXPECT_EQ(EssenceProductHelper::timeIntervalForKey(key), 10);
}

TEST_F(EssenceProductHelperTest, AFirstStampIsKeptAndAMissingOneCountsAsNow)
{
    const QString key = freshKey();
    EXPECT_EQ(EssenceProductHelper::timeIntervalForKey(key), 0);
    EssenceProductHelper::setStampForKey(key);
    advance(5);
    // A second set leaves the stamp at 0 seconds, so 5 have passed; had it overwritten the stamp,
    // the result would be 0. Only the reset below moves it, to second 5.
    EssenceProductHelper::setStampForKey(key);
    EXPECT_EQ(EssenceProductHelper::timeIntervalForKey(key), 5);
    EssenceProductHelper::resetStampForKey(key);
    EXPECT_EQ(EssenceProductHelper::timeIntervalForKey(key), 0);
    // The clock now stands at second 1, four seconds before the stamp.
    advance(1);
    EXPECT_EQ(EssenceProductHelper::timeIntervalForKey(key), 0) << "a clock set back gives 0, not a negative time";
}

TEST(EssenceProductHelper, TheStripCaptionAndColourFollowTheSaleStatus)
{
    const QColor running(255, 107, 80);
    // 0 and 1 both mean a sale yet to start. Values outside the known range, such as -1 and 7,
    // fall back to the empty caption and colour of status 3.
    for (const auto &[status, title, colour] : std::initializer_list<std::tuple<qint32, QString, QColor>>{
             {0, QStringLiteral("距抢购开始"), skinColor(SkinPalette::f)},
             {1, QStringLiteral("距抢购开始"), skinColor(SkinPalette::f)},
             {2, QStringLiteral("距抢购结束"), running},
             {3, QString(), skinColor(SkinPalette::b)},
             {-1, QString(), skinColor(SkinPalette::b)},
             {7, QString(), skinColor(SkinPalette::b)}}) {
        EXPECT_EQ(EssenceProductHelper::timeIntervalViewTitleOfStatus(status), title) << status;
        EXPECT_EQ(EssenceProductHelper::timeIntervalViewBackgroundColorOfStatus(status), colour) << status;
    }
}

// The sign is set apart from the number; the regular price follows only above the price.
TEST(EssenceProductHelper, ThePriceTextShowsTheRegularPriceOnlyAboveThePrice)
{
    // Expected texts go through the same formatter, so the test fixes how the parts are joined and
    // not how a currency is written.
    const auto currency = [](double price) { return JVSDUtilities::currencyStringWithPrice(price); };
    EXPECT_EQ(EssenceProductHelper::priceText(9.9, 16).string(), currency(9.9) + QStringLiteral(" ") + currency(16));
    // An equal or lower regular price is left out, but the separating space after the price stays.
    EXPECT_EQ(EssenceProductHelper::priceText(30, 30).string(), currency(30) + QStringLiteral(" "));
    EXPECT_EQ(EssenceProductHelper::priceText(1234.5, 0).string(), currency(1234.5) + QStringLiteral(" "));
    const AttributedText text = EssenceProductHelper::priceText(9.9, 16);
    EXPECT_NE(text.attributeAt(AttributedText::FontAttribute, 0), text.attributeAt(AttributedText::FontAttribute, 2))
        << "the sign is smaller than the number";
    // 16 is above 9.9, so the text ends in the regular price and its last character must be struck
    // through.
    EXPECT_EQ(text.attributeAt(AttributedText::StrikethroughStyleAttribute, text.length() - 1).toInt(), 1);
}

// The shipped skin and pictures.
class EssenceCardLookTest : public frametest::FrameTest
{
};

// The struck regular price lies on the card's shade over the picture: it has to stand out from the
// shade's dark end over a mid-grey photo as clearly as large text must (contrast 3:1 or more).
TEST_F(EssenceCardLookTest, TheStruckRegularPriceReadsOnTheShade)
{
    // The blend below multiplies colour by alpha itself, so it needs pixels that are not already
    // premultiplied.
    const QImage shade = UIImageThemes::imageWithCurrentThemeNamed(EssenceImageCellView::ShadeImageName)
                             .bitmap()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(shade.isNull());
    const QColor shadeEnd = shade.pixelColor(shade.width() / 2, shade.height() - 1);
    const qreal photo = 0.5;
    // Lays the shade over the photo channel by channel: colour × alpha + 0.5 × (1 - alpha). A
    // black end with alpha 0.6, for example, would give 0.2. The result is opaque, as a contrast
    // ratio needs two solid colours.
    const QColor ground = QColor::fromRgbF(float(shadeEnd.redF() * shadeEnd.alphaF() + photo * (1 - shadeEnd.alphaF())),
                                           float(shadeEnd.greenF() * shadeEnd.alphaF() + photo * (1 - shadeEnd.alphaF())),
                                           float(shadeEnd.blueF() * shadeEnd.alphaF() + photo * (1 - shadeEnd.alphaF())));

    // The regular price has to be above the price here, or the last character would not belong to
    // a struck price.
    const AttributedText text = EssenceProductHelper::priceText(9.9, 16);
    const qsizetype last = text.length() - 1;
    const QColor struck = text.attributeAt(AttributedText::ForegroundColorAttribute, last).value<QColor>();
    EXPECT_EQ(text.attributeAt(AttributedText::StrikethroughColorAttribute, last).value<QColor>(), struck)
        << "the strike is drawn in the text's colour";
    EXPECT_GE(colourcontrast::ratio(struck, ground), 3.0) << struck.name().toStdString() << " on " << ground.name().toStdString();
}

} // namespace
