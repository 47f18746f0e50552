#include "UICommon/Sheets/PickerDateWheels.h"

#include "Platform/Foundation/TimeZones.h"
#include "UICommon/Sheets/SheetDateSupport.h"

#include <gtest/gtest.h>

namespace {

using Kind = PickerDateWheels::Kind;

TEST(PickerDateWheelsTest, ListsFollowTheSelection)
{
    PickerDateWheels wheels(Kind::DateHour);
    ASSERT_TRUE(wheels.selectValue("2015-02-10 08:00:00"));
    EXPECT_EQ(wheels.years(), QStringList({"2015", "2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"}));
    EXPECT_EQ(wheels.months().size(), 12);
    EXPECT_EQ(wheels.months().first(), "1") << "no leading zero";
    EXPECT_EQ(wheels.days().size(), 28);
    EXPECT_EQ(wheels.hours().first(), "00");
    EXPECT_EQ(wheels.hours().size(), 24);
    EXPECT_EQ(wheels.minutes().last(), "59");
    EXPECT_EQ(wheels.wheel(5), QStringList()) << "no sixth wheel";
    EXPECT_EQ(PickerDateWheels(Kind::Date).wheel(3), QStringList()) << "dates have three wheels";
    ASSERT_TRUE(wheels.selectValue("2016-02-01 00:00:00"));
    EXPECT_EQ(wheels.days().size(), 29);
    EXPECT_EQ(wheels.years().first(), "2015") << "the first value shown fixed the years";
}

TEST(PickerDateWheelsTest, RowsOfValues)
{
    const struct {
        Kind kind;
        const char *value;
        QList<int> all;
        QList<int> leading;
    } cases[] = {
        {Kind::DateHour, "2015-03-05 09:05:00", {0, 2, 4, 9, 5}, {0, 2, 4, 9, 5}},
        {Kind::Date, "2015-01-31", {0, 0, 30}, {0, 0, 30}},
        {Kind::Date, "2024-12-01", {9, 11, 0}, {9, 11, 0}},
        {Kind::Date, "2014-06-02", {-1, 5, 1}, {}},    // below the years
        {Kind::Date, "2025-06-02", {-1, 5, 1}, {}},    // past them
    };
    for (const auto &c : cases) {
        PickerDateWheels wheels(c.kind);
        ASSERT_TRUE(wheels.selectValue(c.kind == Kind::Date ? "2015-07-01" : "2015-07-01 10:00:00"));
        ASSERT_TRUE(wheels.selectValue(c.value)) << c.value;
        EXPECT_EQ(wheels.rowsOfSelection(), c.all) << c.value;
        EXPECT_EQ(wheels.leadingRowsOfSelection(), c.leading) << c.value;
    }
}

TEST(PickerDateWheelsTest, TextsThatDoNotParseChangeNothing)
{
    PickerDateWheels wheels(Kind::DateHour);
    ASSERT_TRUE(wheels.selectValue("2015-03-05 09:05:00"));
    const PickerDateWheels::Components before = wheels.selected();
    for (const char *text : {"", "2015-03-05", "2015-03-05 09:05:30", "2015-02-30 09:05:00", "明天", "2015-03-05 24:00:00"})
        EXPECT_FALSE(wheels.selectValue(text)) << text;
    EXPECT_EQ(wheels.selected(), before);
}

TEST(PickerDateWheelsTest, TurningClampsTheDayToTheMonth)
{
    const struct {
        Kind kind;
        const char *from;
        QList<int> rows;
        const char *to;
    } cases[] = {
        {Kind::Date, "2015-01-31", {0, 1, 30}, "2015-02-28"},       // 31 January turned to February
        {Kind::Date, "2016-01-31", {1, 1, 30}, "2016-02-29"},       // a leap year
        {Kind::Date, "2016-02-29", {2, 1, 28}, "2017-02-28"},       // the year turned away from it
        {Kind::Date, "2015-04-30", {0, 4, 29}, "2015-05-30"},       // a longer month keeps the day
        {Kind::Date, "2015-01-31", {0, 1, -1}, "2015-02-28"},       // a day wheel without rows
        {Kind::Date, "2015-03-15", {0, 99, 14}, "2015-03-15"},      // a row outside the months keeps the month
        {Kind::DateHour, "2015-03-05 09:05:00", {0, 2, 4, 23, 59}, "2015-03-05 23:59:00"},
        {Kind::DateHour, "2015-03-31 09:05:00", {0, 3, 30, 9, 5}, "2015-04-30 09:05:00"},
    };
    for (const auto &c : cases) {
        PickerDateWheels wheels(c.kind);
        ASSERT_TRUE(wheels.selectValue(c.kind == Kind::Date ? "2015-01-01" : "2015-01-01 00:00:00"));
        ASSERT_TRUE(wheels.selectValue(c.from));
        wheels.turn(c.rows);
        EXPECT_EQ(wheels.selectedValue(), c.to) << c.from;
    }
}

TEST(PickerDateWheelsTest, ValuesAreShanghaiTimeOnADeviceElsewhere)
{
    ScopedNow now(earlyOnTheFirstOfFebruary());
    ScopedDeviceZone newYork("America/New_York");
    ASSERT_NE(pf::TimeZones::device().offsetFromUtc(earlyOnTheFirstOfFebruary()), 8 * 3600)
        << "the device's zone could not be moved; the test would prove nothing";

    PickerDateWheels date(Kind::Date);
    EXPECT_EQ(date.stringFromDate(pf::Clock::now()), "2015-02-01");
    EXPECT_EQ(date.selected().day, 1) << "the wheels and the text agree";
    PickerDateWheels hour(Kind::DateHour);
    EXPECT_EQ(hour.stringFromDate(pf::Clock::now()), "2015-02-01 01:30:00");
    EXPECT_EQ(hour.selected().hour, 1);

    const QDateTime parsed = hour.dateFromString("2015-03-05 09:05:00");
    EXPECT_EQ(parsed.toUTC(), QDateTime(QDate(2015, 3, 5), QTime(1, 5), QTimeZone::utc()));
    ASSERT_TRUE(hour.selectValue("2015-03-05 09:05:00"));
    EXPECT_EQ(hour.selected().hour, 9);
    EXPECT_EQ(hour.selectedValue(), "2015-03-05 09:05:00");
}

} // namespace
