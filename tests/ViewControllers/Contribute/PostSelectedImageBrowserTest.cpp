/*
 * Checks that the browser for picked pictures deletes from the very list its caller holds, posts a
 * notification about it, and closes once the list is empty. The fixture keeps that list in a
 * shared pointer and counts the notifications.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/Shared/ImagePicker/PostSelectedImageBrowserViewController.h"

#include <QImage>

namespace {

using Browser = PostSelectedImageBrowserViewController;

class PostSelectedImageBrowserTest : public accounttest::AccountTest
{
protected:
    PostSelectedImageBrowserTest() : pictures(std::make_shared<QList<Browser::ImageAsset>>())
    {
        for (int i = 0; i < 3; ++i) {
            QImage picture(300, 200, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(100 * i, 150, 210));
            pictures->append(pf::CodingPtr(JurvanDraftImage::withOriginImage(picture)));
        }
        pf::NotificationCenter::defaultCenter().addObserver(&watch, SelectedImageDeletedNotification,
                                                            [this](const pf::Notification &) { ++deletions; });
    }

    Browser *open(qint64 index)
    {
        auto *browser = new Browser;
        browser->setImageAssets(pictures);
        // The index counts from zero, so 1 is shown as "2/3".
        browser->setCurrentImageIndex(index);
        push(browser);
        uitest::settle();
        return browser;
    }

    Browser::ImageAssets pictures;
    QObject watch;
    int deletions = 0;
};

TEST_F(PostSelectedImageBrowserTest, DeletingTakesThePictureOutOfTheEditorsListAndTheLastClosesTheBrowser)
{
    auto *browser = open(1);
    EXPECT_EQ(browser->indexLabel()->text(), QStringLiteral("2/3"));
    writeShot(QStringLiteral("picked_image_browser"));

    // Taken before the deletion, so that afterwards it can be found again at position 1, where it
    // moves once the second picture is gone.
    const pf::CodingPtr third = std::get<pf::CodingPtr>(pictures->at(2));
    browser->deleteImageAtIndex();
    EXPECT_EQ(pictures->size(), 2) << "the list is the editor's own";
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(std::get<pf::CodingPtr>(pictures->at(1)), third);

    // Two pictures are left and nothing settles between the calls. With the last position deleted,
    // the browser must step back to a valid index by itself before the next call.
    browser->deleteImageAtIndex();
    browser->deleteImageAtIndex();
    uitest::settle();
    EXPECT_TRUE(pictures->isEmpty());
    EXPECT_EQ(top(), start) << "deleting the last picture closes the browser";
}

} // namespace
