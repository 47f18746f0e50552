#include "Platform/Foundation/AtomicFile.h"

#include "support/TempDataRoot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/file.h>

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

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("half-writ");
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

TEST_F(AtomicFileTest, RemovesTheTemporariesKilledWritesLeftAndNothingElse)
{
    ASSERT_TRUE(pf::AtomicFile::write(path, "good"));
    const QStringList stale{"hostInfo.AbC123.tmp", ".app.defaults.x1Y2z3.tmp", "clip_7_articles.000000.tmp"};
    const QStringList kept{"hostInfo.tmp", "notes.tmp", "hostInfo.AbC12.tmp", "hostInfo.AbC1234.tmp",
                           "hostInfo.AbC123.tmp.bak", "hostInfo.Ab-123.tmp", ".AbC123.tmp"};
    for (const QString &name : stale + kept)
        touch(QDir(root.path()).filePath(name));
    QDir(root.path()).mkdir("folder.AbC123.tmp");

    EXPECT_EQ(pf::AtomicFile::removeStaleTemporaries(root.path()), stale.size());

    QStringList left = entries(root.path());
    QStringList expected = kept + QStringList{"hostInfo"};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QDir(root.path()).exists("folder.AbC123.tmp"));
    EXPECT_EQ(contents(path), "good");
}

TEST_F(AtomicFileTest, ASweepNeverTakesTheTemporaryOfAWriteInProgress)
{
    const QByteArray large(256 * 1024, 'x');
    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    std::thread writer([&] {
        for (int round = 0; round < 30; ++round) {
            if (!pf::AtomicFile::write(path, large + QByteArray::number(round)))
                ++failures;
        }
        writing = false;
    });
    while (writing)
        pf::AtomicFile::removeStaleTemporaries(root.path());
    writer.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(contents(path), large + "29");
    EXPECT_EQ(entries(root.path()), QStringList{"hostInfo"});
}

// Another process's write holds a lock on its temporary until it has renamed it; its sweeps and
// ours leave such a temporary alone, and take it once the lock has gone (with its killed writer).
// Every folder below the root is swept, and only temporaries go.
TEST_F(AtomicFileTest, ASweepTakesEveryUnheldTemporaryBelowTheRootAndNoHeldOne)
{
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("Library/Caches/ImageCache"));
    const QStringList stale{"hostInfo.AbC123.tmp", "Library/Caches/ImageCache/0cc175b9.x1Y2z3.tmp"};
    const QStringList kept{"hostInfo", "Library/Caches/ImageCache/0cc175b9", "Library/notes.tmp"};
    for (const QString &name : stale + kept)
        touch(dir.filePath(name));
    const QString held = dir.filePath("Library/Caches/portal.plist.Qr5tU7.tmp");
    touch(held);
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);

    EXPECT_EQ(pf::AtomicFile::removeStaleTemporariesUnder(root.path()), stale.size());
    for (const QString &name : stale)
        EXPECT_FALSE(dir.exists(name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(dir.exists(name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(held)) << "a write under way";

    holder.close();
    EXPECT_EQ(pf::AtomicFile::removeStaleTemporariesUnder(root.path()), 1);
    EXPECT_FALSE(QFile::exists(held));
}

// Writers finishing together share the folder's syncs; none may be left waiting or lose its file.
TEST_F(AtomicFileTest, WritersInOneFolderAllLandWhileSharingItsSyncs)
{
    const QStringList folders{QDir(root.path()).filePath("a"), QDir(root.path()).filePath("b")};
    for (const QString &folder : folders)
        ASSERT_TRUE(QDir().mkpath(folder));
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 8; ++writer) {
        writers.emplace_back([&, writer] {
            for (int round = 0; round < 25; ++round) {
                const QString file = QDir(folders[writer % 2]).filePath(QStringLiteral("w%1-%2").arg(writer).arg(round % 5));
                if (!pf::AtomicFile::write(file, QByteArray::number(writer * 100 + round)))
                    ++failures;
            }
        });
    }
    for (std::thread &writer : writers)
        writer.join();

    EXPECT_EQ(failures, 0);
    for (int writer = 0; writer < 8; ++writer) {
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(contents(QDir(folders[writer % 2]).filePath(QStringLiteral("w%1-%2").arg(writer).arg(slot))),
                      QByteArray::number(writer * 100 + 20 + slot));
    }
    EXPECT_EQ(entries(folders[0]).size() + entries(folders[1]).size(), 40);
}
