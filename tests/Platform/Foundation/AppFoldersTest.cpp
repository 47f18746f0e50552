#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/CheckedFileName.h"

#include "support/TempDataRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(AppFolders, AllFoldersLieUnderTheDataRootAndAreCreated)
{
    const TempDataRoot root;
    const QDir rootDir(root.path());
    const struct
    {
        QString path;
        QString relative;
    } cases[] = {
        {pf::AppFolders::documentsPath(), "Documents"},
        {pf::AppFolders::libraryPath(), "Library"},
        {pf::AppFolders::cachesPath(), "Library/Caches"},
        {pf::AppFolders::preferencesPath(), "Library/Preferences"},
        {pf::AppFolders::temporaryPath(), "tmp"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.path, rootDir.filePath(c.relative));
        EXPECT_TRUE(QFileInfo(c.path).isDir()) << qPrintable(c.relative);
    }
}

TEST(AppFolders, RootCanBeMovedAndRestored)
{
    const QString before = pf::AppFolders::dataRoot();
    {
        const TempDataRoot root;
        EXPECT_EQ(pf::AppFolders::dataRoot(), root.path());
    }
    EXPECT_EQ(pf::AppFolders::dataRoot(), before);
}

TEST(CheckedFileName, RejectsNamesThatLeaveTheirFolder)
{
    const struct
    {
        QString name;
        bool valid;
    } cases[] = {
        {"12345", true},
        {"clip_12_articles", true},
        {"a..b", true},
        {".hidden", true},
        {"文章", true},
        {QString(), false},
        {"", false},
        {".", false},
        {"..", false},
        {"../etc", false},
        {"a/b", false},
        {"/abs", false},
        {"a\\b", false},
        {QString("a") + QChar(0) + "b", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pf::CheckedFileName::isValid(c.name), c.valid) << qPrintable(c.name);
        const QString path = pf::CheckedFileName::pathIn("/data/Caches", c.name);
        EXPECT_EQ(path.isNull(), !c.valid) << qPrintable(c.name);
        if (c.valid) {
            EXPECT_EQ(path, "/data/Caches/" + c.name);
        }
    }
}
