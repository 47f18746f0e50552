#include "UIUtils/Location/JVSDUtilitiesLocation.h"
#include "UIUtils/Location/ReverseGeocodingQueue.h"

#include "Platform/Foundation/MainQueue.h"
#include "support/WaitUntil.h"

#include "../UIUtilsTestSupport.h"

#include <cmath>
#include <limits>

#include <ostream>

namespace {

struct PlacemarkCase
{
    const char *name;
    Placemark placemark;
    QString expected;
};

void PrintTo(const PlacemarkCase &c, std::ostream *os)
{
    *os << c.name;
}

class JVSDUtilitiesLocationPlacemarkTest : public ::testing::TestWithParam<PlacemarkCase>
{
};

TEST_P(JVSDUtilitiesLocationPlacemarkTest, ShortPlaceText)
{
    EXPECT_EQ(JVSDUtilitiesLocation::locationStringForPlacemark(GetParam().placemark), GetParam().expected);
}

Placemark place(const QString &name, const QString &district, const QString &street, const QString &city,
                const QString &subArea = {}, const QString &area = {})
{
    return {name, district, street, city, subArea, area};
}

INSTANTIATE_TEST_SUITE_P(
    Placemarks, JVSDUtilitiesLocationPlacemarkTest,
    ::testing::Values(
        PlacemarkCase{"DistrictThenStreet", place("", "海淀区", "中关村大街", "北京市"), "海淀区中关村大街"},
        PlacemarkCase{"NameFromTheDistrictOn", place("中国北京市海淀区中关村1号", "海淀区", "", "北京市"),
                      "海淀区中关村1号"},
        PlacemarkCase{"DistrictNotInTheName", place("中关村1号", "海淀区", "", "北京市"), "海淀区"},
        PlacemarkCase{"StreetOnly", place("x", "", "长安街", "北京市"), "长安街"},
        PlacemarkCase{"CityWithoutDistrictOrStreet", place("x", "", "", "北京市", "y", "z"), "北京市"},
        PlacemarkCase{"SubAreaWithoutCity", place("x", "", "", "", "黔东南", "贵州省"), "黔东南"},
        PlacemarkCase{"AreaLast", place("x", "", "", "", "", "贵州省"), "贵州省"},
        PlacemarkCase{"NothingKnown", place("", "", "", ""), ""}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(JVSDUtilitiesLocation, NoPlacemarkGivesTheEmptyText)
{
    const QString text = JVSDUtilitiesLocation::locationStringForPlacemark(std::nullopt);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(text.isNull());
}

// Answers after a delay that the test sets per request, and records when each one started.
class DelayedGeocoder : public ReverseGeocoder
{
public:
    void reverseGeocodeLocation(const GeoCoordinate &location, Completion completion) override
    {
        events.append(QStringLiteral("start %1").arg(location.latitude));
        const int delay = delays.isEmpty() ? 0 : delays.takeFirst();
        const QList<Placemark> answer = answers.isEmpty() ? QList<Placemark>() : answers.takeFirst();
        pf::MainQueue::postAfter(std::chrono::milliseconds(delay), [completion, answer] { completion(answer); });
    }

    QList<int> delays;
    QList<QList<Placemark>> answers;
    QStringList events;
};

class JVSDUtilitiesLocationTest : public ::testing::Test
{
protected:
    JVSDUtilitiesLocationTest() { ReverseGeocodingQueue::shared().setGeocoder(m_geocoder); }
    ~JVSDUtilitiesLocationTest() override { ReverseGeocodingQueue::shared().setGeocoder(nullptr); }

    std::shared_ptr<DelayedGeocoder> m_geocoder = std::make_shared<DelayedGeocoder>();
};

TEST_F(JVSDUtilitiesLocationTest, OneGeocodingAtATimeInCallOrder)
{
    m_geocoder->delays = {80, 0};
    m_geocoder->answers = {{place("", "朝阳区", "建国路", "北京市")}, {place("", "", "", "上海市")}};
    QStringList &events = m_geocoder->events;
    const auto record = [&events](const QString &text, const QVariantMap &info, bool geocoded) {
        events.append(QStringLiteral("done %1 %2 %3").arg(text, info.value("n").toString()).arg(geocoded));
    };

    JVSDUtilitiesLocation::stringForLocation(GeoCoordinate{1, 2}, {{"n", "first"}}, record);
    JVSDUtilitiesLocation::stringForLocation(GeoCoordinate{3, 4}, {{"n", "second"}}, record);
    ASSERT_TRUE(waitUntil([&events] { return events.size() == 4; }));
    EXPECT_EQ(events, QStringList({"start 1", "done 朝阳区建国路 first 1", "start 3", "done 上海市 second 1"}));
}

TEST_F(JVSDUtilitiesLocationTest, UnusableLocationsEndAtOnceWithoutGeocoding)
{
    QList<bool> flags;
    QStringList texts;
    const auto record = [&](const QString &text, const QVariantMap &info, bool geocoded) {
        texts.append(text + info.value("k").toString());
        flags.append(geocoded);
    };
    JVSDUtilitiesLocation::stringForLocation(std::nullopt, {{"k", "a"}}, record);
    JVSDUtilitiesLocation::stringForLocation(GeoCoordinate{std::nan(""), 0}, {{"k", "b"}}, record);
    JVSDUtilitiesLocation::stringForLocation(GeoCoordinate{91, 0}, {{"k", "c"}}, record);
    EXPECT_TRUE(flags.isEmpty());
    ASSERT_TRUE(waitUntil([&flags] { return flags.size() == 3; }));
    EXPECT_EQ(texts, QStringList({"a", "b", "c"}));
    EXPECT_EQ(flags, QList<bool>({false, false, false}));
    EXPECT_TRUE(m_geocoder->events.isEmpty());
}

TEST_F(JVSDUtilitiesLocationTest, FailedGeocodingGivesTheEmptyTextAsGeocoded)
{
    std::optional<std::pair<QString, bool>> result;
    JVSDUtilitiesLocation::stringForLocation(GeoCoordinate{30, 120}, {}, [&result](const QString &text, const QVariantMap &, bool geocoded) {
        result = std::make_pair(text, geocoded);
    });
    ASSERT_TRUE(waitUntil([&result] { return result.has_value(); }));
    EXPECT_EQ(result->first, "");
    EXPECT_TRUE(result->second);
}

TEST_F(JVSDUtilitiesLocationTest, WithoutAGeocoderRequestsStillEndInOrder)
{
    ReverseGeocodingQueue::shared().setGeocoder(nullptr);
    QStringList done;
    for (const char *n : {"1", "2"})
        JVSDUtilitiesLocation::operationStringForLocation(GeoCoordinate{1, 1}, {{"n", n}},
                                                          [&done](const QString &text, const QVariantMap &info, bool) {
                                                              done.append(text + info.value("n").toString());
                                                          });
    EXPECT_TRUE(done.isEmpty());
    ASSERT_TRUE(waitUntil([&done] { return done.size() == 2; }));
    EXPECT_EQ(done, QStringList({"1", "2"}));
}

} // namespace
