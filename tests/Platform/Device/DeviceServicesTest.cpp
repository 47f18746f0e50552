#include "Platform/Device/MessageComposer.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/PhotoLibraryViewController.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/WaitUntil.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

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
    EXPECT_EQ(pf::PhotoLibrary::readPicture(old, 300).image.size(), QSize(300, 150));
    EXPECT_EQ(pf::PhotoLibrary::readPicture(fresh, 300).image.size(), QSize(40, 30)) << "never enlarged";
    EXPECT_TRUE(pf::PhotoLibrary::readPicture(folder.filePath(QStringLiteral("notes.txt")), 300).image.isNull());

    QObject owner;
    QImage loaded;
    bool onMainThread = false;
    pf::PhotoLibrary::loadPicture(old, 100, &owner, [&](const pf::PhotoLibrary::Picture &picture) {
        loaded = picture.image;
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

// A picture stating more pixels than are decoded is refused from its header, and a file that
// does not decode is refused too: the grid keeps their tiles, each saying it cannot be read under
// the file's name, and picking one names the file and why in an alert instead of handing anything
// over. Nothing is decoded of the stated 144 megapixels, which Qt would decode whole (for seconds)
// before scaling them down.
TEST_F(PhotoFolderTest, ThePickerNamesEachPictureItCannotRead)
{
    QImage mono(12000, 12000, QImage::Format_Mono);
    mono.fill(0);
    ASSERT_TRUE(mono.save(folder.filePath(QStringLiteral("huge.png"))));
    mono = QImage();
    QFile broken(folder.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    addPhoto(QStringLiteral("fine.png"), QSize(64, 48), 3600);
    std::mutex decodedMutex;
    QList<QSize> decodedSources;
    pf::ImageDecoder::setObserver([&](const QSize &source, const QSize &) {
        const std::lock_guard lock(decodedMutex);
        decodedSources.append(source);
    });

    pf::Window window;
    auto *picker = new pf::ImagePickerController(pf::ImagePickerController::SourceType::PhotoLibrary);
    PickerAnswers answers;
    picker->setDelegate(&answers);
    window.setRootViewController(picker);
    uitest::show(window);
    auto *grid = qobject_cast<pf::PhotoLibraryViewController *>(picker->topViewController());
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->photos().size(), 3) << "a file that cannot be read is listed all the same";
    const QString unreadable = pf::PhotoLibraryViewController::UnreadableTileText + QLatin1Char('\n');
    EXPECT_TRUE(waitUntil([&] {
        return uitest::showsTexts(&window, {unreadable + QStringLiteral("huge.png"), unreadable + QStringLiteral("broken.jpg")});
    })) << uitest::showsTexts(&window, {unreadable});

    const struct
    {
        const char *name;
        QString message;
    } cases[] = {
        {"huge.png", QStringLiteral("“huge.png”太大（12000 × 12000），无法读取")},
        {"broken.jpg", QStringLiteral("无法读取“broken.jpg”")},
    };
    for (const auto &file : cases) {
        SCOPED_TRACE(file.name);
        grid->pickPhotoAtIndex(int(grid->photos().indexOf(folder.filePath(QString::fromLatin1(file.name)))));
        pf::AlertView *alert = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (alert = window.findChild<pf::AlertView *>()) != nullptr; }));
        EXPECT_EQ(alert->title(), pf::PhotoLibraryViewController::UnreadableAlertTitle);
        EXPECT_EQ(alert->message(), file.message);
        alert->dismissWithClickedButtonIndex(0, false);
        ASSERT_TRUE(waitUntil([&] { return window.findChild<pf::AlertView *>() == nullptr; }));
    }
    pf::ImageDecoder::setObserver({});
    EXPECT_TRUE(answers.picked.isNull());
    EXPECT_FALSE(decodedSources.contains(QSize(12000, 12000)));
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
