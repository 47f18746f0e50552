/*
 * Follows a draft picture from the full-size image in memory to a scaled file in the drafts
 * folder. Setting an asset address starts the work; the tests poll until it has finished and then
 * compare the picture in memory, the file name and the file itself. The file name is the MD5 of
 * the address in hex, so a test can work out the path without asking the object.
 */
#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QImage bitmapOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

class JurvanDraftImageTest : public ::testing::Test
{
protected:
    static QString draftFile(const QString &name) { return QDir(JurvanSDLibraryDrafts::draftFolder()).filePath(name); }
    // The origin image is dropped when preparation ends, whether or not the save worked: the
    // failed-save test waits on this too. To learn that a file was written, wait for
    // localImagePath() instead.
    static bool isPrepared(const JurvanDraftImage &image) { return image.originImage.isNull(); }

    TempDataRoot root;
    const QUrl asset{QStringLiteral("assets-library://asset/asset.JPG?id=7")};
};

TEST_F(JurvanDraftImageTest, APickedPictureIsPreparedInTheBackgroundAndPublishedWhole)
{
    auto image = JurvanDraftImage::withOriginImage(bitmapOfSize(1280, 960));
    image->setAssetURL(asset);
    EXPECT_EQ(image->showImage().size(), QSize(1280, 960)) << "the picked picture shows at once";
    EXPECT_TRUE(image->localImagePath().isNull());

    ASSERT_TRUE(waitUntil([&] { return isPrepared(*image); }));
    // The picture is brought to width 640, so the height becomes 960 * 640 / 1280 = 480.
    EXPECT_EQ(image->image().size(), QSize(640, 480));
    EXPECT_EQ(image->showImage().size(), QSize(640, 480));
    EXPECT_EQ(image->localImagePath(), pf::Digest::md5Hex(asset.toString()));
    EXPECT_EQ(QImage(draftFile(image->localImagePath())).size(), QSize(640, 480));
}

TEST_F(JurvanDraftImageTest, OnlyTheLatestAddressIsPublished)
{
    auto image = JurvanDraftImage::withOriginImage(bitmapOfSize(100, 50));
    const QUrl later(QStringLiteral("assets-library://asset/asset.JPG?id=8"));
    image->setAssetURL(asset);
    image->setAssetURL(later);
    ASSERT_TRUE(waitUntil([&] { return isPrepared(*image); }));
    // A result for the first address could still be queued when the wait ends; running the queued
    // tasks lets a late overwrite show up in the checks below.
    waitForPostedTasks();
    EXPECT_EQ(image->localImagePath(), pf::Digest::md5Hex(later.toString()));
    EXPECT_EQ(image->assetURL(), later);
}

TEST_F(JurvanDraftImageTest, AFailedSaveKeepsThePictureInMemoryWithoutAFileName)
{
    // A plain file standing at the folder's path keeps the folder from being created, so the save
    // must fail. The parent directory has to exist first, because opening a QFile does not create
    // directories.
    QFile blocker(JurvanSDLibraryDrafts::draftFolder());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(blocker.fileName()).path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto image = JurvanDraftImage::withOriginImage(bitmapOfSize(64, 64));
    image->setAssetURL(asset);
    ASSERT_TRUE(waitUntil([&] { return isPrepared(*image); }));
    EXPECT_TRUE(image->localImagePath().isNull());
    EXPECT_EQ(image->showImage().size(), QSize(64, 64));
}

TEST_F(JurvanDraftImageTest, WithoutAnAddressNothingIsSaved)
{
    auto image = JurvanDraftImage::withOriginImage(bitmapOfSize(64, 64));
    image->setAssetURL(QUrl());
    // There is no event to wait for when no work is started, so events run for a fixed spell
    // before the checks.
    processEventsFor(100);
    EXPECT_FALSE(image->originImage.isNull());
    EXPECT_TRUE(image->localImagePath().isNull());
    EXPECT_FALSE(QFileInfo::exists(JurvanSDLibraryDrafts::draftFolder()));
}

TEST_F(JurvanDraftImageTest, TheFileIsWrittenEvenWhenTheDraftImageIsGone)
{
    // The test keeps no pointer past this statement, so the background work must hold what it
    // needs itself, and the file is the one thing left to poll.
    JurvanDraftImage::withOriginImage(bitmapOfSize(64, 64))->setAssetURL(asset);
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(draftFile(pf::Digest::md5Hex(asset.toString()))); }));
}

TEST_F(JurvanDraftImageTest, APickedFileIsReadAtScreenSizeAndSavedAtWidth640)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("picked.png"));
    ASSERT_TRUE(bitmapOfSize(2000, 1000).save(path));
    EXPECT_FALSE(JurvanDraftImage::withImageFile(QDir(root.path()).filePath(QStringLiteral("missing.png"))));
    const QString notAPicture = QDir(root.path()).filePath(QStringLiteral("notes.txt"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_FALSE(JurvanDraftImage::withImageFile(notAPicture));

    const auto image = JurvanDraftImage::withImageFile(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->assetURL(), QUrl::fromLocalFile(path));
    ASSERT_TRUE(waitUntil([&] { return !image->localImagePath().isNull(); }));
    EXPECT_EQ(image->image().size(), QSize(640, 320)) << "at most the screen's 640 x 1136 pixels";
    EXPECT_EQ(QImage(draftFile(image->localImagePath())).size(), QSize(640, 320));
}

TEST_F(JurvanDraftImageTest, ARestoredImageReadsItsFileOnFirstUseAndRetriesAMissingOne)
{
    auto image = JurvanDraftImage::withOriginImage(bitmapOfSize(64, 32));
    image->setAssetURL(asset);
    ASSERT_TRUE(waitUntil([&] { return !image->localImagePath().isNull(); }));
    const QString file = draftFile(image->localImagePath());
    const QString moved = file + QStringLiteral(".away");
    // The archive holds the file's name and no pixels, so with the file moved away the restored
    // object has nothing to show.
    ASSERT_TRUE(QFile::rename(file, moved));

    const auto restored = pf::KeyedUnarchiver::unarchivedObject<JurvanDraftImage>(pf::KeyedArchiver::archivedData(image));
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->showImage().isNull()) << "the file is missing";
    // With the file back, the next use must read it again: a failed first read may not be kept as
    // the answer.
    ASSERT_TRUE(QFile::rename(moved, file));
    EXPECT_EQ(restored->image().size(), QSize(64, 32));
    EXPECT_EQ(restored->showImage().size(), QSize(64, 32));
}

} // namespace
