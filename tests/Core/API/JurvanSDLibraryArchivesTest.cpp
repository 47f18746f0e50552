#include "ApiTestSupport.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/Support/DraftFolder.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct FolderCase
{
    int kind;
    const char *parameter;
    const char *userId;
    const char *name; // nullptr: no folder
};

TEST(JurvanArchiveFoldersTest, NamesEachKindsFolderFromAppParameterAndUser)
{
    const FolderCase cases[] = {
        {0, nullptr, nullptr, "yx_articles"},
        {0, "12", "77", "yx_articles"},
        {3, nullptr, nullptr, "yx_feeds"},
        {5, nullptr, "77", "yx_appItems"},
        {6, nullptr, nullptr, "yx_publics"},
        {6, "12", nullptr, "yx_publics_12"},
        {6, "12", "77", "yx_publics_12_77"},
        {7, nullptr, "77", "yx_publicTasks_77"},
        {8, "3", "77", "yx_SPCategories_3"},
        {9, nullptr, nullptr, "yx_ServiceProviders"},
        {10, nullptr, nullptr, ""},
        {-1, nullptr, nullptr, ""},
        {6, "../../Documents", nullptr, nullptr},
        {9, "a/b", nullptr, nullptr},
        {7, nullptr, "../x", nullptr},
    };
    for (const FolderCase &c : cases) {
        const QString name = JurvanArchiveFolders::folderName(c.kind, QStringLiteral("yx"), QString::fromUtf8(c.parameter),
                                                              QString::fromUtf8(c.userId));
        if (c.name)
            EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.kind << " " << (c.parameter ? c.parameter : "-");
        else
            EXPECT_TRUE(name.isNull()) << c.kind << " " << c.parameter << " " << (c.userId ? c.userId : "-");
    }
}

TEST(JurvanArchiveFilesTest, ColumnFilesAndCursorKeysKeepTheirNamesAndStayInTheirFolder)
{
    EXPECT_EQ(JurvanArchiveFiles::clipHeadlines(QStringLiteral("101")), QStringLiteral("clip_101_headlines"));
    EXPECT_EQ(JurvanArchiveFiles::clipArticles(QStringLiteral("101")), QStringLiteral("clip_101_articles"));
    EXPECT_EQ(JurvanArchiveFiles::clipTagArticles(QStringLiteral("101"), QStringLiteral("12")),
              QStringLiteral("clip_101_12_articles"));
    EXPECT_EQ(JurvanArchiveFiles::pathIn(QStringLiteral("/c/yx_clips"), JurvanArchiveFiles::clipArticles(QStringLiteral("101"))),
              QStringLiteral("/c/yx_clips/clip_101_articles"));
    EXPECT_TRUE(JurvanArchiveFiles::pathIn(QStringLiteral("/c/yx_clips"),
                                           JurvanArchiveFiles::clipArticles(QStringLiteral("1/../../x")))
                    .isNull());
    EXPECT_TRUE(JurvanArchiveFiles::pathIn(QStringLiteral(""), JurvanArchiveFiles::UserFeeds).isNull());

    EXPECT_EQ(JurvanArchiveFiles::clipsNextsKey(QStringLiteral("yx")), QStringLiteral("yx_clipsNexts"));
    EXPECT_EQ(JurvanArchiveFiles::clipTagNextsKey(QStringLiteral("yx"), QStringLiteral("101"), QStringLiteral("12")),
              QStringLiteral("yx_101_12_clipTagNexts"));
    EXPECT_EQ(JurvanArchiveFiles::feedsNextKey(QStringLiteral("yx")), QStringLiteral("yx_feedsnext"));
}

class JurvanSDLibraryArchivesTest : public ::testing::Test
{
protected:
    JurvanSDLibraryArchivesTest() { context->appIdValue = QStringLiteral("yx"); }

    QString cachesFolder(const QString &name) const { return QDir(pf::AppFolders::cachesPath()).filePath(name); }
    void fillFolder(const QString &name) const
    {
        QDir().mkpath(cachesFolder(name));
        QFile file(QDir(cachesFolder(name)).filePath(QStringLiteral("entry")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    bool isEmptyFolder(const QString &name) const
    {
        return QFileInfo(cachesFolder(name)).isDir() && QDir(cachesFolder(name)).isEmpty();
    }
    bool holdsEntry(const QString &name) const { return QFileInfo::exists(QDir(cachesFolder(name)).filePath(QStringLiteral("entry"))); }

    TempDataRoot dataRoot;
    apitest::ScopedClientContext context;
};

TEST_F(JurvanSDLibraryArchivesTest, FolderPathsAreMadeInCachesPerSignedInUser)
{
    const QString anonymous = JurvanSDLibrary::filePathForArchivedObject(6, QStringLiteral("12"));
    context->userIdValue = QStringLiteral("77");
    const QString signedIn = JurvanSDLibrary::filePathForArchivedObject(6, QStringLiteral("12"));

    EXPECT_EQ(anonymous, cachesFolder(QStringLiteral("yx_publics_12")));
    EXPECT_EQ(signedIn, cachesFolder(QStringLiteral("yx_publics_12_77")));
    EXPECT_TRUE(QFileInfo(signedIn).isDir());
    EXPECT_EQ(JurvanSDLibrary::filePathForArchivedObject(10), QStringLiteral(""));
    EXPECT_EQ(JurvanSDLibrary::filePathForArchivedObject(6, QStringLiteral("../Documents")), QStringLiteral(""));
}

// A write killed before its rename leaves "<name>.<random>.tmp" beside the archive; the store
// clears such leftovers from every folder it writes archives in when it opens the folder, and
// nothing else.
TEST_F(JurvanSDLibraryArchivesTest, OpeningAnArchiveFolderClearsTheTemporariesOfKilledWrites)
{
    const struct {
        QString folder;
        std::function<QString()> open;
    } cases[] = {
        {cachesFolder(QStringLiteral("yx_clips")), [] { return JurvanSDLibrary::filePathForArchivedObject(4); }},
        {cachesFolder(QStringLiteral("yx_feeds")), [] { return JurvanSDLibrary::filePathForArchivedObject(3); }},
        {cachesFolder(QStringLiteral("yx_publics_12")),
         [] { return JurvanSDLibrary::filePathForArchivedObject(6, QStringLiteral("12")); }},
        {QDir(pf::AppFolders::documentsPath()).filePath(QStringLiteral("Draft")), [] { return DraftFolder::path(); }},
    };
    const QStringList stale{"clip_101_articles.AbC123.tmp", "userFeeds.x1Y2z3.tmp"};
    const QStringList kept{"clip_101_articles", "notes.tmp", "userFeeds.tmp.bak"};
    for (const auto &c : cases) {
        QDir().mkpath(c.folder);
        for (const QString &name : stale + kept) {
            QFile file(QDir(c.folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }

    for (const auto &c : cases)
        EXPECT_EQ(c.open(), c.folder);
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));

    for (const auto &c : cases) {
        QStringList left = QDir(c.folder).entryList(QDir::Files);
        QStringList expected = kept;
        left.sort();
        expected.sort();
        EXPECT_EQ(left, expected) << c.folder.toStdString();
    }
}

TEST_F(JurvanSDLibraryArchivesTest, ClearingEmptiesTheUserClearableCachesOnly)
{
    const QStringList cleared{"yx_articles", "yx_topics", "yx_audioComments", "images", "audioComments", "yx_feeds",
                              "yx_clips", "yx_publics", "yx_SPCategories", "yx_ServiceProviders",
                              "yx_ServiceProviders_3", "JurvanCellHelper"};
    const QStringList kept{"yx_appItems", "yx_publics_12", "yx_publicTasks", "yx_SPCategories_3", "other_articles"};
    for (const QString &name : cleared + kept)
        fillFolder(name);
    QDir(cachesFolder(QStringLiteral("yx_topics"))).removeRecursively();
    QVariantMap result;
    QObject target;

    JurvanSDLibrary::clearCacheWithTarget(&target, [&](const QVariantMap &r) { result = r; }, QStringLiteral("settings"),
                                          false);
    ASSERT_TRUE(waitUntil([&] { return !result.isEmpty(); }));

    for (const QString &name : cleared) {
        if (name == QLatin1String("yx_topics"))
            EXPECT_FALSE(QFileInfo::exists(cachesFolder(name))) << "a missing folder stays missing";
        else
            EXPECT_TRUE(isEmptyFolder(name)) << name.toStdString();
    }
    for (const QString &name : kept)
        EXPECT_TRUE(holdsEntry(name)) << name.toStdString();
    EXPECT_EQ(result, (QVariantMap{{QStringLiteral("data"), QStringLiteral("")}, {QStringLiteral("userInfo"), QStringLiteral("settings")}}));
}

TEST_F(JurvanSDLibraryArchivesTest, ClearingUnderAnAppIdThatNamesNoFolderKeepsEveryOtherFolder)
{
    context->appIdValue = QStringLiteral("a/b");
    const QStringList kept{"yx_ServiceProviders", "yx_articles", "other_articles", "ImageCache"};
    for (const QString &name : kept)
        fillFolder(name);
    QVariantMap result;
    QObject target;

    JurvanSDLibrary::clearCacheWithTarget(&target, [&](const QVariantMap &r) { result = r; }, QVariant(), false);
    ASSERT_TRUE(waitUntil([&] { return !result.isEmpty(); }));

    for (const QString &name : kept)
        EXPECT_TRUE(holdsEntry(name)) << name.toStdString();
}

TEST_F(JurvanSDLibraryArchivesTest, TheImageLoadersDiskCacheIsClearedOnlyWhenAsked)
{
    for (const bool clearImages : {false, true}) {
        const QString key = QStringLiteral("http://img.test/cached-%1.jpg").arg(clearImages);
        ImageCacheAccess::storeImage(QImage(2, 2, QImage::Format_RGB32), key, true);
        ASSERT_TRUE(waitUntil([&] { return ImageCacheAccess::isCachedImageForFileName(key); }));
        QVariantMap result;
        QObject target;

        JurvanSDLibrary::clearCacheWithTarget(&target, [&](const QVariantMap &r) { result = r; }, QVariant(), clearImages);
        ASSERT_TRUE(waitUntil([&] { return !result.isEmpty(); }));

        EXPECT_EQ(ImageCacheAccess::isCachedImageForFileName(key), !clearImages) << "asked: " << clearImages;
    }
}

TEST_F(JurvanSDLibraryArchivesTest, ACancelledOrOrphanedClearingTellsNobody)
{
    bool told = false;
    {
        QObject target;
        auto operation = std::make_shared<JurvanOperationClearCache>(&target, [&](const QVariantMap &) { told = true; },
                                                                     QVariant());
        operation->cancel();
        operation->run();
    }
    auto orphaned = std::make_unique<QObject>();
    JurvanSDLibrary::clearCacheWithTarget(orphaned.get(), [&](const QVariantMap &) { told = true; }, QVariant(), true);
    ASSERT_TRUE(JurvanSDLibrary::sharedInstanceQueue().waitUntilAllOperationsAreFinished(5000));
    orphaned.reset();
    processEventsFor(50);

    EXPECT_FALSE(told);
}

TEST_F(JurvanSDLibraryArchivesTest, ClearPublicsDeletesThisUsersMessageFolderInTheBackground)
{
    context->userIdValue = QStringLiteral("77");
    fillFolder(QStringLiteral("yx_publics_77"));
    fillFolder(QStringLiteral("yx_publics"));
    JurvanSDLibrary::clearPublics();

    ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(cachesFolder(QStringLiteral("yx_publics_77"))); }));
    EXPECT_TRUE(holdsEntry(QStringLiteral("yx_publics")));
}

TEST_F(JurvanSDLibraryArchivesTest, TheCachesFolderIsTaggedForBackupTools)
{
    EXPECT_TRUE(JurvanSDLibrary::addSkipBackupAttributeToCachePath());
    EXPECT_TRUE(JurvanSDLibrary::addSkipBackupAttributeToCachePath());
    QFile tag(cachesFolder(QStringLiteral("CACHEDIR.TAG")));
    ASSERT_TRUE(tag.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tag.readAll().startsWith("Signature: 8a477f597d28d172789f06886806bc55"));
}

TEST_F(JurvanSDLibraryArchivesTest, ObjectForPathReadsAnArchiveAndNothingElse)
{
    const QString path = QDir(JurvanSDLibrary::filePathForArchivedObject(3)).filePath(QStringLiteral("user_feeds"));
    EXPECT_FALSE(JurvanSDLibrary::objectForPath(path).isValid());
    ASSERT_TRUE(pf::KeyedArchiver::archiveRootObject(QVariant(QVariantList{1, 2}), path));
    EXPECT_EQ(JurvanSDLibrary::objectForPath(path).toList().size(), 2);
}

} // namespace
