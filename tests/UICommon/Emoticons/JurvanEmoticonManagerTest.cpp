#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/PropertyList.h"
#include "UICommon/Emoticons/EmoticonListFile.h"
#include "UICommon/Emoticons/JurvanEmoticon.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"

#include "UICommon/Emoticons/EmoticonFixtures.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/TempDataRoot.h"

namespace {

class JurvanEmoticonManagerTest : public ::testing::Test
{
protected:
    void writeStandardSets()
    {
        fixtures.writeBundle("still", EmoticonFixtures::setList("jpg", {"笑", "哭"}, {{"笑", "smile"}, {"哭", "cry"}}, "笑"),
                             {"smile"}, {"cry"});
        fixtures.writeBundle("sticker",
                             EmoticonFixtures::setList("GIF", {"挥手"}, {{"挥手", "wave"}, {"图标", "icon"}}, "图标", 4, 2, 60),
                             {"icon"}, {}, {"wave"});
        fixtures.writeSetIndex({
            EmoticonFixtures::entry("still", "0", "10"),
            EmoticonFixtures::entry("sticker", "0", "11"),
            EmoticonFixtures::entry("still", "2", "12"),      // no such position
            EmoticonFixtures::entry("missing", "0", "13"),    // no such resource folder
            EmoticonFixtures::entry("cached", "1", "14"),     // a Caches folder that is missing
            EmoticonFixtures::entry("still", 0, "15"),        // a number is not a position
            EmoticonFixtures::entry("still", "0", QVariant()), // no id
        });
    }

    TempDataRoot dataRoot; // a fresh Caches folder
    EmoticonFixtures fixtures;
};

} // namespace

TEST_F(JurvanEmoticonManagerTest, RegistersTheListedSetsInListOrder)
{
    writeStandardSets();
    JurvanEmoticonManager manager;
    manager.setup();
    EXPECT_EQ(manager.emoticonBundleIDs(), QStringList({"10", "11", "14"}));
    EXPECT_EQ(manager.emoticonBundleCount(), 3);
    EXPECT_EQ(manager.bundleIdsForEmoticonType(JurvanEmoticonBundle::Gif), QStringList({"11"}));
    EXPECT_EQ(manager.bundleIdsForEmoticonType(JurvanEmoticonBundle::Png), QStringList({"10", "14"}));
    EXPECT_EQ(manager.bundleWithId("12"), nullptr);
    EXPECT_EQ(manager.bundleAtIndex(3), nullptr);
    ASSERT_NE(manager.bundleAtIndex(1), nullptr);
    EXPECT_EQ(manager.bundleAtIndex(1)->bundleName(), "sticker");

    const auto empty = manager.bundleWithId("14");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->emoticonColumns(), 0u);
    EXPECT_TRUE(empty->emoticonTextArray().isEmpty());
    EXPECT_EQ(empty->bundlePath(), QDir(pf::AppFolders::cachesPath()).filePath("cached.bundle"));
}

TEST_F(JurvanEmoticonManagerTest, ASetReadsItsGridTypeAndNames)
{
    writeStandardSets();
    JurvanEmoticonManager manager;
    manager.setup();
    const auto still = manager.bundleWithId("10");
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->bundleID(), "10") << "the list's id replaces the set's own";
    EXPECT_EQ(still->bundleType(), JurvanEmoticonBundle::Png) << "\"jpg\" is not gif";
    EXPECT_EQ(still->emoticonWidth(), 30);
    EXPECT_EQ(still->emoticonColumns(), 7u);
    EXPECT_EQ(still->emoticonRows(), 3u);
    EXPECT_EQ(still->emoticonX(), 13);
    EXPECT_EQ(still->emoticonGapY(), 16u);
    EXPECT_EQ(still->emoticonTextArray(), QStringList({"笑", "哭"}));
    EXPECT_EQ(still->imageNameWithText("哭"), "cry");
    EXPECT_EQ(manager.bundleWithId("11")->bundleType(), JurvanEmoticonBundle::Gif) << "\"GIF\" in capitals";
}

TEST_F(JurvanEmoticonManagerTest, PicturesComeFromTheSetsFolder)
{
    writeStandardSets();
    JurvanEmoticonManager manager;
    manager.setup();
    const auto still = manager.bundleWithId("10");
    const auto smile = still->emoticonFromText("笑");
    ASSERT_NE(smile, nullptr);
    EXPECT_EQ(smile->fileName(), "smile");
    EXPECT_EQ(smile->imageSize(), QSizeF(30, 30));
    EXPECT_EQ(smile->staticalImage().size(), QSizeF(30, 30)) << "the double-resolution file";
    EXPECT_EQ(smile->emoticonImage().frames().size(), 1);
    EXPECT_TRUE(still->emoticonFromText("哭")->staticalImage().isNull()) << "only a plain file: no picture";
    EXPECT_EQ(still->emoticonFromText("无"), nullptr);
    EXPECT_TRUE(still->imageWithFileName(QString()).isNull());
    EXPECT_FALSE(still->bundleDefaultImage().isNull());

    const auto sticker = manager.bundleWithId("11");
    const auto wave = sticker->emoticonFromText("挥手");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->type(), JurvanEmoticonBundle::Gif);
    EXPECT_GT(wave->emoticonImage().frames().size(), 1) << "stickers move";
    EXPECT_EQ(wave->staticalImage().size(), QSizeF(60, 60)) << "the first frame";
    EXPECT_FALSE(sticker->bundleDefaultImage().isNull()) << "a sticker set's tab icon is a PNG";
    EXPECT_GT(manager.stickerImageWithStickerText("挥手", "11").frames().size(), 1);
    EXPECT_TRUE(manager.stickerImageWithStickerText("挥手", "99").isNull());
    EXPECT_FALSE(manager.emoticonImageWithFileName("smile", "10").isNull());
}

TEST_F(JurvanEmoticonManagerTest, TheCachesCopyServesOnlyWhileItsResourceIsTheOneShipped)
{
    fixtures.writeBundle("still", EmoticonFixtures::setList("png", {"笑"}, {{"笑", "smile"}}), {"smile"});
    fixtures.writeSetIndex({EmoticonFixtures::entry("still", "0", "1")});
    auto idsRead = [] {
        JurvanEmoticonManager manager;
        manager.setup();
        return manager.emoticonBundleIDs();
    };

    EXPECT_EQ(idsRead(), QStringList({"1"}));
    ASSERT_TRUE(QFile::exists(EmoticonListFile::cachedCopyPath())) << "the first run copies the list";

    // Later runs read the copy.
    ASSERT_TRUE(pf::PropertyList::writeXmlFile(QVariantList{EmoticonFixtures::entry("still", "0", "copy")},
                                               EmoticonListFile::cachedCopyPath()));
    EXPECT_EQ(idsRead(), QStringList({"copy"}));

    // An update ships a longer list: it replaces the older copy instead of hiding behind it.
    fixtures.writeSetIndex({EmoticonFixtures::entry("still", "0", "1"), EmoticonFixtures::entry("still", "0", "2")});
    EXPECT_EQ(idsRead(), QStringList({"1", "2"}));
    EXPECT_EQ(pf::PropertyList::readFile(EmoticonListFile::cachedCopyPath()).toList().size(), 2);

    // A copy left by a version that kept no record of its source is made afresh.
    ASSERT_TRUE(QFile::remove(EmoticonListFile::originPath()));
    ASSERT_TRUE(pf::PropertyList::writeXmlFile(QVariantList{}, EmoticonListFile::cachedCopyPath()));
    EXPECT_EQ(idsRead(), QStringList({"1", "2"}));
}
