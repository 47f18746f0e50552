/*
 * Runs the article detail page against a test server and checks its layout, its behaviour when a
 * load fails, and where tapped links lead. Most of the tests push a page with bars and wait for
 * either its native body or the failure toast, since the article arrives asynchronously. The link
 * tests then call the page's tap handlers directly and inspect the action sheet or the top of the
 * navigation stack.
 */
#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Routing/PhoneLink.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/PostDetail/BaseDetailViewController.h"
#include "ViewControllers/BaseViewController/WebViewController.h"

#include <QFile>

#include <variant>

namespace {

// The base page with the bars a subclass builds.
class BarredDetailPage : public BaseDetailViewController
{
protected:
    void loadView() override
    {
        // The base view is loaded first and the bars are added to the finished page. The base
        // class doesn't build them itself, as the test of the bare page shows.
        BaseDetailViewController::loadView();
        loadNavigationBarView();
        loadToolbarView();
    }
};

class BaseDetailViewControllerTest : public posttest::DetailPageTest
{
protected:
    BaseDetailViewController *openArticle(BaseDetailViewController *page, const QString &articleId)
    {
        // Title and article id are set before the push, so the page knows what to fetch by the
        // time it loads.
        page->setTitle(QStringLiteral("详情"));
        page->setArticleId(articleId);
        return push(page);
    }
    // The page once its native body is laid out.
    BaseDetailViewController *openNative(const QString &articleId)
    {
        BaseDetailViewController *page = openArticle(new BarredDetailPage, articleId);
        // The body appears before it has content, so both are awaited; the null check comes first
        // because the condition is also polled while there is no body. EXPECT is used since a
        // fatal ASSERT can't return from a function that has a result.
        EXPECT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
        uitest::settle();
        return page;
    }
};

} // namespace

TEST_F(BaseDetailViewControllerTest, ShowsAFetchedArticleUnderItsBarsWithTheButtonsInTheirFixedPlaces)
{
    // Set before the page opens, so that its buttons are built with sharing already off.
    JurvanAppStatus::sharedInstance().isShareable = false;
    BaseDetailViewController *page = openNative(QStringLiteral("3101"));
    ASSERT_TRUE(page->article());
    EXPECT_EQ(page->navigationBarView()->titleLabel()->text(), QStringLiteral("详情"));
    EXPECT_TRUE(page->navigationBarView()->fontButton()->isEnabled());
    // Margins run left, top, right, bottom: 64 is kept free at the top and 44 at the bottom, so
    // content can scroll clear of the bars.
    EXPECT_EQ(page->tableView()->contentInset(), QMarginsF(0, 64, 0, 44));
    EXPECT_FALSE(page->view()->viewWithTag(BaseDetailViewController::ActivityIndicatorTag));
    EXPECT_TRUE(page->headerView()->viewWithTag(BaseDetailViewController::TitleViewTag));
    EXPECT_TRUE(page->headerView()->viewWithTag(BaseDetailViewController::ContainerTag));
    const auto &elements = page->nativeBody()->container()->elements();
    ASSERT_FALSE(elements.empty());
    // std::get below throws when the first element isn't text, so the test stops here instead.
    ASSERT_TRUE(std::holds_alternative<AttributedText>(elements.front()));
    const QVariant paragraph =
        std::get<AttributedText>(elements.front()).attributeAt(AttributedText::ParagraphStyleAttribute, 0);
    EXPECT_EQ(paragraph.value<ParagraphStyle>().lineSpacing, BaseDetailViewController::kParagraphLeading);

    // The shared setting keeps the share button hidden; the others keep their places.
    ArticleToolbarView *toolbar = page->toolbarView();
    EXPECT_TRUE(page->view()->viewWithTag(BaseDetailViewController::ShareButtonTag)->isHidden());
    EXPECT_TRUE(toolbar->moreButton()->isHidden());
    // Positions are compared with fixed constants, which shows that hiding the share and more
    // buttons doesn't shift the remaining ones.
    EXPECT_EQ(toolbar->likeButton()->frame().x(), BaseDetailViewController::kLikeX);
    EXPECT_EQ(toolbar->commentButton()->frame().x(), BaseDetailViewController::kCommentX);
}

TEST_F(BaseDetailViewControllerTest, OnItsOwnThePageHasNoBarsButShowsItsArticle)
{
    auto *page = new BaseDetailViewController;
    // The article is handed over before the push, so no waiting is needed: the header is expected
    // at once.
    page->setArticle(fetchArticle(QStringLiteral("3101")));
    push(page);
    EXPECT_FALSE(page->navigationBarView());
    EXPECT_FALSE(page->toolbarView());
    ASSERT_TRUE(page->headerView());
    EXPECT_TRUE(page->headerView()->viewWithTag(BaseDetailViewController::TitleViewTag));
    EXPECT_EQ(ViewControllerRegistry::containsClass(BaseDetailViewController::ClassName), true);
}

TEST_F(BaseDetailViewControllerTest, AFailedOrMalformedArticleReplyLeavesThePageAsItIsAndSaysSo)
{
    using Kind = sample::Fault::Kind;
    for (Kind kind : {Kind::ServerError, Kind::MalformedJson, Kind::WrongContentType, Kind::DropConnection}) {
        SCOPED_TRACE(int(kind));
        QFile::remove(FeedArchive::articlePath(QStringLiteral("3101"))); // no kept copy to fall back on
        // Injected before the page is opened, because opening it starts the request.
        server.faults().inject("/api/article/body", sample::Fault::of(kind));
        BaseDetailViewController *page = openArticle(new BarredDetailPage, QStringLiteral("3101"));
        ASSERT_TRUE(waitUntil([this] { return toastText() == BaseDetailViewController::FailedToLoadText; }));
        EXPECT_FALSE(page->article());
        EXPECT_FALSE(page->headerView());
        // The activity indicator stays after a failure, whereas a successful load removes it.
        EXPECT_TRUE(page->view()->viewWithTag(BaseDetailViewController::ActivityIndicatorTag));
        EXPECT_TRUE(page->toolbarView());
        EXPECT_TRUE(page->comments().isEmpty());
        stack()->popViewController(false);
        // The next round waits for the same text, so a toast left over from this one would end
        // that wait before the new request had failed.
        JVSDUtilitiesToast::removeToastFromParentView();
        uitest::settle();
    }
}

// A number after "tel://" is no host: service numbers stay as written.
TEST_F(BaseDetailViewControllerTest, APhonePillOffersTheNumberOfItsLink)
{
    BaseDetailViewController *page = openNative(QStringLiteral("3101"));
    for (const QString &target : {QStringLiteral("tel://10086"), QStringLiteral("tel:114"), QStringLiteral("0571-86000001")}) {
        SCOPED_TRACE(target.toStdString());
        page->linkViewTapped(true, target);
        uitest::settle();
        const auto sheets = window().findChildren<pf::ActionSheet *>();
        ASSERT_FALSE(sheets.isEmpty());
        // Sheets from earlier rounds may still be children of the window, so the newest one is
        // read. The expected title is built with PhoneLink itself; the check after it
        // independently makes sure that no scheme is left in the title.
        EXPECT_EQ(sheets.last()->title(), QStringLiteral("电话：") + PhoneLink::number(target));
        EXPECT_FALSE(sheets.last()->title().contains(QStringLiteral("tel")));
    }
}

TEST_F(BaseDetailViewControllerTest, RoutesTappedBodyLinksByItsShorterTable)
{
    BaseDetailViewController *page = openNative(QStringLiteral("3101"));
    // Taken from the running server, so these links count as the app's own. The same /view/ path
    // start opens an album on this host but a web page on example.org.
    const QString host = QStringLiteral("http://") + server.host();
    const struct {
        QString url;
        const char *opened;
        QString address; // the web page's
    } cases[] = {
        {host + QStringLiteral("/view/portal.640.480.0.2"), "ArticleAlbumViewController", {}},
        {host + QStringLiteral("/i/3001/13001/12"), "ArticleDetailViewController", {}},
        {host + QStringLiteral("/u/2003"), "WebViewController", host + QStringLiteral("/u/2003")},
        {QStringLiteral("http://example.org/view/page.html"), "WebViewController",
         QStringLiteral("http://example.org/view/page.html")},
        {QStringLiteral("tel:0571-86000001"), "", {}},
        {QStringLiteral("https://example.org/news"), "", {}},
    };
    // One page serves all the cases, and each case must therefore leave it on top of the stack for
    // the next.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.url.toStdString());
        page->webLinkTapped(QUrl(testCase.url));
        uitest::settle();
        // An empty class name means the tap must open nothing. That covers the tel link, which
        // gets a sheet only through linkViewTapped, and the https link, although the http one to
        // the same host opens a web page.
        if (QByteArray(testCase.opened).isEmpty()) {
            EXPECT_EQ(stack()->topViewController(), page);
            continue;
        }
        EXPECT_EQ(topClassName(), QString::fromUtf8(testCase.opened));
        if (auto *article = qobject_cast<ArticleDetailViewController *>(stack()->topViewController())) {
            // The article id is the first number of the path: /i/3001/13001/12 gives 3001.
            EXPECT_EQ(article->articleId(), QStringLiteral("3001"));
        }
        if (auto *web = qobject_cast<WebViewController *>(stack()->topViewController())) {
            EXPECT_EQ(web->orginURL(), testCase.address);
        }
        // Popped without animation, then settled, so the next tap starts from the detail page and
        // not from the screen just opened.
        stack()->popToViewController(page, false);
        uitest::settle();
    }
}
