/*
 * Drives the opener that turns a link inside an article into a screen on the navigation stack. A
 * picture link pushes the album straight away, while an article link first fetches the article,
 * blocking touches on the page and showing a toast until the answer is in. The tests read the
 * outcome from the stack, the toast and the page's touch state.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

using Kind = ArticleLinkRoute::Kind;

class ArticleLinkRouteOpenerTest : public imagearticletest::SamplePortalTest
{
protected:
    ArticleLinkRouteOpenerTest()
    {
        // The page has to be inside a shown navigation controller before anything is opened,
        // because the opened screens are looked for on that controller's stack.
        page = new pf::ViewController;
        stack = new JurvanNavigationController(page);
        showRoot(stack);
        opener = new ArticleLinkRouteOpener(page, sampleArticle(3200));
    }

    QString toastText() const
    {
        // Looks only in the page's own view; with no toast there the result is a null string,
        // which matches neither of the opener's texts.
        auto *label = qobject_cast<pf::Label *>(page->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }

    // These pointers own nothing and turn null when their object is destroyed.
    QPointer<pf::ViewController> page;
    QPointer<JurvanNavigationController> stack;
    QPointer<ArticleLinkRouteOpener> opener;
};

} // namespace

TEST_F(ArticleLinkRouteOpenerTest, APictureOpensTheAlbumOnItAndAnUnknownOneOnTheFirst)
{
    opener->open({Kind::Picture, QStringLiteral("portal.640.960.0.3104")});
    auto *album = qobject_cast<ArticleAlbumViewController *>(stack->viewControllers().last());
    ASSERT_NE(album, nullptr);
    // Page indexes start at 0, so 3 is the album's fourth picture.
    EXPECT_EQ(album->currentPageIndex(), 3);
    // Takes the first album off without animation, so that the last controller read below is the
    // one opened by the second link.
    stack->popViewController(false);
    opener->open({Kind::Picture, QStringLiteral("unknown")});
    album = qobject_cast<ArticleAlbumViewController *>(stack->viewControllers().last());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->currentPageIndex(), 0);
}

TEST_F(ArticleLinkRouteOpenerTest, ALinkedArticleOpensItsOwnScreenAndTouchesWaitMeanwhile)
{
    opener->open({Kind::Article, QStringLiteral("3200")});
    // Checked before any waiting, while the fetch is still under way.
    EXPECT_TRUE(opener->isFetching());
    EXPECT_FALSE(page->view()->isUserInteractionEnabled());
    EXPECT_EQ(toastText(), ArticleLinkRouteOpener::FetchingText);
    // Two means the page itself plus the newly opened screen.
    ASSERT_TRUE(waitUntil([&] { return stack->viewControllers().size() == 2; }, 3000));
    EXPECT_NE(qobject_cast<ImageArticleDetailViewController *>(stack->viewControllers().last()), nullptr);
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());
}

TEST_F(ArticleLinkRouteOpenerTest, AFailedFetchSaysSoAndThePageTakesTouchesAgain)
{
    // The fault must be in place before open() sends the request.
    server.faults().inject("/api/article/body", sample::Fault::of(sample::Fault::Kind::ServerError));
    opener->open({Kind::Article, QStringLiteral("3001")});
    // A failure pushes nothing, so the changed toast text is the sign that the fetch has ended.
    ASSERT_TRUE(waitUntil([&] { return toastText() == ArticleLinkRouteOpener::FetchFailedText; }, 3000));
    EXPECT_TRUE(page->view()->isUserInteractionEnabled());
    EXPECT_EQ(stack->viewControllers().size(), 1);
    EXPECT_FALSE(opener->isFetching());
}
