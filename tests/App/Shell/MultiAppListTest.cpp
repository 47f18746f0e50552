#include "App/Shell/MultiApp/MultiAppListViewController.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

QStringList idsOf(const QList<MultiAppListViewController::App> &apps)
{
    QStringList ids;
    for (const auto &app : apps)
        ids.append(app.appId);
    return ids;
}

const QList<MultiAppListViewController::App> &sampleApps()
{
    static const auto apps = MultiAppListViewController::appsOfReply(QJsonDocument::fromJson(R"({"items": [
        {"appId": "chengguan", "name": "云溪生活·城关", "region": "城关镇"},
        {"appId": "xikou", "name": "云溪生活·溪口", "region": "溪口镇"},
        {"appId": "nanshan", "name": "南山便民", "region": "城关镇"},
        {"appId": "", "name": "no id"}, {"appId": "noname"}, "not an app", {"appId": 7, "name": "number id"}
    ]})").object());
    return apps;
}

} // namespace

TEST(MultiAppListTest, KeepsTheAppsWithAnIdAndANameGroupedByRegionInOrder)
{
    EXPECT_EQ(idsOf(sampleApps()), (QStringList{"chengguan", "xikou", "nanshan", "7"}));
    const auto regions = MultiAppListViewController::byRegion(sampleApps().mid(0, 3));
    ASSERT_EQ(regions.size(), 2);
    EXPECT_EQ(regions.at(0).name, "城关镇");
    EXPECT_EQ(idsOf(regions.at(0).apps), (QStringList{"chengguan", "nanshan"}));
    EXPECT_EQ(idsOf(regions.at(1).apps), QStringList{"xikou"});
}

// The search matches the names first, their Latin transcription only when no name holds the text.
TEST(MultiAppListTest, SearchesNamesThenTheirLatinTranscription)
{
    const struct
    {
        const char *text;
        QStringList ids;
    } cases[] = {
        {"", {"chengguan", "xikou", "nanshan", "7"}},
        {"溪口", {"xikou"}},
        {"yunxi", {"chengguan", "xikou"}},
        {"NanShan", {"nanshan"}},
        {"chengguan", {"chengguan"}},
        {"zzz", {}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(idsOf(MultiAppListViewController::matching(sampleApps(), QString::fromUtf8(each.text))), each.ids);
    }
}
