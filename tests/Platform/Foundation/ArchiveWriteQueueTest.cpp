#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ArchiveWriteQueueTest : public ::testing::Test
{
protected:
    TempDataRoot root;
    QString path = QDir(root.path()).filePath("clip_7_articles");
};

QVariantList listOfSize(int size)
{
    QVariantList list;
    for (int i = 0; i < size; ++i)
        list.append(QStringLiteral("article %1").arg(i));
    return list;
}

} // namespace

TEST_F(ArchiveWriteQueueTest, WritesToOnePathLandInCallOrder)
{
    QList<int> completions;
    // Large lists first: a slow early write must not finish after a quick later one.
    for (int size = 40; size >= 1; --size)
        pf::ArchiveWriteQueue::archiveRootObject(listOfSize(size * 500), path, nullptr,
                                                 [&completions, size](bool ok) { completions.append(ok ? size : -size); });
    pf::ArchiveWriteQueue::archiveRootObject(QVariantList{"newest"}, path);
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(10000));

    EXPECT_EQ(pf::KeyedUnarchiver::unarchiveObjectWithFile(path).toList(), QVariantList{"newest"});
    ASSERT_TRUE(waitUntil([&] { return completions.size() == 40; }));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(completions[i], 40 - i);
}

TEST_F(ArchiveWriteQueueTest, RemovalIsOrderedWithWrites)
{
    pf::ArchiveWriteQueue::archiveRootObject(listOfSize(3), path);
    pf::ArchiveWriteQueue::remove(path);
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    EXPECT_FALSE(QFileInfo::exists(path));

    pf::ArchiveWriteQueue::remove(path);
    pf::ArchiveWriteQueue::archiveRootObject(listOfSize(3), path);
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    EXPECT_EQ(pf::KeyedUnarchiver::unarchiveObjectWithFile(path).toList().size(), 3);
}

TEST_F(ArchiveWriteQueueTest, FailureIsReportedAndGoneOwnerHearsNothing)
{
    bool unarchivable = true;
    bool missingFolder = true;
    pf::ArchiveWriteQueue::archiveRootObject(QVariant(QSizeF(1, 1)), path, nullptr, [&](bool ok) { unarchivable = ok; });
    pf::ArchiveWriteQueue::write(QDir(root.path()).filePath("no/such/folder"), "x", nullptr,
                                 [&](bool ok) { missingFolder = ok; });
    int heardByGoneOwner = 0;
    auto *owner = new QObject;
    pf::ArchiveWriteQueue::write(path, "x", owner, [&](bool) { ++heardByGoneOwner; });
    delete owner;
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    waitForPostedTasks();
    EXPECT_FALSE(unarchivable);
    EXPECT_FALSE(missingFolder);
    EXPECT_EQ(heardByGoneOwner, 0);
}
