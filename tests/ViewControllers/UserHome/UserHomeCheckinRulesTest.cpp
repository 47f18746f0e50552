#include "ViewControllers/UserHome/UserHomeCheckinRules.h"

#include "Core/Model/JurvanUserScore.h"
#include "Platform/Foundation/TimeZones.h"
#include "support/ScopedDeviceZone.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct CheckinCase {
    const char *name;
    QByteArray deviceZone;
    QString lastSignedDay; // as the server writes it
    QDateTime nowInShanghai;
    bool signedInToday;
};

void PrintTo(const CheckinCase &example, std::ostream *os)
{
    *os << example.name;
}

QDateTime shanghai(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), pf::TimeZones::shanghai());
}

class UserHomeCheckinRulesTest : public ::testing::TestWithParam<CheckinCase>
{
};

// The day is read in the device's zone, as the score's reader reads it; today is always China's day.
TEST_P(UserHomeCheckinRulesTest, SignedInTodayComparesTheServersDayWithTodayInShanghai)
{
    const CheckinCase &example = GetParam();
    const ScopedDeviceZone zone(example.deviceZone);
    const auto score = JurvanUserScore::fromDictionary(QJsonObject{{QStringLiteral("lastSignedDate"), example.lastSignedDay}});
    ASSERT_NE(score, nullptr);
    // A device reading of now: the instant is the same whatever zone it is given in.
    const QDateTime now = example.nowInShanghai.toTimeZone(pf::TimeZones::device());
    EXPECT_EQ(UserHomeCheckinRules::signedInToday(score->lastSignedDate, now), example.signedInToday);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, UserHomeCheckinRulesTest,
    ::testing::Values(
        CheckinCase{"TokyoSameDay", "Asia/Tokyo", "2026-12-14", shanghai(2026, 12, 14, 10, 0), true},
        CheckinCase{"TokyoJustAfterMidnight", "Asia/Tokyo", "2026-12-14", shanghai(2026, 12, 14, 0, 5), true},
        CheckinCase{"TokyoYesterday", "Asia/Tokyo", "2026-12-13", shanghai(2026, 12, 14, 10, 0), false},
        // Already the 15th in Tokyo, still the 14th in China.
        CheckinCase{"TokyoAheadOfChina", "Asia/Tokyo", "2026-12-15", shanghai(2026, 12, 14, 23, 30), false},
        CheckinCase{"UtcSameDay", "UTC", "2026-12-14", shanghai(2026, 12, 14, 23, 30), true},
        // Still the 14th in UTC, already the 15th in China.
        CheckinCase{"UtcBehindChina", "UTC", "2026-12-14", shanghai(2026, 12, 15, 0, 30), false},
        CheckinCase{"ShanghaiSameDay", "Asia/Shanghai", "2026-12-14", shanghai(2026, 12, 14, 8, 0), true},
        CheckinCase{"NewYearInShanghai", "Asia/Shanghai", "2025-12-31", shanghai(2026, 1, 1, 0, 0), false},
        CheckinCase{"NoDay", "Asia/Tokyo", "", shanghai(2026, 12, 14, 10, 0), false},
        CheckinCase{"NotADay", "UTC", "2026/12/14", shanghai(2026, 12, 14, 10, 0), false}),
    [](const ::testing::TestParamInfo<CheckinCase> &testInfo) { return std::string(testInfo.param.name); });

} // namespace
