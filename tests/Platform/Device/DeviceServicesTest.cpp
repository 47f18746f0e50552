#include "Platform/Device/MessageComposer.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/PhotoLibraryViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/WaitUntil.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class PhotoFolderTest : public ::testing::Test
{
protected:
    PhotoFolderTest() { pf::PhotoLibrary::setFolder(folder.path()); }
    ~PhotoFolderTest() override { pf::PhotoLibrary::setFolder(QString()); }

    QString addPhoto(const QString &name, const QSize &size, qint64 age)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = folder.filePath(name);
        picture.save(path);
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(PhotoFolderTest, PhotosComeNewestFirstAndAreReadNoLargerThanAsked)
{
    const QString old = addPhoto(QStringLiteral("old.jpg"), QSize(3000, 1500), 3600);
    const QString fresh = addPhoto(QStringLiteral("fresh.png"), QSize(40, 30), 10);
    QFile(folder.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(pf::PhotoLibrary::photos(), (QStringList{fresh, old})) << "photos only";
    EXPECT_EQ(pf::PhotoLibrary::readPicture(old, 300).size(), QSize(300, 150));
    EXPECT_EQ(pf::PhotoLibrary::readPicture(fresh, 300).size(), QSize(40, 30)) << "never enlarged";
    EXPECT_TRUE(pf::PhotoLibrary::readPicture(folder.filePath(QStringLiteral("notes.txt")), 0).isNull());

    QObject owner;
    QImage loaded;
    bool onMainThread = false;
    pf::PhotoLibrary::loadPicture(old, 100, &owner, [&](const QImage &picture) {
        loaded = picture;
        onMainThread = QThread::currentThread() == qApp->thread();
    });
    ASSERT_TRUE(waitUntil([&] { return !loaded.isNull(); }));
    EXPECT_EQ(loaded.size(), QSize(100, 50));
    EXPECT_TRUE(onMainThread);
}

// The picker's delegate: what it was handed.
class PickerAnswers : public pf::ImagePickerControllerDelegate
{
public:
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *, const QImage &picture) override
    {
        picked = picture;
    }
    void imagePickerControllerDidCancel(pf::ImagePickerController *) override { ++cancels; }
    QImage picked;
    int cancels = 0;
};

TEST_F(PhotoFolderTest, ThePickerHandsOverThePhotoTapped)
{
    addPhoto(QStringLiteral("a.png"), QSize(64, 48), 20);
    pf::Window window;
    auto *picker = new pf::ImagePickerController(pf::ImagePickerController::SourceType::PhotoLibrary);
    PickerAnswers answers;
    picker->setDelegate(&answers);
    window.setRootViewController(picker);
    uitest::show(window);
    auto *grid = qobject_cast<pf::PhotoLibraryViewController *>(picker->topViewController());
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->photos().size(), 1);
    grid->pickPhotoAtIndex(0);
    ASSERT_TRUE(waitUntil([&] { return !answers.picked.isNull(); }));
    EXPECT_EQ(answers.picked.size(), QSize(64, 48));
    picker->cancel();
    EXPECT_EQ(answers.cancels, 1);
    EXPECT_TRUE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerController::SourceType::PhotoLibrary));
}

TEST(MessageComposerTest, ThisMachineCannotSendAndSaysSoOnALaterTurn)
{
    const auto composer = pf::MessageComposer::current();
    EXPECT_FALSE(composer->canSendText());
    std::optional<pf::MessageComposeResult> result;
    composer->present({QStringLiteral("YX8848"), {QStringLiteral("106900001001")}},
                      [&result](pf::MessageComposeResult r) { result = r; });
    EXPECT_FALSE(result) << "never inside the call";
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, pf::MessageComposeResult::Failed);
}

} // namespace
