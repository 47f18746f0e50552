#include "Core/API/Archives/JurvanArchiveStore.h"
#include "Core/CoreTestSupport.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class JurvanArchiveStoreTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(JurvanArchiveStoreTest, WritesToOnePathLandInCallOrder)
{
    for (int length = 1; length <= 50; ++length) {
        QVariantList list;
        for (int i = 0; i < length; ++i)
            list.append(i);
        JurvanArchiveStore::archiveObject(QVariant(list), path("user_feeds"));
    }
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    EXPECT_EQ(JurvanArchiveStore::unarchiveObjectFromFile(path("user_feeds")).toList().size(), 50);
}

TEST_F(JurvanArchiveStoreTest, WritesWhatTheObjectWasAtTheCall)
{
    QVariantList list{QStringLiteral("a")};
    JurvanArchiveStore::archiveObject(QVariant(list), path("headlines"));
    list.append(QStringLiteral("b"));
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    EXPECT_EQ(JurvanArchiveStore::unarchiveObjectFromFile(path("headlines")).toList(), (QVariantList{QStringLiteral("a")}));
}

TEST_F(JurvanArchiveStoreTest, SyncWritesAtOnceAndAMissingFileReadsAsNil)
{
    EXPECT_FALSE(JurvanArchiveStore::unarchiveObjectFromFile(path("none")).isValid());
    EXPECT_TRUE(JurvanArchiveStore::syncArchiveObject(QVariant(QStringLiteral("now")), path("now")));
    EXPECT_EQ(JurvanArchiveStore::unarchiveObjectFromFile(path("now")).toString(), QStringLiteral("now"));
}

} // namespace
