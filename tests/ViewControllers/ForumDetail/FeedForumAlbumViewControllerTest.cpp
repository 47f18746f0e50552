/*
 * Exercises the picture album that a forum page presents: deleting pictures, closing on a tap, and
 * the look of its bars. The fixture puts a base page in a navigation stack, and each test presents
 * an album from that page. Deletions are seen through a notification whose objects gather in a
 * list shared by the fixture, while closing is seen as the stack no longer presenting anything.
 * Presenting and tapping are followed by a settle, so the checks read the state after the pending
 * events have run.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/ForumDetail/FeedForumAlbumViewController.h"
#include "ViewControllers/Shared/Share/AlbumViewControllerPresentation.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using frametest::FrameTest;
using Picture = AlbumBaseViewController::Picture;

// Gives each picture its own plain hue, 100 degrees apart: three pictures get 0, 100 and 200. A
// fifth would ask for hue 400, beyond the 359 that QColor takes, so keep count at four or less.
QList<Picture> pictures(int count)
{
    QList<Picture> list;
    for (int i = 0; i < count; ++i) {
        QImage image(480, 360, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 100, 140, 220));
        list.append(pf::CodingPtr(JurvanDraftImage::withOriginImage(image)));
    }
    return list;
}

// The album presented from a page, as the comment bar does.
class FeedForumAlbumViewControllerTest : public FrameTest
{
protected:
    FeedForumAlbumViewControllerTest()
    {
        // The notification's object is the deleted picture, so the list records both how many
        // deletions were told and which pictures they were.
        pf::NotificationCenter::defaultCenter().addObserver(&observer, AlbumBaseViewControllerDidDeleteImageNotification,
                                                            [this](const pf::Notification &n) { deleted.append(n.object()); });
        home = new JVBaseViewController;
        stack = new JurvanNavigationController(home);
        showRoot(stack);
        uitest::settle();
    }

    FeedForumAlbumViewController *present(const QList<Picture> &shown, int page)
    {
        auto *album = new FeedForumAlbumViewController(shown);
        // The page index counts from 0 and is set before presenting, so the album opens on that
        // picture: index 1 of two reads "2/2".
        album->setCurrentPageIndex(page, false);
        AlbumViewControllerPresentation::presentAlbumViewController(home, album, home->view());
        uitest::settle();
        return album;
    }

    uitest::ImmediateAnimations immediate;
    QObject observer;
    QVariantList deleted;
    // Guarded pointers read null once their controller is destroyed, where a plain pointer would
    // dangle.
    QPointer<JVBaseViewController> home;
    QPointer<JurvanNavigationController> stack;
};

TEST_F(FeedForumAlbumViewControllerTest, DeletingTheShownPictureTellsWhichAndTheLastClosesIt)
{
    const QList<Picture> shown = pictures(2);
    QPointer<FeedForumAlbumViewController> album = present(shown, 1);
    ASSERT_EQ(stack->presentedViewController(), album.data());
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("2/2"));

    album->deleteButtonTapped();
    uitest::settle();
    ASSERT_EQ(deleted.size(), 1);
    // Picture is a variant, so the draft image is taken out of it before it is compared with the
    // object the notification carried.
    EXPECT_EQ(deleted.first().value<pf::CodingPtr>(), std::get<pf::CodingPtr>(shown.at(1)));
    EXPECT_EQ(album->pictures().size(), 1);
    // Index 1 went away, so the album falls back to the remaining picture, and both the position
    // and the total change from "2/2" to "1/1".
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("1/1"));
    EXPECT_EQ(stack->presentedViewController(), album.data());

    album->deleteButtonTapped();
    uitest::settle();
    ASSERT_EQ(deleted.size(), 2);
    EXPECT_EQ(deleted.last().value<pf::CodingPtr>(), std::get<pf::CodingPtr>(shown.at(0)));
    EXPECT_EQ(stack->presentedViewController(), nullptr);
}

TEST_F(FeedForumAlbumViewControllerTest, ASingleTapClosesItAndTheBarsNeverHide)
{
    QPointer<FeedForumAlbumViewController> album = present(pictures(3), 0);
    // Calls the paging callback directly, as if a swipe had begun; the bars must stay shown and
    // opaque through it.
    album->paginatorViewWillBeginPaging(album->paginatorView());
    uitest::settle();
    EXPECT_FALSE(album->isBarHidden());
    EXPECT_EQ(album->toolbar()->alpha(), 1);

    // True means the tap was consumed. No image view is needed for that, hence the null first
    // argument.
    EXPECT_TRUE(album->tapDetectedImageViewGotSingleTapAtPoint(nullptr, QPointF(160, 300)));
    uitest::settle();
    EXPECT_EQ(stack->presentedViewController(), nullptr);
    EXPECT_TRUE(deleted.isEmpty());
}

TEST_F(FeedForumAlbumViewControllerTest, RegisteredAndDrawnWithItsTrashButton)
{
    EXPECT_TRUE(ViewControllerRegistry::containsClass(QStringLiteral("FeedForumAlbumViewController")));

    QPointer<FeedForumAlbumViewController> album = present(pictures(3), 1);
    const QRectF toolbar = album->toolbar()->frame();
    const QRectF trash = album->deleteButton()->frame();
    EXPECT_EQ(toolbar.bottom(), album->view()->bounds().bottom());
    EXPECT_EQ(trash.size(), QSizeF(25, 25));
    // The button's frame is in the toolbar's own coordinates, so its centre is compared with half
    // the toolbar's size and not with the toolbar's position in the view.
    EXPECT_EQ(trash.center(), QPointF(toolbar.width() / 2, toolbar.height() / 2));
    EXPECT_FALSE(album->deleteButton()->image(pf::Control::Normal).isNull());
    EXPECT_EQ(album->navigationBar()->leftButton(), nullptr);
    EXPECT_TRUE(uitest::showsTexts(album->view(), {QStringLiteral("2/3")}));

    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("forum-comment-album.png"))));
}

} // namespace
