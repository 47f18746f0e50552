#include "Core/Config/ConfigTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Config/WelmPortalInfoManager.h"
#include "support/WaitUntil.h"
#include "support/ResourceFolder.h"

#include <QFileInfo>
#include <QJsonArray>

#include <functional>

namespace {

class WelmAppInfoManagerTest : public ConfigTest
{
protected:
    static QString copyPath() { return WelmAppInfoManager::appInfoPlistPathFromCache(); }
};

struct LoadCase
{
    const char *name;
    QVariantMap resource;
    std::function<void(const WelmAppInfoManager &)> check;
};

TEST_F(WelmAppInfoManagerTest, AppliesTheLoadRulesOfEachKey)
{
    const LoadCase cases[] = {
        {"navi style 5 is not a style", {{"MAINNAVISTYLE", "5"}},
         [](const auto &m) { EXPECT_EQ(m.naviStyle(), 0); }},
        {"navi style 3", {{"MAINNAVISTYLE", "3"}}, [](const auto &m) { EXPECT_EQ(m.naviStyle(), 3); }},
        {"navi style must be exact", {{"MAINNAVISTYLE", "03"}}, [](const auto &m) { EXPECT_EQ(m.naviStyle(), 0); }},
        {"login 4 is the multi-app container", {{"LOGINREQUIRED", "4"}},
         [](const auto &m) {
             EXPECT_EQ(m.loginType(), 1);
             EXPECT_TRUE(m.isMultiAppContainer());
         }},
        {"missing login means member login", {},
         [](const auto &m) {
             EXPECT_EQ(m.loginType(), 1);
             EXPECT_FALSE(m.isMultiAppContainer());
         }},
        {"login 0 binds a social account", {{"LOGINREQUIRED", "0"}},
         [](const auto &m) { EXPECT_EQ(m.loginType(), 0); }},
        {"switches are on only for 1", {{"SHOWAD", "true"}, {"PUSH", "1"}, {"SUPPORTPAY", "01"}},
         [](const auto &m) {
             EXPECT_FALSE(m.showAd());
             EXPECT_TRUE(m.push());
             EXPECT_FALSE(m.pay());
         }},
        {"the red theme shows the feed title image", {{"THEME", "red_ckxx01"}},
         [](const auto &m) { EXPECT_TRUE(m.showFeedTitleImage()); }},
        {"texts as stored, missing ones nil", {{"WXAPPID", "wx1"}, {"BARURL", ""}},
         [](const auto &m) {
             EXPECT_EQ(m.wxKey(), "wx1");
             EXPECT_TRUE(m.barURL().isEmpty() && !m.barURL().isNull());
             EXPECT_TRUE(m.qqAppId().isNull());
         }},
        {"defaults of every load", {},
         [](const auto &m) {
             EXPECT_TRUE(m.showTasksListInPublic());
             EXPECT_TRUE(m.isDefaultUserAddr());
         }},
    };
    for (const LoadCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QFile::remove(copyPath());
        writeResource("WelmAppInfo", testCase.resource);
        const WelmAppInfoManager manager;
        testCase.check(manager);
    }
}

TEST_F(WelmAppInfoManagerTest, FirstLoadCopiesTheResourceAndLaterLoadsReadTheCopy)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}, {"THEME", "blue"}});
    {
        const WelmAppInfoManager manager;
        EXPECT_EQ(manager.appId(), "12");
        EXPECT_EQ(readPlist(copyPath()), (QVariantMap{{"APPID", "12"}, {"THEME", "blue"}}));
    }
    pf::PropertyList::writeXmlFile(QVariantMap{{"APPID", "34"}, {"THEME", "green"}}, copyPath());
    const WelmAppInfoManager manager;
    EXPECT_EQ(manager.appId(), "34");
    EXPECT_EQ(manager.theme(), "green");
    EXPECT_EQ(WelmAppInfoManager::appIdFromMainBundle(), "12");
}

TEST_F(WelmAppInfoManagerTest, UnreadableCopyIsTreatedAsAbsent)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}, {"THEME", "blue"}});
    writeBytes(copyPath(), "<plist><dict><key>THEME");
    WelmAppInfoManager manager;
    EXPECT_EQ(manager.appId(), "12");
    EXPECT_TRUE(manager.theme().isNull());

    manager.updateAppInfo(json(R"({"ad": "1"})"));
    manager.waitForPendingWrites();
    waitForPostedTasks();
    EXPECT_FALSE(manager.showAd());
    EXPECT_FALSE(WelmAppInfoManager::appInfoPlistFromCache().has_value());
}

struct InfoMergeCase
{
    const char *name;
    const char *parameters;
    QVariantMap expected; // entries the merged copy must hold
    QStringList absent;   // keys it must not hold
    std::function<void(const WelmAppInfoManager &)> live;
};

TEST_F(WelmAppInfoManagerTest, MergesBuildParametersStepByStep)
{
    const InfoMergeCase cases[] = {
        {"a number is written as its text and shows ads at once", R"({"ad": 1})", {{"SHOWAD", "1"}}, {},
         [](const auto &m) { EXPECT_TRUE(m.showAd()); }},
        {"the ad slot is live", R"({"adSlot": "s9", "umeng": 77})", {{"ADSLOTID", "s9"}, {"UMENGID", "77"}}, {},
         [](const auto &m) {
             EXPECT_EQ(m.adslotId(), "s9");
             EXPECT_TRUE(m.umengId().isNull());
         }},
        {"texts without a live property wait for the next load",
         R"({"intro": "i", "appType": "0", "theme": "t", "push": "1", "listStyle": 3})",
         {{"APPABOUT", "i"}, {"LOGINREQUIRED", "0"}, {"THEME", "t"}, {"PUSH", "1"}, {"GLOBALCLIPLAYOUT", "3"}}, {},
         [](const auto &m) {
             EXPECT_FALSE(m.push());
             EXPECT_EQ(m.loginType(), 1);
         }},
        {"a qr that is neither text nor number writes nothing", R"({"qr": {"id": 1}, "amapKey": ["k"]})", {},
         {"QRIMAGE", "AMAPKEY"}, nullptr},
        {"a numeric qr", R"({"qr": 7, "amapKey": "map"})", {{"QRIMAGE", "7"}, {"AMAPKEY", "map"}}, {}, nullptr},
        {"navi 0 with hnav 2 is style 4", R"({"runtime": {"navi": 0, "hnav": 2}})", {{"MAINNAVISTYLE", "4"}}, {},
         nullptr},
        {"navi 0 with hnav 1 is style 3", R"({"runtime": {"navi": "0", "hnav": "1"}})", {{"MAINNAVISTYLE", "3"}},
         {}, nullptr},
        {"navi 0 alone is style 0", R"({"runtime": {"navi": 0}})", {{"MAINNAVISTYLE", "0"}}, {}, nullptr},
        {"navi 1 without block type is style 1", R"({"runtime": {"navi": 1}})", {{"MAINNAVISTYLE", "1"}}, {},
         nullptr},
        {"block type 2 is style 2", R"({"runtime": {"navi": 5, "blockType": 2}})", {{"MAINNAVISTYLE", "2"}}, {},
         nullptr},
        {"an empty address hint becomes the default", R"({"runtime": {"addr": ""}})",
         {{"USERADDR", WelmAppInfoManager::DefaultUserAddr}}, {},
         [](const auto &m) { EXPECT_TRUE(m.isDefaultUserAddr()); }},
        {"the address hint is always written with a runtime part", R"({"runtime": {}})",
         {{"USERADDR", WelmAppInfoManager::DefaultUserAddr}}, {"SUPPORTPAY", "MAINNAVISTYLE"}, nullptr},
        {"an address hint is live", R"({"runtime": {"addr": "几号楼"}})", {{"USERADDR", "几号楼"}}, {},
         [](const auto &m) { EXPECT_FALSE(m.isDefaultUserAddr()); }},
        {"runtime values with live properties",
         R"({"runtime": {"qqKey": "q1", "wxKey": "w1", "barURL": "http://b/", "splashAdSlot": "sp",
                         "order": "1", "region": 1, "sms": "1", "pay": "1"}})",
         {{"QQAppId", "q1"}, {"WXAPPID", "w1"}, {"BARURL", "http://b/"}, {"SplashAdSlotId", "sp"},
          {"SUPPORTORDER", "1"}, {"SUPPORTREGION", "1"}, {"COUPONNOTNEEDBINDPHONE", "1"}, {"SUPPORTPAY", "1"}},
         {},
         [](const auto &m) {
             EXPECT_EQ(m.qqAppId(), "q1");
             EXPECT_EQ(m.wxKey(), "w1");
             EXPECT_EQ(m.barURL(), "http://b/");
             EXPECT_EQ(m.splashAdSlotId(), "sp");
             EXPECT_TRUE(m.supportOrderFunction());
             EXPECT_TRUE(m.supportMultiRegion());
             EXPECT_TRUE(m.couponNotNeedBindPhone());
             EXPECT_TRUE(m.pay());
         }},
        {"runtime values without live properties",
         R"({"runtime": {"naviBgImg": "bg", "noteStyle": 2, "share": "0"}})",
         {{"NAVIBIGIMG", "bg"}, {"ARTICLENOTESTYLE", "2"}, {"GLOBALSHARE", "0"}}, {},
         [](const auto &m) { EXPECT_TRUE(m.noteStyle().isNull()); }},
        {"a runtime part that is not a dictionary is ignored", R"({"runtime": "navi"})", {}, {"USERADDR"}, nullptr},
        {"keys the parameters do not mention keep their values", R"({"push": "1"})",
         {{"EXTRA", "kept"}, {"THEME", "old"}, {"PUSH", "1"}}, {}, nullptr},
    };
    writeResource("WelmAppInfo", {{"APPID", "12"}});
    for (const InfoMergeCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WelmAppInfoManager manager;
        QVariantMap plist{{"EXTRA", "kept"}, {"THEME", "old"}};
        manager.updateAppInfoPlist(plist, QJsonDocument::fromJson(testCase.parameters).object());
        for (auto entry = testCase.expected.cbegin(); entry != testCase.expected.cend(); ++entry)
            EXPECT_EQ(plist.value(entry.key()), entry.value()) << entry.key().toStdString();
        for (const QString &key : testCase.absent)
            EXPECT_FALSE(plist.contains(key)) << key.toStdString();
        if (testCase.live)
            testCase.live(manager);
    }
}

TEST_F(WelmAppInfoManagerTest, TitleImageFollowsTheThemeInUseNotTheMergedOne)
{
    writeResource("WelmAppInfo", {{"THEME", "red_ckxx01"}});
    WelmAppInfoManager manager;
    manager.settings().showFeedTitleImage = false;
    QVariantMap plist;
    manager.updateAppInfoPlist(plist, json(R"({"theme": "blue"})"));
    EXPECT_EQ(plist.value("THEME"), "blue");
    EXPECT_EQ(manager.theme(), "red_ckxx01");
    EXPECT_TRUE(manager.showFeedTitleImage());
}

TEST_F(WelmAppInfoManagerTest, ParametersThatAreNotADictionaryChangeNothing)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}});
    WelmAppInfoManager manager;
    QVariantMap plist{{"THEME", "old"}};
    manager.updateAppInfoPlist(plist, QJsonArray{1});
    manager.syncUpdateAppInfo(QJsonValue(QStringLiteral("ad")));
    manager.waitForPendingWrites();
    EXPECT_EQ(plist, (QVariantMap{{"THEME", "old"}}));
    EXPECT_EQ(readPlist(copyPath()), (QVariantMap{{"APPID", "12"}}));
}

TEST_F(WelmAppInfoManagerTest, UpdateMergesIntoTheXmlCopyInTheBackground)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}, {"THEME", "blue"}});
    WelmAppInfoManager manager;
    manager.updateAppInfo(json(R"({"ad": "1", "theme": "green", "runtime": {"qqKey": "q"}})"));
    ASSERT_TRUE(waitUntil([&] { return manager.showAd(); }));
    EXPECT_EQ(manager.qqAppId(), "q");
    EXPECT_EQ(manager.theme(), "blue");

    QFile copy(copyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().startsWith("<?xml"));
    const QVariantMap stored = readPlist(copyPath());
    EXPECT_EQ(stored.value("APPID"), "12");
    EXPECT_EQ(stored.value("THEME"), "green");
    EXPECT_EQ(stored.value("SHOWAD"), "1");
    EXPECT_EQ(stored.value("USERADDR"), WelmAppInfoManager::DefaultUserAddr);
    EXPECT_EQ(WelmAppInfoManager(nullptr).theme(), "green");
}

TEST_F(WelmAppInfoManagerTest, UpdateWithoutACopyDoesNothing)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}});
    WelmAppInfoManager manager;
    ASSERT_TRUE(QFile::remove(copyPath()));
    manager.updateAppInfo(json(R"({"ad": "1"})"));
    manager.waitForPendingWrites();
    waitForPostedTasks();
    EXPECT_FALSE(QFileInfo::exists(copyPath()));
    EXPECT_FALSE(manager.showAd());
}

TEST_F(WelmAppInfoManagerTest, SyncReplacesTheCopyAndReloads)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}, {"PUSH", "1"}, {"THEME", "blue"}});
    WelmAppInfoManager manager;
    ASSERT_TRUE(manager.push());
    manager.setAppId("56");
    manager.syncUpdateAppInfo(json(R"({"theme": "green"})"));
    EXPECT_FALSE(manager.push());
    EXPECT_EQ(manager.theme(), "green");
    EXPECT_EQ(manager.appId(), "56");
    manager.waitForPendingWrites();
    EXPECT_EQ(readPlist(copyPath()), (QVariantMap{{"APPID", "56"}, {"THEME", "green"}}));
    EXPECT_EQ(WelmAppInfoManager::getAppId(), "56");
}

TEST_F(WelmAppInfoManagerTest, SyncAfterABackgroundUpdateKeepsTheSyncedCopy)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}});
    WelmAppInfoManager manager;
    manager.updateAppInfo(json(R"({"theme": "old"})"));
    manager.syncUpdateAppInfo(json(R"({"theme": "new"})"));
    manager.waitForPendingWrites();
    EXPECT_EQ(readPlist(copyPath()).value("THEME"), "new");
}

TEST_F(WelmAppInfoManagerTest, UpdateAppIdWritesOnlyIntoANonEmptyCopy)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}});
    WelmAppInfoManager manager;
    EXPECT_FALSE(manager.updateAppId(QString()));
    ASSERT_TRUE(QFile::remove(copyPath()));
    EXPECT_FALSE(manager.updateAppId("34"));
    pf::PropertyList::writeXmlFile(QVariantMap(), copyPath());
    EXPECT_FALSE(manager.updateAppId("34"));
    pf::PropertyList::writeXmlFile(QVariantMap{{"THEME", "blue"}}, copyPath());
    EXPECT_TRUE(manager.updateAppId("34"));
    EXPECT_EQ(WelmAppInfoManager::appIdFromCache(), "34");
}

TEST_F(WelmAppInfoManagerTest, EmptyMapKeyLeavesTheKeyInUse)
{
    writeResource("WelmAppInfo", {{"APPID", "12"}, {"AMAPKEY", "k1"}});
    WelmAppInfoManager manager;
    manager.reloadWelmAppInfoFromDictionary({{"AMAPKEY", ""}});
    EXPECT_EQ(manager.amapKey(), "k1");
    manager.reloadWelmAppInfoFromDictionary({{"AMAPKEY", "k2"}, {"APPID", "99"}});
    EXPECT_EQ(manager.amapKey(), "k2");
    EXPECT_EQ(manager.appId(), "12") << "the id is taken only while unset";
    manager.setAppId(QString());
    manager.reloadWelmAppInfoFromDictionary({{"APPID", "99"}});
    EXPECT_EQ(manager.appId(), "99");
}

TEST_F(WelmAppInfoManagerTest, SwitcherBuildTakesNameAndIntroduction)
{
    writeResource("WelmAppInfo", {{"APPID", WelmAppInfoManager::SwitcherAppId}, {"APPABOUT", "about"}});
    WelmAppInfoManager switcher;
    ASSERT_TRUE(WelmAppInfoManager::isSwitcherApp());
    switcher.updateSwitcherAppInfo(json(R"({"name": "云溪生活", "intro": 5})"));
    EXPECT_EQ(switcher.switcherAppName(), "云溪生活");
    EXPECT_EQ(switcher.appAbout(), "5");

    QTemporaryDir singleAppResources;
    pf::PropertyList::writeXmlFile(QVariantMap{{"APPID", "12"}, {"APPABOUT", "about"}},
                                   singleAppResources.filePath("WelmAppInfo.plist"));
    MainBundle::setResourceFolder(singleAppResources.path());
    QFile::remove(copyPath());
    WelmAppInfoManager single;
    single.setSwitcherAppName("old");
    single.updateSwitcherAppInfo(json(R"({"name": "n", "intro": "i"})"));
    EXPECT_TRUE(single.switcherAppName().isNull());
    EXPECT_EQ(single.appAbout(), "about");
}

TEST_F(WelmAppInfoManagerTest, PortalBuildForwardsNineGettersButJudgesItsOwnSlot)
{
    BuildSettings::setPortalId("p1");
    writeResource("portal", {{"ADSLOTID", "111"}, {"SHOWAD", "1"}, {"UMENGID", "pu"}, {"PUSH", "1"},
                             {"WXAPPID", "pw"}, {"QQAppId", "pq"}, {"QRIMAGE", "pr"}, {"AMAPKEY", "pm"},
                             {"APPABOUT", "pa"}});
    writeResource("WelmAppInfo", {{"APPID", "12"}});
    const WelmPortalInfoManager portal;
    WelmAppInfoManager manager(&portal);
    EXPECT_FALSE(QFileInfo::exists(copyPath())) << "a portal build makes no copy";
    EXPECT_TRUE(manager.appId().isNull());

    manager.settings().adslotId = "40812";
    manager.settings().umengId = "own";
    EXPECT_EQ(manager.adslotId(), "111");
    EXPECT_FALSE(manager.showBaiduAd());
    const QStringList forwarded = {manager.umengId(), manager.wxKey(),   manager.qqAppId(),
                                   manager.qrImage(), manager.amapKey(), manager.appAbout()};
    EXPECT_EQ(forwarded, (QStringList{"pu", "pw", "pq", "pr", "pm", "pa"}));
    EXPECT_TRUE(manager.showAd());
    EXPECT_TRUE(manager.push());

    BuildSettings::setPortalId(QString());
    EXPECT_EQ(manager.adslotId(), "40812");
    EXPECT_EQ(manager.umengId(), "own");
}

TEST(WelmAppInfoResources, ShippedSampleListsDescribeASingleAppBuild)
{
    const QString resources = testsupport::resourcesFolder();
    const QVariantMap app = pf::PropertyList::readFile(resources + "/WelmAppInfo.plist").toMap();
    const QVariantMap portal = pf::PropertyList::readFile(resources + "/portal.plist").toMap();
    EXPECT_FALSE(app.value("APPID").toString().isEmpty());
    EXPECT_FALSE(app.value("BUILDDATE").toString().isEmpty());
    EXPECT_NE(app.value("LOGINREQUIRED"), "4");
    ASSERT_TRUE(portal.contains("APPID"));
    EXPECT_TRUE(portal.value("APPID").toString().isEmpty());
    EXPECT_FALSE(portal.value("BUILDDATE").toString().isEmpty());
}

} // namespace
