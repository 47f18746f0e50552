#include "Core/Config/ConfigTestSupport.h"

#include "Core/Config/WelmPortalInfoManager.h"

#include <QFileInfo>

namespace {

class WelmPortalInfoManagerTest : public ConfigTest
{
protected:
    WelmPortalInfoManagerTest() { BuildSettings::setPortalId("p1"); }
    static QString copyPath() { return WelmPortalInfoManager::portalPlistPathFromCache(); }
};

TEST_F(WelmPortalInfoManagerTest, LoadsFromACopyMadeFromTheResource)
{
    writeResource("portal", {{"APPID", "p1"}, {"ADSLOTID", "a1"}, {"LOGINREQUIRED", "0"}, {"THEME", "red_ckxx01"},
                             {"SUPPORTORDER", "1"}, {"AMAPKEY", "m"}});
    const WelmPortalInfoManager portal;
    EXPECT_TRUE(QFileInfo::exists(copyPath()));
    EXPECT_EQ(portal.settings().adslotId, "a1");
    EXPECT_EQ(portal.settings().loginType, 0);
    EXPECT_TRUE(portal.settings().showFeedTitleImage);
    EXPECT_TRUE(portal.settings().supportOrderFunction);
    EXPECT_TRUE(portal.settings().showTasksListInPublic);
    EXPECT_EQ(portal.settings().amapKey, "m");
    EXPECT_TRUE(portal.domainHost().isNull());
}

TEST_F(WelmPortalInfoManagerTest, TheProcessHasOneWhileThePortalIdIsSetEvenAfterAnAskWithoutIt)
{
    BuildSettings::setPortalId(QString());
    EXPECT_EQ(WelmPortalInfoManager::defaultManager(), nullptr);
    BuildSettings::setPortalId("p1");
    WelmPortalInfoManager *portal = WelmPortalInfoManager::defaultManager();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(WelmPortalInfoManager::defaultManager(), portal);
}

TEST_F(WelmPortalInfoManagerTest, FirstUseFlagReadsTheBooleanValue)
{
    const std::pair<QVariantMap, bool> cases[] = {
        {{{"HASUSEDAPP", "1"}}, true}, {{{"HASUSEDAPP", "0"}}, false}, {{}, false},
        {{{"HASUSEDAPP", "YES"}}, true}, {{{"HASUSEDAPP", " 007"}}, true}, {{{"HASUSEDAPP", "no"}}, false},
    };
    for (const auto &[resource, expected] : cases) {
        SCOPED_TRACE(resource.value("HASUSEDAPP").toString().toStdString());
        QFile::remove(copyPath());
        writeResource("portal", resource);
        EXPECT_EQ(WelmPortalInfoManager().hasUsedApp(), expected);
    }
}

TEST_F(WelmPortalInfoManagerTest, UpdateMergesIntoTheCopyAndSetsFourRuntimeValuesAtOnce)
{
    writeResource("portal", {{"APPID", "p1"}, {"EXTRA", "kept"}, {"SUPPORTORDER", "0"}});
    WelmPortalInfoManager portal;
    portal.updateInfo(json(R"({"ad": 1, "theme": "t", "qr": {"x": 1},
                               "runtime": {"qqKey": "q", "wxKey": "w", "barURL": "b", "splashAdSlot": "s",
                                           "order": 1, "share": "1", "navi": 1, "addr": "x"}})"));
    EXPECT_EQ(portal.settings().qqAppId, "q");
    EXPECT_EQ(portal.settings().wxKey, "w");
    EXPECT_EQ(portal.settings().barURL, "b");
    EXPECT_EQ(portal.settings().splashAdSlotId, "s");
    EXPECT_FALSE(portal.settings().supportOrderFunction) << "order waits for the next load";
    EXPECT_FALSE(portal.settings().showAd);

    const QVariantMap stored = readPlist(copyPath());
    EXPECT_EQ(stored, (QVariantMap{{"APPID", "p1"}, {"EXTRA", "kept"}, {"SHOWAD", "1"}, {"THEME", "t"},
                                   {"QQAppId", "q"}, {"WXAPPID", "w"}, {"BARURL", "b"}, {"SplashAdSlotId", "s"},
                                   {"SUPPORTORDER", "1"}, {"GLOBALSHARE", "1"}}));
    portal.reloadInfo();
    EXPECT_TRUE(portal.settings().supportOrderFunction);
    EXPECT_TRUE(portal.settings().showAd);
}

TEST_F(WelmPortalInfoManagerTest, UnreadableCopyIsReplacedByTheMerge)
{
    writeResource("portal", {{"APPID", "p1"}});
    WelmPortalInfoManager portal;
    writeBytes(copyPath(), "<plist><dict><key>THEME");
    portal.updateInfo(json(R"({"theme": "t"})"));
    EXPECT_EQ(readPlist(copyPath()), (QVariantMap{{"APPID", "p1"}, {"THEME", "t"}}));
}

TEST_F(WelmPortalInfoManagerTest, SynchronizeWritesTheValuesTakenAtTheCall)
{
    writeResource("portal", {{"APPID", "p1"}, {"EXTRA", "kept"}});
    WelmPortalInfoManager portal;
    portal.settings().loginType = 4;
    portal.setHasUsedApp(true);
    portal.setDomainHost("d.example");
    portal.synchronize();
    portal.setDomainHost("later");
    ASSERT_TRUE(portal.waitForPendingWrites(5000));

    const QVariantMap stored = readPlist(copyPath());
    EXPECT_EQ(stored.value("LOGINREQUIRED"), "1");
    EXPECT_EQ(stored.value("HASUSEDAPP"), "1");
    EXPECT_EQ(stored.value("SHOWAD"), "0");
    EXPECT_EQ(stored.value("DOMAINHOST"), "d.example");
    EXPECT_EQ(stored.value("EXTRA"), "kept");
    EXPECT_FALSE(stored.contains("THEME")) << "nil values are skipped";
}

TEST_F(WelmPortalInfoManagerTest, SynchronizeCreatesAMissingCopy)
{
    WelmPortalInfoManager portal;
    ASSERT_FALSE(QFileInfo::exists(copyPath()));
    portal.setHasUsedApp(true);
    portal.synchronize();
    ASSERT_TRUE(portal.waitForPendingWrites(5000));
    EXPECT_EQ(readPlist(copyPath()).value("HASUSEDAPP"), "1");
}

} // namespace
