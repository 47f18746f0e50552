#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/Support/DraftFolder.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A JPEG file is whole when it ends in the end-of-image marker.
bool isWholeJpeg(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 2 && file.readAll().endsWith("\xff\xd9");
}

// Every decode is counted: where it ran and whether it was at the stored size.
class DraftImagePreparationTest : public ::testing::Test
{
protected:
    DraftImagePreparationTest()
    {
        QThread *gui = QThread::currentThread();
        pf::ImageDecoder::setObserver([this, gui](const QSize &source, const QSize &decoded) {
            decodes.ref();
            if (QThread::currentThread() == gui)
                onGuiThread.ref();
            if (decoded == source)
                fullSize.ref();
        });
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(QColor(120, 160, 90));
        path = folder.filePath(QStringLiteral("big.jpg"));
        photo.save(path, "JPEG", 80);
    }
    ~DraftImagePreparationTest() override { pf::ImageDecoder::setObserver({}); }

    TempDataRoot root;
    QTemporaryDir folder;
    QString path;
    QAtomicInt decodes, onGuiThread, fullSize;
};

TEST_F(DraftImagePreparationTest, APickedPhotoAndItsThumbnailAreDecodedSmallOffTheGuiThread)
{
    auto image = JurvanDraftImage::withImageFile(path);
    ASSERT_TRUE(image);
    ASSERT_TRUE(waitUntil([&image] { return !image->isPreparing(); }));
    EXPECT_FALSE(image->image().isNull());
    EXPECT_LE(image->image().width(), 640) << "the upload copy is 640 wide at most";

    bool thumbnailDone = false;
    QObject owner;
    pf::PhotoLibrary::thumbnail(std::make_shared<const pf::PhotoAsset>(path, QDateTime()), QSizeF(75, 75), &owner,
                                [&thumbnailDone](const pf::Image &) { thumbnailDone = true; });
    ASSERT_TRUE(waitUntil([&thumbnailDone] { return thumbnailDone; }));

    EXPECT_GE(decodes.loadRelaxed(), 2);
    EXPECT_EQ(onGuiThread.loadRelaxed(), 0);
    EXPECT_EQ(fullSize.loadRelaxed(), 0);
}

// Photos picked together share one sync of their files: none is published before every file of
// the batch is complete under its own name, with no temporary left, even the small one that is
// ready long before the others.
TEST_F(DraftImagePreparationTest, PhotosPickedTogetherArePublishedOnlyOnceAllTheirFilesAreComplete)
{
    QImage small(400, 300, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    const QString smallPath = folder.filePath(QStringLiteral("small.jpg"));
    ASSERT_TRUE(small.save(smallPath, "JPEG", 80));
    QList<std::shared_ptr<JurvanDraftImage>> images;
    QStringList seenAtEachPublication;
    QObject owner;
    pf::NotificationCenter::defaultCenter().addObserver(&owner, JurvanDraftImage::DidPrepareNotification,
                                                        [&](const pf::Notification &) {
        QStringList complete;
        for (const QString &name : QDir(DraftFolder::path()).entryList(QDir::Files | QDir::Hidden))
            complete.append(isWholeJpeg(QDir(DraftFolder::path()).filePath(name)) ? name : "incomplete " + name);
        seenAtEachPublication.append(complete.join(' '));
    });

    QStringList picked;
    for (int copy = 0; copy < 3; ++copy) {
        picked.append(folder.filePath(QStringLiteral("big%1.jpg").arg(copy)));
        ASSERT_TRUE(QFile::copy(path, picked.last()));
    }
    picked.append(smallPath); // last, yet ready first
    for (const QString &photo : picked)
        images.append(JurvanDraftImage::withImageFile(photo));
    ASSERT_TRUE(waitUntil([&] { return seenAtEachPublication.size() == images.size(); }, 60000));

    QStringList names;
    for (const auto &image : images)
        names.append(image->localImagePath());
    names.sort();
    ASSERT_EQ(names.size(), 4);
    EXPECT_FALSE(names.contains(QString()));
    for (const QString &seen : seenAtEachPublication)
        EXPECT_EQ(seen, names.join(' '));
}

} // namespace
