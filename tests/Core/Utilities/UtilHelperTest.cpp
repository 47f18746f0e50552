/*
 * Checks the general helpers against a controlled environment: a fixed clock, a chosen device zone
 * and files written under the caches folder. Time, distance, digest and date texts are compared
 * literally, while text and image measurements are checked by size. The folder tests build small
 * trees and look at what is left or counted afterwards.
 */
#include "Core/Config/ConfigTestSupport.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/TimeZones.h"
#include "support/ScopedDeviceZone.h"

#include <QFileInfo>

namespace {

class UtilHelperTest : public AppStateTest
{
protected:
    // Builds the time in the device's zone, the one in which the helper decides which calendar day
    // a moment belongs to.
    static QDateTime local(int year, int month, int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), pf::TimeZones::device());
    }
    // Creates the missing parent folders first, so a test can name a deep path directly.
    static void writeFileOfSize(const QString &path, qint64 size)
    {
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, QByteArray(size, 'x'));
    }
    static QString caches() { return pf::AppFolders::cachesPath(); }
};

TEST_F(UtilHelperTest, RelativeTimeTexts)
{
    const QDateTime now = local(2024, 3, 5, 10);
    // The clock has to stand still, because cases such as 59 and 60 seconds lie right at a limit.
    pf::Clock::setFixedTime(now);
    const double nowSeconds = double(now.toSecsSinceEpoch());
    // Below one day the elapsed time decides, rounded down: 3599 seconds are 59 minutes. That
    // holds even across midnight, as 23 hours 59 minutes before 10:00 is 10:01 on the previous day
    // and still reads as hours. Beyond that calendar days count, then month and day within the
    // same year, then the full date. A time in the future reads like the present.
    const std::pair<double, const char *> cases[] = {
        {nowSeconds - 59, "刚刚"},
        {nowSeconds + 500, "刚刚"},
        {nowSeconds - 60, "1分钟前"},
        {nowSeconds - 3599, "59分钟前"},
        {nowSeconds - 3600, "1小时前"},
        {nowSeconds - (23 * 3600 + 59 * 60), "23小时前"},
        {double(local(2024, 3, 4, 9).toSecsSinceEpoch()), "昨天"},
        {double(local(2024, 3, 3, 9).toSecsSinceEpoch()), "前天"},
        {double(local(2024, 3, 1, 9).toSecsSinceEpoch()), "3月1日"},
        {double(local(2023, 3, 5, 9).toSecsSinceEpoch()), "2023-3-5"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(UtilHelper::getArticleIntervalString(seconds), QString::fromUtf8(text)) << text;

    pf::Clock::setFixedTime(local(2024, 1, 1, 10));
    // Thirty hours back is the previous calendar day, but the year differs, so the full date wins
    // over the text for yesterday.
    EXPECT_EQ(UtilHelper::getArticleIntervalString(double(local(2023, 12, 31, 4).toSecsSinceEpoch())), "2023-12-31")
        << "across a new year the calendar decides";
}

// The calendar days are the device's, in the zone it is in now, also after it moved to another.
TEST_F(UtilHelperTest, RelativeDaysFollowTheDevicesZone)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
    pf::Clock::setFixedTime(now);
    const double then = double(now.toSecsSinceEpoch() - 32 * 3600);
    // Shanghai comes twice so that a zone remembered from an earlier call would show up as a wrong
    // text.
    const std::pair<const char *, const char *> cases[] = {
        {"Asia/Shanghai", "昨天"},   // 3月5日 18:00 and 3月4日 10:00
        {"America/New_York", "前天"}, // 3月5日 05:00 and 3月3日 21:00
        {"Asia/Shanghai", "昨天"},
    };
    for (const auto &[zone, text] : cases) {
        // Lives for one turn of the loop, so the zone applies to just this case.
        ScopedDeviceZone device(zone);
        EXPECT_EQ(UtilHelper::getArticleIntervalString(then), QString::fromUtf8(text)) << zone;
    }
}

TEST_F(UtilHelperTest, RelativeTimeKeepsWorkingAfter2038)
{
    // This lies beyond January 2038, where a signed 32-bit count of seconds ends.
    const QDateTime now = local(2040, 6, 1, 12);
    pf::Clock::setFixedTime(now);
    EXPECT_EQ(UtilHelper::getArticleIntervalString(double(now.toSecsSinceEpoch() - 120)), "2分钟前");
}

TEST_F(UtilHelperTest, DistanceTexts)
{
    // Up to 100 the text is in whole metres, from 101 in kilometres with at most one decimal. A
    // zero decimal is dropped and thousands are grouped. Halves go to the even digit: 1250 gives
    // 1.2 and 1350 gives 1.4.
    const std::pair<qint32, const char *> cases[] = {
        {0, "0米"}, {100, "100米"}, {101, "0.1km"}, {1000, "1km"}, {1500, "1.5km"},
        {12345, "12.3km"}, {1234567, "1,234.6km"}, {1250, "1.2km"}, {1350, "1.4km"},
    };
    for (const auto &[metres, text] : cases)
        EXPECT_EQ(UtilHelper::distanceStringFromNumber(metres), QString::fromUtf8(text)) << metres;
}

TEST_F(UtilHelperTest, NullTests)
{
    EXPECT_TRUE(UtilHelper::isNull(QJsonValue()));
    EXPECT_TRUE(UtilHelper::isNull(QJsonValue(QJsonValue::Undefined)));
    // An empty string counts as null here, but the word "null", a blank and the number 0 are
    // values.
    EXPECT_TRUE(UtilHelper::isNull(QJsonValue(QString())));
    EXPECT_FALSE(UtilHelper::isNull(QJsonValue("null")));
    EXPECT_FALSE(UtilHelper::isNull(QJsonValue(" ")));
    EXPECT_FALSE(UtilHelper::isNull(QJsonValue(0)));
    EXPECT_FALSE(UtilHelper::isNotNull(QString()));
    EXPECT_TRUE(UtilHelper::isNotNull(QStringLiteral(" ")));
}

TEST_F(UtilHelperTest, DigestsAndHexTexts)
{
    EXPECT_EQ(UtilHelper::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Null in, null out: no digest of empty data is made.
    EXPECT_TRUE(UtilHelper::md5(QString()).isNull());
    // Each UTF-16 unit is written low byte first, so U+0041 gives 41 and then 00.
    EXPECT_EQ(UtilHelper::hexString("A"), "4100");
    // U+4E2D gives 2D and 4E. The line feed gives a single A and then 00, so a character does not
    // always take four digits.
    EXPECT_EQ(UtilHelper::hexString("中\n"), "2D4EA00");
    EXPECT_EQ(UtilHelper::hexString(""), "");
}

TEST_F(UtilHelperTest, FrameContainsItsEdges)
{
    const QRectF frame(10, 20, 30, 40);
    EXPECT_TRUE(UtilHelper::isFrameContainsPoint(frame, {10, 20}));
    // The far corner is 10 + 30 and 20 + 40, and it still belongs to the frame.
    EXPECT_TRUE(UtilHelper::isFrameContainsPoint(frame, {40, 60}));
    EXPECT_FALSE(UtilHelper::isFrameContainsPoint(frame, {40.5, 60}));
    EXPECT_FALSE(UtilHelper::isFrameContainsPoint(frame, {9.9, 30}));
}

TEST_F(UtilHelperTest, DateTextsByType)
{
    // The 9 seconds are added so that the type showing seconds can be told from the one that stops
    // at minutes.
    const double seconds = double(local(2024, 3, 5, 15, 5).toSecsSinceEpoch()) + 9;
    EXPECT_EQ(UtilHelper::getDateStrByType(1, seconds), "2024");
    EXPECT_EQ(UtilHelper::getDateStrByType(2, seconds), "03-05");
    EXPECT_EQ(UtilHelper::getDateStrByType(3, seconds), "2024-03-05");
    EXPECT_EQ(UtilHelper::getDateStrByType(4, seconds), "2024-03-05 03:05") << "12-hour clock, no mark";
    EXPECT_EQ(UtilHelper::getDateStrByType(9, seconds), "2024-03-05 03:05:09");
    EXPECT_EQ(UtilHelper::getDateByStr("2024-02-29"), local(2024, 2, 29, 0));
    // A day that does not exist gives an invalid date instead of rolling over to 1 March.
    EXPECT_FALSE(UtilHelper::getDateByStr("2023-02-29").isValid());
    EXPECT_EQ(UtilHelper::stringFromDate(local(2024, 12, 1, 23)), "2024-12-01");
    EXPECT_EQ(UtilHelper::dayOfYear(local(2024, 1, 1, 0)), 1u);
}

TEST_F(UtilHelperTest, LineCountTruncates)
{
    const QFont font(QStringLiteral("Noto Sans CJK SC"), 14);
    const QString text = QString(200, QChar(u'字'));
    // The height limit is far above what 200 characters need, so the measured height is that of
    // the whole wrapped text.
    const qreal height = NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(100, 1e6)).height();
    ASSERT_GT(height, 0);
    // The last argument is the height of one line. The text is 2.5 such lines high, and the
    // fraction is cut off.
    EXPECT_EQ(UtilHelper::getTextLineNum(text, font, 100, height / 2.5), 2);
    // Half a line would be cut to 0, but the result never falls below 1 here, nor for the null
    // text below.
    EXPECT_EQ(UtilHelper::getTextLineNum(text, font, 100, height * 2), 1);
    EXPECT_EQ(UtilHelper::getTextLineNum(QString(), font, 100, 20), 1);
    EXPECT_EQ(UtilHelper::getTextHeight(text, font, 100), qint32(height));
    EXPECT_EQ(UtilHelper::getTextHeight(text, font, 0), 0);
}

TEST_F(UtilHelperTest, ImagesFitTheirBox)
{
    struct Case
    {
        QSize image;
        QSizeF box;
        QSize fitted;
    };
    // The side that overshoots most sets the scale and the proportions stay: 100 by 200 shrinks by
    // 4 to 25 by 50. A picture that already fits is not enlarged, and one that is only too tall is
    // still scaled.
    const Case cases[] = {
        {{100, 200}, {50, 50}, {25, 50}},
        {{200, 100}, {50, 50}, {50, 25}},
        {{40, 40}, {50, 50}, {40, 40}},
        {{30, 100}, {50, 50}, {15, 50}},
    };
    for (const Case &testCase : cases) {
        // The pixels are left unset, as only the size is looked at.
        QImage image(testCase.image, QImage::Format_ARGB32);
        EXPECT_EQ(UtilHelper::fitImageToSize(testCase.box, image).size(), testCase.fitted);
    }
    QImage wide(1000, 300, QImage::Format_ARGB32);
    // 640 / 1000 is 0.64, and 300 times that is 192.
    EXPECT_EQ(UtilHelper::fitImageToMaxWidth(640, wide).size(), QSize(640, 192));
}

TEST_F(UtilHelperTest, RemovingAFolderMakesItAgainEmpty)
{
    // A folder that is not there is reported as false and is not created on the way.
    EXPECT_FALSE(UtilHelper::removeFolder("missing"));
    EXPECT_FALSE(QFileInfo::exists(caches() + "/missing"));
    writeFileOfSize(caches() + "/images/a/b.png", 10);
    // Success leaves the folder in place without its contents, so later writers find it.
    EXPECT_TRUE(UtilHelper::removeFolder("images"));
    EXPECT_TRUE(QFileInfo(caches() + "/images").isDir());
    EXPECT_TRUE(QDir(caches() + "/images").isEmpty());
    // The parent of the caches folder is refused.
    EXPECT_FALSE(UtilHelper::removeFolder(".."));
}

TEST_F(UtilHelperTest, FoldersAreRemovedByNamePartThroughTheTopLevel)
{
    writeFileOfSize(caches() + "/feeds_1/x", 10);
    writeFileOfSize(caches() + "/other/feeds_2/y", 10);
    writeFileOfSize(caches() + "/keep/z", 10);
    // The text is matched against the names directly under the caches folder; deeper folders are
    // not searched for it.
    UtilHelper::removeFolderContainsString("feeds");
    EXPECT_TRUE(QDir(caches() + "/feeds_1").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(caches() + "/other/feeds_2/y")) << "no top-level folder of that name";
    EXPECT_TRUE(QFileInfo::exists(caches() + "/keep/z"));
}

TEST_F(UtilHelperTest, CacheSizeCountsEachFileOnceOutsideExcludedFolders)
{
    // 1 MB here and 0.5 MB two folders down make the expected 1.5 MB. Each of the three excluded
    // files has 5 MB, so counting even one would change the text plainly.
    writeFileOfSize(caches() + "/top.bin", 1024 * 1024);
    writeFileOfSize(caches() + "/a/b/deep.bin", 512 * 1024);
    writeFileOfSize(caches() + "/a/Snapshots/shot.bin", 5 * 1024 * 1024);
    writeFileOfSize(caches() + "/12_appItems/items.bin", 5 * 1024 * 1024);
    writeFileOfSize(caches() + "/.hidden/h.bin", 5 * 1024 * 1024);
    EXPECT_EQ(UtilHelper::getCacheSize(), "1.5 MB");
    EXPECT_EQ(UtilHelper::excludableFolders().last(), "12_appItems");
}

TEST_F(UtilHelperTest, FolderSizesWithAndWithoutHiddenEntries)
{
    const QString root = caches() + "/sizes";
    // The sizes differ so that a wrong sum tells which entry was missed or added: 100 + 20 gives
    // 120, and the hidden 3 and 4 bring it to 127.
    writeFileOfSize(root + "/a", 100);
    writeFileOfSize(root + "/sub/b", 20);
    writeFileOfSize(root + "/.hidden", 3);
    writeFileOfSize(root + "/.dir/c", 4);
    EXPECT_EQ(UtilHelper::getFolderSize(root), 120u);
    EXPECT_EQ(UtilHelper::sizeForPath(root), 127u);
}

TEST_F(UtilHelperTest, AppNamePrefersTheSwitcherName)
{
    MainBundle::setInfoValue(MainBundle::DisplayNameKey, "云溪生活");
    EXPECT_EQ(UtilHelper::currentAppSoftName(), "云溪生活");
    WelmAppInfoManager::defaultManager().setSwitcherAppName("青溪");
    EXPECT_EQ(UtilHelper::currentAppSoftName(), "青溪");
    // Takes the name back, so the manager does not carry it beyond this test.
    WelmAppInfoManager::defaultManager().setSwitcherAppName(QString());
    MainBundle::setInfoValue(MainBundle::ShortVersionKey, "1.2");
    MainBundle::setInfoValue(MainBundle::VersionKey, "120");
    EXPECT_EQ(UtilHelper::versionAndBuildString(), "1.2 (120)");
}

} // namespace
