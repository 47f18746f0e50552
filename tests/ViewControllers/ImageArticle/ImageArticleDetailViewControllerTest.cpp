/*
 * Drives the image article page against the local sample server and checks what a reader would
 * see: counter, captions, overlay, toasts and like count. A test configures a page first, by id
 * when the fetch itself matters or with a ready article otherwise, and then passes it to open(),
 * which shows it in a navigation controller. Server trouble is produced by injecting a fault for
 * one path before the action that calls it. Results that depend on a reply are polled with
 * waitUntil(), while immediate effects are checked directly after the call.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Images/CachedImageSaver.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/Article/ImageArticle/LinkLabel.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

using Page = ImageArticleDetailViewController;

// Finds the toast's label by its tag below the given view. With no such label it returns an empty
// string instead of failing, so it can be polled before the toast appears.
QString toastText(pf::View *view)
{
    auto *label = qobject_cast<pf::Label *>(view->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    return label ? label->text() : QString();
}

class ImageArticleDetailViewControllerTest : public imagearticletest::SamplePortalTest
{
protected:
    // Article, id and start index must be set before this call, because showing the page makes it
    // build its pictures from them.
    void open(Page *made)
    {
        page = made;
        showRoot(new JurvanNavigationController(page));
        uitest::settle();
    }

    // A QPointer, so it turns null if the page is destroyed instead of dangling.
    QPointer<Page> page;
};

} // namespace

// Start indexes count from zero while the counter counts from one: index 4 of six pictures reads
// "5/6". With only an id set, the pictures exist once the fetch is answered, hence the wait.
TEST_F(ImageArticleDetailViewControllerTest, FetchedByIdItCountsThePicturesAndStartsWhereAsked)
{
    auto *made = new Page;
    made->setArticleId(QStringLiteral("3200"));
    made->setStartIndex(4);
    open(made);
    ASSERT_TRUE(waitUntil([&] { return page->images().size() == 6; }, 3000));
    EXPECT_EQ(page->counterLabel()->text(), QStringLiteral("5/6"));
    EXPECT_EQ(page->currentPageIndex(), 4);
    // The view request may already have been sent or may still be on its way, so the log is read
    // once and then polled.
    EXPECT_TRUE(server.requests().lastTo("/api/article/view").has_value() || waitUntil([&] {
        return server.requests().lastTo("/api/article/view").has_value();
    }, 2000)) << "the view is recorded";
}

// The inserted id makes seven ids, of which six have a picture record. Index 6 is valid in the
// list of ids but past the last page, index 5, so the page falls back to that one and shows "6/6".
TEST_F(ImageArticleDetailViewControllerTest, AStartIndexPastTheFilteredPicturesShowsTheLast)
{
    auto article = sampleArticle(3200);
    article->imageIds->insert(1, QStringLiteral("portal.1.1.0.1")); // no picture record: no page
    auto *made = new Page;
    made->setArticle(article);
    made->setStartIndex(6);
    open(made);
    EXPECT_EQ(page->images().size(), 6);
    EXPECT_EQ(page->counterLabel()->text(), QStringLiteral("6/6"));
}

// The fault is in place before the page is made, so the body request made for this id meets it.
// The failure must leave no pictures and no like button, besides the toast.
TEST_F(ImageArticleDetailViewControllerTest, AFailedFetchSaysSoOverAnEmptyPager)
{
    server.faults().inject("/api/article/body", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    auto *made = new Page;
    made->setArticleId(QStringLiteral("3201"));
    open(made);
    ASSERT_TRUE(waitUntil([&] { return toastText(page->view()) == Page::FetchFailedText; }, 3000))
        << toastText(page->view()).toStdString();
    EXPECT_TRUE(page->images().isEmpty());
    EXPECT_TRUE(page->overlayButton(Page::LikeButtonTag)->isHidden());
}

TEST_F(ImageArticleDetailViewControllerTest, CaptionsAndBadgesFollowThePages)
{
    auto *made = new Page;
    made->setArticle(sampleArticle(3200));
    open(made);
    EXPECT_EQ(page->counterLabel()->text(), QStringLiteral("1/6"));
    EXPECT_TRUE(page->linkLabel()->isHidden()) << "the first picture has no link";
    EXPECT_EQ(page->articleTitleLabel()->text(), QStringLiteral("图说云溪：一座县城的一天"));

    // Paging without animation updates the captions within the call, so the checks below need no
    // waiting.
    page->paginatorView()->setCurrentPageIndex(1, false);
    EXPECT_EQ(page->counterLabel()->text(), QStringLiteral("2/6"));
    EXPECT_FALSE(page->linkLabel()->isHidden());
    EXPECT_EQ(page->linkLabel()->text(), QStringLiteral("早点铺 电话预订"));
    EXPECT_EQ(page->linkLabel()->linkType(), LinkLabel::Phone);
    const QRectF panel = page->panel()->frame();
    EXPECT_EQ(page->linkLabel()->frame().right(), 320);
    // The title's frame is relative to the panel and the badge's to the page, so the panel's top
    // is added before comparing. The badge has to end above the title.
    EXPECT_LT(page->linkLabel()->frame().bottom(), panel.top() + page->articleTitleLabel()->frame().top());
    // The panel's top stands on both sides and cancels out: the caption must end within the
    // panel's first 157 points, above the buttons.
    EXPECT_LE(panel.top() + page->abstractLabel()->frame().bottom(), panel.top() + 157);
}

TEST_F(ImageArticleDetailViewControllerTest, TheOverlayFadesOnTapsAndASwipeOnlyArmsTheNextTap)
{
    // Must live to the end of the test: while it exists animations finish at once, so the alpha
    // values read after settle() are final ones.
    uitest::ImmediateAnimations immediate;
    auto *made = new Page;
    made->setArticle(sampleArticle(3200));
    open(made);
    page->tappedFullScreenMode();
    uitest::settle();
    EXPECT_EQ(page->panel()->alpha(), 0);
    EXPECT_EQ(page->overlayButton(Page::LikeButtonTag)->alpha(), 0);
    EXPECT_TRUE(page->shouldHiddenToolBar());
    page->tappedFullScreenMode();
    uitest::settle();
    EXPECT_DOUBLE_EQ(page->panel()->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(page->view()->viewWithTag(Page::TopShadeTag)->alpha(), 0.5);

    // The pager's callback is called by hand in place of a real swipe. The next tap is then used
    // up without hiding anything, and the one after it hides the overlay again.
    page->paginatorViewWillBeginPaging(page->paginatorView());
    page->tappedFullScreenMode();
    uitest::settle();
    EXPECT_DOUBLE_EQ(page->panel()->alpha(), 0.9) << "the tap after a swipe leaves the overlay shown";
    page->tappedFullScreenMode();
    uitest::settle();
    EXPECT_EQ(page->panel()->alpha(), 0);
}

TEST_F(ImageArticleDetailViewControllerTest, ATouchOnThePanelOutsideItsButtonsPagesThePictures)
{
    auto *made = new Page;
    made->setArticle(sampleArticle(3200));
    open(made);
    uitest::Finger finger(window());
    // In a 320 by 568 window the panel starts at 368, so this point is 72 points inside it. The
    // drag has to get through the panel to the pager beneath.
    finger.down(QPointF(250, 440)); // on the panel, between the title and the caption
    finger.dragBy(QPointF(-200, 0), 6);
    finger.up();
    ASSERT_TRUE(waitUntil([&] { return page->counterLabel()->text() == QStringLiteral("2/6"); }, 2000));
}

TEST_F(ImageArticleDetailViewControllerTest, LandscapeLeavesATitleStrip)
{
    auto *made = new Page;
    made->setArticle(sampleArticle(3200));
    open(made);
    // The second picture is chosen because it has a link badge, which landscape must hide and
    // portrait must bring back.
    page->paginatorView()->setCurrentPageIndex(1, false);
    window().resize(568, 320);
    page->view()->setFrame(QRectF(0, 0, 568, 320));
    uitest::settle();
    // The strip is 51 points high at the bottom edge: 320 - 51 = 269.
    EXPECT_EQ(page->panel()->frame(), QRectF(0, 269, 568, 51));
    for (Page::Tag tag : {Page::LikeButtonTag, Page::ShareButtonTag, Page::CommentButtonTag, Page::MoreButtonTag})
        EXPECT_TRUE(page->overlayButton(tag)->isHidden());
    EXPECT_TRUE(page->linkLabel()->isHidden());
    EXPECT_TRUE(page->abstractLabel()->isHidden());
    EXPECT_TRUE(page->overlayButton(Page::BackButtonTag)->isHidden());
    EXPECT_EQ(page->currentPageIndex(), 1);

    // The window stays at 568 by 320 here; the portrait layout returns because the page goes by
    // the size of its own view.
    page->view()->setFrame(QRectF(0, 0, 320, 568));
    uitest::settle();
    EXPECT_FALSE(page->linkLabel()->isHidden()) << "back in portrait the picture's badge returns";
    EXPECT_FALSE(page->overlayButton(Page::MoreButtonTag)->isHidden());
}

// A like changes the article and the button before the server answers. The count goes 3, 4 on the
// accepted like, 3 on the unlike, and back to 4 when the server refuses it; the article object is
// shared with the page, so its fields show each step.
TEST_F(ImageArticleDetailViewControllerTest, ALikeShowsAtOnceAndARefusedUnlikeIsPutBack)
{
    auto article = sampleArticle(3200);
    auto *made = new Page;
    made->setArticle(article);
    open(made);
    pf::Button *like = page->overlayButton(Page::LikeButtonTag);
    EXPECT_EQ(like->title(pf::Control::Normal), QStringLiteral("3"));

    page->like();
    EXPECT_EQ(toastText(page->view()), QStringLiteral("您已喜欢了该文章！"));
    EXPECT_EQ(like->title(pf::Control::Normal), QStringLiteral("4"));
    EXPECT_EQ(article->userOpinion, 1);
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo("/api/article/like").has_value(); }, 2000));
    // Lets the reply be handled, so the next check would notice a like that was wrongly taken
    // back.
    uitest::settle();
    EXPECT_EQ(article->userOpinion, 1) << "the server took the like";

    // Unliking uses another path than liking, so this fault leaves the like above untouched.
    server.faults().inject("/api/article/reset", sample::Fault::of(sample::Fault::Kind::ServerError));
    page->like();
    EXPECT_EQ(toastText(page->view()), QStringLiteral("您已取消喜欢该文章！"));
    EXPECT_EQ(like->title(pf::Control::Normal), QStringLiteral("3"));
    ASSERT_TRUE(waitUntil([&] { return article->userOpinion == 1; }, 3000)) << "the failed unlike is put back";
    EXPECT_EQ(like->title(pf::Control::Normal), QStringLiteral("4"));
    EXPECT_EQ(toastText(page->view()), QStringLiteral("操作失败，请稍后重试"));
    auto kept = JurvanSDLibraryArticles::cachedArticleForId(QStringLiteral("3200"));
    // The stored copy may be updated later than the page, so it is read again on each poll.
    ASSERT_TRUE(waitUntil([&] {
        kept = JurvanSDLibraryArticles::cachedArticleForId(QStringLiteral("3200"));
        return kept && kept->userOpinion == 1 && kept->likesCount == 4;
    }, 2000)) << "the kept copy agrees";
}

// Unliking would take the count from 0 to -1; it has to stay at 0. A count of zero is shown as no
// text at all, not as "0".
TEST_F(ImageArticleDetailViewControllerTest, ALikedArticleShowsItsLikeAndCountsNeverGoBelowZero)
{
    auto article = sampleArticle(3200);
    article->userOpinion = 1;
    article->likesCount = 0;
    article->commentsCount = 0;
    auto *made = new Page;
    made->setArticle(article);
    open(made);
    pf::Button *comment = page->overlayButton(Page::CommentButtonTag);
    EXPECT_TRUE(comment->title(pf::Control::Normal).isEmpty());
    EXPECT_EQ(comment->imageEdgeInsets(), QMarginsF(10, 0, 30, 0));
    page->like();
    EXPECT_EQ(article->userOpinion, 0) << "the first tap on a liked article takes the like back";
    EXPECT_EQ(article->likesCount, 0);
    EXPECT_TRUE(page->overlayButton(Page::LikeButtonTag)->title(pf::Control::Normal).isEmpty());
}

TEST_F(ImageArticleDetailViewControllerTest, AReportIsConfirmedOnlyWhenTheServerTakesIt)
{
    auto *made = new Page;
    made->setArticle(sampleArticle(3200));
    open(made);
    page->report();
    // Read before any events run, so the reply cannot have replaced the progress text yet.
    EXPECT_EQ(toastText(page->view()), QStringLiteral("正在举报..."));
    ASSERT_TRUE(waitUntil([&] { return toastText(page->view()) == QStringLiteral("举报成功"); }, 3000))
        << toastText(page->view()).toStdString() << " " << server.requests().to("/api/user/inform").size();

    server.faults().inject("/api/user/inform", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    page->report();
    ASSERT_TRUE(waitUntil([&] { return toastText(page->view()) == QStringLiteral("操作失败，请稍后重试"); }, 3000));
}

TEST_F(ImageArticleDetailViewControllerTest, SavingWritesTheShownPictureIntoTheAlbum)
{
    std::optional<CachedImageSaver::Result> result;
    // This id was never loaded, so the cache has no file for it. The callback writes to a local
    // variable, which the wait below keeps in scope until the answer comes.
    CachedImageSaver::saveImageId(QStringLiteral("portal.1.2.0.999"), nullptr,
                                  [&](CachedImageSaver::Result r) { result = r; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 2000));
    EXPECT_EQ(*result, CachedImageSaver::Result::NothingToSave) << "a picture not cached is not saved";

    auto *made = new Page;
    made->setArticle(sampleArticle(3200));
    open(made);
    // Saving takes the picture from the cache, so it has to be there before saveImage() is called.
    ASSERT_TRUE(waitUntil([&] { return ImageCacheAccess::isCachedImageForId(page->currentImageId()); }, 3000));
    // The library may already hold photos, so the test compares with this number instead of
    // expecting exactly one.
    const qsizetype before = pf::PhotoLibrary::photos().size();
    page->saveImage();
    ASSERT_TRUE(waitUntil([&] { return toastText(page->view()) == CachedImageSaver::SavedText; }, 3000));
    ASSERT_EQ(pf::PhotoLibrary::photos().size(), before + 1);
    const QString newest = pf::PhotoLibrary::photos().first();
    EXPECT_TRUE(newest.endsWith(QStringLiteral(".png"))) << "kept lossless";
    EXPECT_FALSE(QImage(newest).isNull());
}

// The page is made from its class name alone, through the registry, and has its six pictures
// without ever being shown. The returned pointer owns the page; the cast one only borrows it.
TEST_F(ImageArticleDetailViewControllerTest, TheArticleRoutingReachesThePageByName)
{
    ScreenRequest request;
    request.className = QStringLiteral("ImageArticleDetailViewController");
    request.initializer = ScreenRequest::Initializer::WithArticle;
    request.record = sampleArticle(3200);
    std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
    auto *screen = qobject_cast<Page *>(made.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->images().size(), 6);
}
