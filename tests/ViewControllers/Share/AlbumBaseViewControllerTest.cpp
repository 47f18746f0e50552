/*
 * Checks the picture album through its public calls: which page and title it shows, how its bars
 * fade, and how closing differs between a presented album and a pushed one. The fixture makes an
 * album of three generated pictures; a test then puts it in a navigation stack, lets the screen
 * settle and reads titles, frames and alphas. Taps and paging are simulated by calling the album's
 * own callbacks.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"
#include "ViewControllers/Shared/Share/AlbumViewControllerPresentation.h"

namespace {

using frametest::FrameTest;

// Hue steps by 90 degrees per picture: three pictures get 0, 90 and 180. QColor takes hues up to
// 359, so more than four pictures would need a smaller step.
QList<AlbumBaseViewController::Picture> pictures(int count)
{
    QList<AlbumBaseViewController::Picture> list;
    for (int i = 0; i < count; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 90, 160, 220));
        list.append(pf::Image(image));
    }
    return list;
}

class AlbumBaseViewControllerTest : public FrameTest
{
protected:
    AlbumBaseViewControllerTest() { album = new AlbumBaseViewController(pictures(3)); }

    // The tests hand the album to a controller stack and the fixture does not delete it; the
    // QPointer reads null once the album is destroyed.
    QPointer<AlbumBaseViewController> album;
};

TEST_F(AlbumBaseViewControllerTest, APageChosenBeforeTheViewShowsWhenItLoads)
{
    // Called before the album is shown, so the album has to keep the page until its paginator
    // exists; index 2 becomes "3/3" in the title.
    album->setCurrentPageIndex(2, true);
    showRoot(new JurvanNavigationController(album));
    uitest::settle();
    EXPECT_EQ(album->paginatorView()->currentPageIndex(), 2);
    EXPECT_EQ(album->paginatorView()->numberOfPages(), 3);
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("3/3"));
    EXPECT_EQ(album->navigationBar()->titleLabel()->textColor(), QColor(Qt::white));
    EXPECT_FALSE(album->pictureAtIndex(3).has_value());
    EXPECT_FALSE(album->pictureAtIndex(-1).has_value());
    EXPECT_TRUE(album->pictureAtIndex(0).has_value());

    album->setCurrentPageIndex(0, false);
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("1/3"));
}

TEST_F(AlbumBaseViewControllerTest, BarsAndToolbarFadeTogetherOnATapAndWhenPagingBegins)
{
    showRoot(new JurvanNavigationController(album));
    uitest::settle();
    const QRectF area = album->view()->bounds();
    EXPECT_EQ(album->toolbar()->frame(), QRectF(0, area.height() - 44, area.width(), 44));
    EXPECT_EQ(album->view()->backgroundColor(), QColor(Qt::black));
    EXPECT_TRUE(album->navigationBar()->bottomLine()->isHidden());
    ASSERT_NE(album->navigationBar()->leftButton(), nullptr);
    EXPECT_FALSE(album->navigationBar()->leftButton()->image(pf::Control::Normal).isNull());

    album->tapDetectedImageViewGotSingleTapAtPoint(nullptr, QPointF(160, 300));
    EXPECT_EQ(album->navigationBar()->alpha(), 1) << "fades, not at once";
    // The fade takes time, so the test polls for its end. The check just above relies on real
    // animations, as immediate ones would already have reached 0.
    ASSERT_TRUE(waitUntil([&] { return album->navigationBar()->alpha() == 0 && album->toolbar()->alpha() == 0; }, 1000));
    album->tapDetectedImageViewGotSingleTapAtPoint(nullptr, QPointF(160, 300));
    ASSERT_TRUE(waitUntil([&] { return album->toolbar()->alpha() == 1; }, 1000));

    // From here to the end of the test animations finish at once, so one settle is enough before
    // the alpha is read.
    uitest::ImmediateAnimations immediate;
    album->paginatorViewWillBeginPaging(album->paginatorView());
    uitest::settle();
    EXPECT_TRUE(album->isBarHidden());
    EXPECT_EQ(album->navigationBar()->alpha(), 0);
}

TEST_F(AlbumBaseViewControllerTest, TurnsEveryWayButUpsideDownAndClosesAsItCame)
{
    EXPECT_EQ(album->supportedInterfaceOrientations(),
              Qt::PortraitOrientation | Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation);
    EXPECT_EQ(AlbumBaseViewControllerDidDeleteImageNotification,
              QStringLiteral("AlbumBaseViewControllerDidDeleteImageNotification"));

    auto *home = new JVBaseViewController;
    auto *stack = new JurvanNavigationController(home);
    showRoot(stack);
    {
        uitest::ImmediateAnimations immediate;
        AlbumViewControllerPresentation::presentAlbumViewController(home, album, home->view());
        uitest::settle();
    }
    // Presenting was asked of home, yet the stack around it is the one that reports the presented
    // album.
    EXPECT_EQ(stack->presentedViewController(), album.data());
    EXPECT_EQ(album->view()->alpha(), 1);
    EXPECT_EQ(home->view()->alpha(), 1);
    {
        uitest::ImmediateAnimations immediate;
        album->navigationLeftButtonTapped();
        uitest::settle();
    }
    EXPECT_EQ(stack->presentedViewController(), nullptr);
}

TEST_F(AlbumBaseViewControllerTest, ClosingAnAlbumPushedOnAPresentedStackPopsOnlyTheAlbum)
{
    auto *home = new JVBaseViewController;
    auto *stack = new JurvanNavigationController(home);
    showRoot(stack);
    auto *list = new JVBaseViewController;
    auto *modal = new JurvanNavigationController(list);
    {
        uitest::ImmediateAnimations immediate;
        stack->presentViewController(modal, false);
        modal->pushViewController(album, false);
        uitest::settle();
        album->navigationLeftButtonTapped();
        uitest::settle();
    }
    // Closing must undo the push alone: the modal stack stays presented and shows the list that
    // lay below the album.
    EXPECT_EQ(stack->presentedViewController(), modal);
    EXPECT_EQ(modal->topViewController(), list);
}

} // namespace
