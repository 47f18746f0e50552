#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QAtomicInt>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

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

} // namespace
