#include "Core/Config/ConfigTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/Model/JurvanDraft.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/Digest.h"

#include <QColor>
#include <QFileInfo>

namespace {

class JurvanSDLibraryDraftsTest : public AppStateTest
{
protected:
    static JurvanSDLibraryDrafts::DraftList oneDraft(const QString &title)
    {
        auto draft = std::make_shared<JurvanDraft>();
        draft->title = title;
        return {draft};
    }
    static QString folder() { return JurvanSDLibraryDrafts::draftFolder(); }
};

TEST_F(JurvanSDLibraryDraftsTest, ListsLiveInTheDocumentsDraftFolderPerApp)
{
    EXPECT_EQ(folder(), pf::AppFolders::documentsPath() + "/Draft");
    JurvanSDLibraryDrafts::savePostDrafts(oneDraft("p"));
    settle();
    EXPECT_TRUE(QFileInfo::exists(folder() + "/post_12"));

    WelmAppInfoManager::defaultManager().setAppId("34");
    EXPECT_TRUE(JurvanSDLibraryDrafts::postDrafts().isEmpty());
    WelmAppInfoManager::defaultManager().setAppId(AppId);
    ASSERT_EQ(JurvanSDLibraryDrafts::postDrafts().size(), 1);
    EXPECT_EQ(JurvanSDLibraryDrafts::postDrafts().first()->title, "p");

    JurvanSDLibraryDrafts::removePostDrafts();
    EXPECT_TRUE(JurvanSDLibraryDrafts::postDrafts().isEmpty()) << "a read after a removal sees it";
    settle();
    EXPECT_FALSE(QFileInfo::exists(folder() + "/post_12"));
}

TEST_F(JurvanSDLibraryDraftsTest, NamedListsUseTheirOwnFiles)
{
    const std::pair<void (*)(const JurvanSDLibraryDrafts::DraftList &), const char *> savers[] = {
        {[](const auto &list) { JurvanSDLibraryDrafts::saveDrafts(list); }, "drafts_12"},
        {&JurvanSDLibraryDrafts::saveArticleDrafts, "article_12"},
        {&JurvanSDLibraryDrafts::savePostDrafts, "post_12"},
        {&JurvanSDLibraryDrafts::saveConfirmDrafts, "confirm_12"},
        {&JurvanSDLibraryDrafts::saveZonePostDrafts, "zone_12"},
    };
    for (const auto &[save, file] : savers)
        save(oneDraft(file));
    settle();
    for (const auto &[save, file] : savers)
        EXPECT_TRUE(QFileInfo::exists(folder() + "/" + file)) << file;
    EXPECT_EQ(JurvanSDLibraryDrafts::zonePostDrafts().first()->title, "zone_12");
    EXPECT_EQ(JurvanSDLibraryDrafts::confirmDrafts().first()->title, "confirm_12");
}

TEST_F(JurvanSDLibraryDraftsTest, MissingOrUnreadableListsReadAsEmpty)
{
    EXPECT_TRUE(JurvanSDLibraryDrafts::localDraftsWithName("never").isEmpty());
    QDir().mkpath(folder());
    writeBytes(folder() + "/article_12", "not an archive");
    EXPECT_TRUE(JurvanSDLibraryDrafts::articleDrafts().isEmpty());
}

TEST_F(JurvanSDLibraryDraftsTest, AnAppIdThatCannotNameAFileStoresNothing)
{
    WelmAppInfoManager::defaultManager().setAppId("../../x");
    JurvanSDLibraryDrafts::saveDrafts(oneDraft("d"));
    settle();
    EXPECT_TRUE(JurvanSDLibraryDrafts::localDrafts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pf::AppFolders::documentsPath() + "/x"));
    WelmAppInfoManager::defaultManager().setAppId(AppId);
}

TEST_F(JurvanSDLibraryDraftsTest, PicturesAreFittedToWidth640AndNamedByTheirAsset)
{
    struct Case
    {
        QSize picked;
        QSize stored;
    };
    const Case cases[] = {{{1280, 960}, {640, 480}}, {{320, 500}, {320, 500}}, {{640, 10}, {640, 10}}};
    for (const Case &testCase : cases) {
        QImage picture(testCase.picked, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        const QUrl asset(QStringLiteral("assets-library://asset/asset.JPG?id=%1").arg(testCase.picked.width()));
        const QString name = JurvanSDLibraryDrafts::saveDraftImage(picture, asset);
        EXPECT_EQ(name, pf::Digest::md5Hex(asset.toString()));
        EXPECT_EQ(JurvanSDLibraryDrafts::draftImageWithLocalName(name).size(), testCase.stored);
    }
}

TEST_F(JurvanSDLibraryDraftsTest, PicturesNeedAnAssetAndAFileOfTheFolder)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_TRUE(JurvanSDLibraryDrafts::saveDraftImage(picture, QUrl()).isNull());
    EXPECT_TRUE(JurvanSDLibraryDrafts::saveDraftImage(QImage(), QUrl("assets-library://a")).isNull());
    EXPECT_TRUE(JurvanSDLibraryDrafts::draftImageWithLocalName("0123456789abcdef0123456789abcdef").isNull());
    writeBytes(pf::AppFolders::documentsPath() + "/outside.png", "x");
    EXPECT_TRUE(JurvanSDLibraryDrafts::draftImageWithLocalName("../outside.png").isNull());

    // A folder that cannot be made: the write fails, and so does the save.
    writeBytes(folder(), "not a folder");
    EXPECT_TRUE(JurvanSDLibraryDrafts::saveDraftImage(picture, QUrl("assets-library://a")).isNull());
}

} // namespace
