#include "Platform/Foundation/AtomicFile.h"

#include "support/TempDataRoot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

class AtomicFileTest : public ::testing::Test
{
protected:
    TempDataRoot root;
    QString path = QDir(root.path()).filePath("hostInfo");
};

} // namespace

TEST_F(AtomicFileTest, ReplacesContentsAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(pf::AtomicFile::write(path, "first"));
    ASSERT_TRUE(pf::AtomicFile::write(path, "second"));
    EXPECT_EQ(contents(path), "second");
    EXPECT_EQ(entries(root.path()), QStringList{"hostInfo"});
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(AtomicFileTest, TemporaryFileLeftByACrashDoesNotReplaceTheGoodFile)
{
    ASSERT_TRUE(pf::AtomicFile::write(path, "good"));
    // What a crash between writing the temporary file and renaming it leaves behind.
    QFile stale(path + ".AbC123.tmp");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("half-writ");
    stale.close();

    EXPECT_EQ(contents(path), "good");
    ASSERT_TRUE(pf::AtomicFile::write(path, "newer"));
    EXPECT_EQ(contents(path), "newer");
}

TEST_F(AtomicFileTest, FailureKeepsTheOldFileAndReportsAnError)
{
    pf::Error error;
    EXPECT_FALSE(pf::AtomicFile::write(QDir(root.path()).filePath("missing/folder/file"), "x", &error));
    EXPECT_EQ(error.domain(), pf::AtomicFile::ErrorDomain);
    EXPECT_FALSE(error.localizedFailureReason().isEmpty());

    QDir(root.path()).mkdir("folder");
    EXPECT_FALSE(pf::AtomicFile::write(QDir(root.path()).filePath("folder"), "x"));
    EXPECT_EQ(entries(root.path()), QStringList());
}
