#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/TimeZones.h"

#include <gtest/gtest.h>

namespace {

QDateTime shanghaiTime(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), pf::TimeZones::shanghai());
}

pf::DateFormatter formatter(const QString &pattern, const QLocale &locale = QLocale::c())
{
    return pf::DateFormatter(pattern, pf::TimeZones::shanghai(), locale);
}

} // namespace

TEST(DateFormatter, FormatsWithUnicodePatterns)
{
    const QDateTime morning = shanghaiTime(2014, 3, 5, 8, 9, 10, 250);
    const QDateTime evening = shanghaiTime(2014, 3, 5, 20, 9, 10);
    const struct
    {
        QString pattern;
        QDateTime date;
        QString expected;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", morning, "2014-03-05 08:09:10"},
        {"yyyy-MM-dd", morning, "2014-03-05"},
        {"MM-dd HH:mm", morning, "03-05 08:09"},
        {"yyyy/MM/dd HH:mm", morning, "2014/03/05 08:09"},
        {"yyyy-MM-dd HH:mm:00", evening, "2014-03-05 20:09:00"},
        {"yyyy-MM-dd hh:mm:ss", evening, "2014-03-05 08:09:10"}, // 12-hour even without AM/PM
        {"yyyy-MM-dd hh:mm", shanghaiTime(2014, 3, 5, 0, 5), "2014-03-05 12:05"},
        {"MMMM dd, yyyy H:mm zzz", morning, "March 05, 2014 8:09 GMT+8"},
        {"yyyy", morning, "2014"},
        {"MM-dd", morning, "03-05"},
        {"h:mm a", evening, "8:09 PM"},
        {"EEE, d MMM yy", morning, "Wed, 5 Mar 14"},
        {"EEEE", morning, "Wednesday"},
        {"HH:mm:ss.SSS", morning, "08:09:10.250"},
        {"yyyyMMddHHmmss", morning, "20140305080910"},
        {"'at' HH 'o''clock' Z", morning, "at 08 o'clock +0800"},
        {"zzzz", morning, "GMT+08:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatter(c.pattern).stringFromDate(c.date), c.expected) << qPrintable(c.pattern);

    EXPECT_EQ(formatter("MMMM", QLocale(QLocale::Chinese, QLocale::China)).stringFromDate(morning), "三月");
    EXPECT_TRUE(formatter("yyyy").stringFromDate(QDateTime()).isNull());
}

TEST(DateFormatter, FormatsInItsTimeZone)
{
    const QDateTime utcNoon(QDate(2014, 7, 1), QTime(12, 0), QTimeZone::utc());
    EXPECT_EQ(formatter("HH:mm").stringFromDate(utcNoon), "20:00");
    const pf::DateFormatter newYork("HH:mm zzz", QTimeZone("America/New_York"), QLocale::c());
    if (newYork.timeZone().isValid()) {
        EXPECT_EQ(newYork.stringFromDate(utcNoon), "08:00 GMT-4");
    }
}

TEST(DateFormatter, ParsesStrictlyTheWholeText)
{
    const struct
    {
        QString pattern;
        QString text;
        QDateTime expected; // invalid: must not parse
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2014-03-05 08:09:10", shanghaiTime(2014, 3, 5, 8, 9, 10)},
        {"yyyy-MM-dd", "2014-03-05", shanghaiTime(2014, 3, 5, 0, 0)},
        {"yyyy-MM-dd", "2014-3-5", shanghaiTime(2014, 3, 5, 0, 0)},
        {"yyyy-MM-dd HH:mm:00", "2014-03-05 20:09:00", shanghaiTime(2014, 3, 5, 20, 9)},
        {"HH:mm", "21:30", shanghaiTime(2000, 1, 1, 21, 30)},
        {"MM-dd HH:mm", "12-31 23:59", shanghaiTime(2000, 12, 31, 23, 59)},
        {"yyyyMMdd", "20140305", shanghaiTime(2014, 3, 5, 0, 0)},
        {"h:mm a", "8:09 PM", shanghaiTime(2000, 1, 1, 20, 9)},
        {"h:mm a", "12:00 am", shanghaiTime(2000, 1, 1, 0, 0)},
        {"yyyy-MM-dd hh:mm", "2014-03-05 12:30", shanghaiTime(2014, 3, 5, 0, 30)},
        {"HH:mm:ss.SSS", "08:09:10.25", shanghaiTime(2000, 1, 1, 8, 9, 10, 250)},
        {"MMMM dd, yyyy H:mm zzz", "March 05, 2014 8:09 GMT+9", shanghaiTime(2014, 3, 5, 7, 9)},
        {"yyyy-MM-dd HH:mm Z", "2014-03-05 00:00 +0000", shanghaiTime(2014, 3, 5, 8, 0)},
        {"EEE, d MMM yyyy", "wed, 5 mar 2014", shanghaiTime(2014, 3, 5, 0, 0)},
        {"yyyy-MM-dd", "2014-02-30", {}},
        {"yyyy-MM-dd", "2014-13-01", {}},
        {"yyyy-MM-dd", "2014-03-05 10:00", {}},
        {"yyyy-MM-dd", "2014/03/05", {}},
        {"yyyy-MM-dd", "", {}},
        {"yyyy-MM-dd", "abcd-ef-gh", {}},
        {"yyyy-MM-dd HH:mm:ss", "2014-03-05", {}},
        {"yyyy-MM-dd HH:mm", "2014-03-05 24:00", {}},
        {"HH:mm", "12:60", {}},
        {"h:mm a", "13:00 PM", {}},
        {"yyyy-MM-dd", QString::fromUtf8("２０１４-03-05"), {}},
        {"yyyy-MM-dd", "99999999999999-03-05", {}},
    };
    for (const auto &c : cases) {
        const QDateTime parsed = formatter(c.pattern).dateFromString(c.text);
        EXPECT_EQ(parsed.isValid(), c.expected.isValid()) << qPrintable(c.pattern + " / " + c.text);
        if (c.expected.isValid()) {
            EXPECT_EQ(parsed, c.expected) << qPrintable(c.pattern + " / " + c.text);
        }
    }
}

TEST(DateFormatter, TwoDigitYearsLandNearNow)
{
    pf::Clock::setFixedTime(shanghaiTime(2014, 6, 1, 0, 0));
    EXPECT_EQ(formatter("yy-MM-dd").dateFromString("30-01-01").date().year(), 2030);
    EXPECT_EQ(formatter("yy-MM-dd").dateFromString("40-01-01").date().year(), 1940);
    pf::Clock::useSystemTime();
}

TEST(DateFormatter, DefaultsToTheDeviceZoneAndTheCommonPattern)
{
    const pf::DateFormatter device;
    EXPECT_EQ(device.pattern(), "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(device.timeZone(), pf::TimeZones::device());
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime back = device.dateFromString(device.stringFromDate(now));
    EXPECT_EQ(back.toSecsSinceEpoch(), now.toSecsSinceEpoch());
}

TEST(TimeZones, ShanghaiIsEightHoursAheadAllYear)
{
    for (int month : {1, 7})
        EXPECT_EQ(pf::TimeZones::shanghai().offsetFromUtc(QDateTime(QDate(2014, month, 1), QTime(0, 0), QTimeZone::utc())),
                  8 * 3600);
}

TEST(Clock, FixedTimeReplacesNowUntilReset)
{
    const QDateTime fixed = shanghaiTime(2013, 12, 31, 23, 0);
    pf::Clock::setFixedTime(fixed);
    EXPECT_EQ(pf::Clock::now(), fixed);
    EXPECT_EQ(pf::Clock::currentSecsSinceEpoch(), fixed.toSecsSinceEpoch());
    pf::Clock::useSystemTime();
    EXPECT_LE(qAbs(pf::Clock::now().secsTo(QDateTime::currentDateTime())), 5);
}
