/*
 * Opens article pages with a native body inside a navigation controller and checks them from
 * loading to leaving. A page gets an id to fetch or a finished article, builds a header of title
 * and body, and then answers the toolbar, the font menu, scrolling and taps. The tests wait for
 * the body's elements before they touch the layout, because those arrive after the page is shown.
 * Failures are injected per server path, and their effect is read from toasts and from the state
 * that remains.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/Article/ArticleDetail/ArticleContainerView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCreatorView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleFontMenu.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleReport.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Shared/Share/ShareActionView.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace {

using articletest::ArticleScreenTest;

// The helpers differ in how long they wait: open and openId return once the screen has settled,
// possibly before the article is there, while openNative also waits for the body's elements.
class ArticleDetailViewControllerTest : public ArticleScreenTest
{
protected:
    ArticleDetailViewController *open(ArticleDetailViewController *page)
    {
        showRoot(new JurvanNavigationController(page));
        uitest::settle();
        return page;
    }
    ArticleDetailViewController *openId(const QString &articleId)
    {
        auto *page = new ArticleDetailViewController;
        page->setArticleId(articleId);
        return open(page);
    }
    // The page once its native body is laid out.
    ArticleDetailViewController *openNative(const QString &articleId)
    {
        ArticleDetailViewController *page = openId(articleId);
        EXPECT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
        uitest::settle();
        return page;
    }
    static pf::ActionSheet *shownSheet()
    {
        const auto sheets = pf::Window::keyWindow()->findChildren<pf::ActionSheet *>();
        // The last sheet found is taken as the current one. Null means that none is in the key
        // window.
        return sheets.isEmpty() ? nullptr : sheets.last();
    }
    // Fires the button's action directly, without a touch that has to find it on screen.
    static void tap(pf::Button *button) { button->sendActionsForControlEvents(pf::Control::TouchUpInside); }
};

// One pass over a loaded page: the order of its parts, the toolbar's counts, the kinds of body
// elements and the requests it sent.
TEST_F(ArticleDetailViewControllerTest, OpensANativeArticleByIdWithItsHeaderBodyAndToolbar)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    ASSERT_TRUE(page->article());

    pf::View *header = page->tableView()->tableHeaderView();
    ASSERT_TRUE(header);
    auto *titleView = qobject_cast<ArticleTitleView *>(header->viewWithTag(ArticleDetailViewController::TitleViewTag));
    auto *container = qobject_cast<ArticleContainerView *>(header->viewWithTag(ArticleDetailViewController::ContainerTag));
    ASSERT_TRUE(titleView);
    ASSERT_TRUE(container);
    // Title, a gap of 10, then the body, and the header ends exactly with the body. If the header
    // kept an older height, the rows below would overlap the text or leave a hole.
    EXPECT_EQ(container->frame().y(), titleView->frame().bottom() + 10);
    EXPECT_EQ(container->frame().height(), container->contentHeight());
    EXPECT_EQ(header->frame().height(), container->frame().bottom());
    EXPECT_FALSE(titleView->creatorView()->isHidden());
    EXPECT_EQ(page->view()->viewWithTag(ArticleDetailViewController::ActivityIndicatorTag), nullptr);
    EXPECT_TRUE(page->navigationBar()->fontButton()->isEnabled()) << "a native body takes a font size at once";
    EXPECT_EQ(page->navigationBar()->titleLabel()->tag(), ArticleTopBar::TitleLabelTag);

    // All four buttons, the share button too, in their places; the count of likes as title.
    ArticleToolbarView *toolbar = page->toolbar();
    EXPECT_EQ(toolbar->shareButton()->frame().x(), 88);
    EXPECT_EQ(toolbar->likeButton()->title(pf::Control::Normal), QString::number(page->article()->likesCount));
    EXPECT_EQ(toolbar->commentButton()->title(pf::Control::Normal), QStringLiteral("3"));

    // Every marker of the body became its element; pills fit the column.
    QStringList kinds;
    // Paragraphs are left out and the other kinds are listed by number in the order of the body,
    // so a lost, doubled or swapped element shows up. Renumbering the Kind enum changes the
    // expected list too.
    for (const ArticleBodyElement &element : page->nativeBody()->elementValues()) {
        if (element.kind != ArticleBodyElement::Kind::Paragraph)
            kinds.append(QString::number(int(element.kind)));
    }
    EXPECT_EQ(kinds, (QStringList{"1", "4", "2", "3", "1"}));
    for (ArticleLinkView *link : page->view()->findChildren<ArticleLinkView *>())
        EXPECT_LE(link->frame().right(), 300);
    // The view record goes out without waiting for its answer.
    EXPECT_TRUE(waitUntil([&] { return server.requests().lastTo("/api/article/view").has_value(); }));
    EXPECT_FALSE(server.requests().lastTo("/api/article/comments")) << "the comment sections are not here";
}

TEST_F(ArticleDetailViewControllerTest, WithoutIdOrArticleThePageWaitsAndAFailedFetchSaysSo)
{
    ArticleDetailViewController *empty = open(new ArticleDetailViewController);
    processEventsFor(100);
    EXPECT_TRUE(empty->view()->viewWithTag(ArticleDetailViewController::ActivityIndicatorTag));
    EXPECT_FALSE(empty->navigationBar()->fontButton()->isEnabled());
    // Has to be checked before the next page is opened, since the log is shared and that page
    // sends a request of its own.
    EXPECT_TRUE(server.requests().all().isEmpty());

    // A failed fetch must leave the table without a header, so no half-built article is shown
    // along with the message.
    ArticleDetailViewController *missing = openId(QStringLiteral("9999"));
    ASSERT_TRUE(waitUntil([this] { return toastText() == ArticleDetailViewController::FailedToLoadText; }));
    EXPECT_EQ(missing->tableView()->tableHeaderView(), nullptr);
}

// The count changes before the server has answered and is taken back if the answer is a failure.
// Starting from 10 likes, the title reads 11 after the first tap, 10 after the second, and 11
// again once that one fails.
TEST_F(ArticleDetailViewControllerTest, ALikeShowsAtOnceAndAFailedOneGoesBack)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    const qint64 likes = page->article()->likesCount;
    pf::Button *like = page->toolbar()->likeButton();

    tap(like);
    EXPECT_EQ(toastText(), ArticleLikeToggle::LikedText);
    EXPECT_EQ(like->title(pf::Control::Normal), QString::number(likes + 1));

    // Set after the first tap and on the path used for taking a like back, so the second tap is
    // the one that fails.
    server.faults().inject("/api/article/reset", sample::Fault::of(sample::Fault::Kind::ServerError));
    tap(like);
    EXPECT_EQ(toastText(), ArticleLikeToggle::UnlikedText);
    // Read right after the tap, before events are processed, so it shows the immediate change and
    // not the server's answer.
    EXPECT_EQ(like->title(pf::Control::Normal), QString::number(likes));
    ASSERT_TRUE(waitUntil([this] { return toastText() == ArticleLikeToggle::FailedText; }));
    EXPECT_EQ(like->title(pf::Control::Normal), QString::number(likes + 1));
    // The opinion has to go back together with the count, or the next tap would act in the wrong
    // direction.
    EXPECT_EQ(page->article()->userOpinion, 1);
}

TEST_F(ArticleDetailViewControllerTest, TheMoreSheetReportsAndSaysWhatTheServerAnswered)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    // Goes through the sheet as a user would: open it, choose the destructive button, then wait
    // for the message that the report is under way. The caller waits for the outcome, which
    // replaces that message.
    auto report = [this, page] {
        tap(page->toolbar()->moreButton());
        pf::ActionSheet *sheet = shownSheet();
        EXPECT_TRUE(sheet);
        EXPECT_EQ(sheet->buttonTitle(sheet->destructiveButtonIndex()), QStringLiteral("举报"));
        sheet->dismissWithClickedButtonIndex(sheet->destructiveButtonIndex(), false);
        EXPECT_TRUE(waitUntil([this] { return toastText() == ArticleReport::ReportingText; }));
    };
    report();
    ASSERT_TRUE(waitUntil([this] { return toastText() == ArticleReport::ReportedText; }));

    // Set after the first report has succeeded, so the same steps now end in an unreadable answer.
    // The failure text is the one that the like button uses.
    server.faults().inject("/api/user/inform", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    report();
    ASSERT_TRUE(waitUntil([this] { return toastText() == ArticleLikeToggle::FailedText; }));
}

TEST_F(ArticleDetailViewControllerTest, TheFontMenuStoresTheSizeAndSwapsTheParagraphFonts)
{
    // Also gives the test a known start: the page opens at 16, so choosing the large size is a
    // real change.
    PerAppSettings::setArticleFontSize(15);
    EXPECT_EQ(PerAppSettings::articleFontSize(), 16) << "any size but 14 and 20 reads 16";
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    auto *container = qobject_cast<ArticleContainerView *>(page->nativeBody()->container());
    const double before = container->contentHeight();

    page->fontNavigationButtonTapped();
    uitest::settle();
    JVSDDropDownSheet *sheet = page->fontMenu()->sheet();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(sheet->titles(), (QStringList{"大", "中", "小"}));
    // Rows follow the order of the titles, large, medium and small, so 16 is the middle one at
    // index 1.
    EXPECT_EQ(ArticleFontMenu::rowForFontSize(16), 1);

    // The choice is handed to the menu as its sheet would do it. The size must be stored and the
    // open page changed within this call, as the next lines check without waiting.
    page->fontMenu()->dropDownSheetDidSelectTitle(sheet, QStringLiteral("大"), pf::IndexPath(0, 0));
    EXPECT_EQ(PerAppSettings::articleFontSize(), 20);
    EXPECT_GT(container->contentHeight(), before);
    for (const JVArticleContainerView::Element &element : container->elements()) {
        const auto *paragraph = std::get_if<AttributedText>(&element);
        // An empty paragraph has no character at index 0 to read a font from, so it is skipped.
        if (paragraph && !paragraph->isEmpty()) {
            EXPECT_EQ(pf::Font::size(paragraph->attributeAt(AttributedText::FontAttribute, 0).value<QFont>()), 20);
        }
    }
    // Larger text makes the body taller, and the header must be resized along with it.
    EXPECT_EQ(page->tableView()->tableHeaderView()->frame().height(), container->frame().bottom());

    // Open, then closed again by the same button.
    sheet->dismiss();
    ASSERT_TRUE(waitUntil([sheet] { return !sheet->isVisible(); }));
    // The button works as a switch: it opens the sheet when it is closed and closes it when it is
    // open. The same sheet object is used again, so the pointer from above still holds.
    page->fontNavigationButtonTapped();
    uitest::settle();
    EXPECT_TRUE(sheet->isVisible());
    page->fontNavigationButtonTapped();
    EXPECT_TRUE(waitUntil([sheet] { return !sheet->isVisible(); }));
}

// The table rests at -64. Scrolling by 30 leaves the body's window where it was, while 120 moves
// it by the full 120 and not by the part beyond forty. This spares layout passes during small
// movements.
TEST_F(ArticleDetailViewControllerTest, TheBodysWindowMovesOnlyPastFortyPoints)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    auto *container = qobject_cast<ArticleContainerView *>(page->nativeBody()->container());
    const qreal origin = page->nativeBody()->originOffset();
    EXPECT_EQ(container->offset(), origin);

    page->tableView()->setContentOffset(QPointF(0, -64 + 30));
    EXPECT_EQ(container->offset(), origin);
    page->tableView()->setContentOffset(QPointF(0, -64 + 120));
    EXPECT_EQ(container->offset(), origin + 120);
}

// A native page left alone lays nothing out (a body whose views come and go with every pass keeps
// the processor busy and the finger's drags lost), and a drag scrolls it, wherever the window stands.
TEST_F(ArticleDetailViewControllerTest, AnIdleNativePageStaysStillAndADragScrollsIt)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    uitest::Finger finger(window());
    // Several starting points are tried, because the set of shown views depends on where the
    // window stands.
    for (const qreal offset : {-64.0, 40.0, 211.0, 347.5}) {
        SCOPED_TRACE(offset);
        page->tableView()->setContentOffset(QPointF(0, offset));
        // Idle once the pictures the new rows asked for have come and been laid out.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        // The counter covers layouts run anywhere in the program, so the page must be at rest
        // before it is read. One more layout in the following 300 milliseconds is a failure.
        const quint64 before = pf::LayoutScheduler::layoutsRun();
        processEventsFor(300);
        EXPECT_EQ(pf::LayoutScheduler::layoutsRun(), before);

        finger.down(QPointF(160, 420));
        // The finger moves up by 120 in eight steps. The offset has to grow by more than 60, which
        // leaves room for the part of a drag that passes before scrolling starts.
        finger.dragBy(QPointF(0, -120), 8);
        finger.up();
        EXPECT_GT(page->tableView()->contentOffset().y(), offset + 60);
    }
}

TEST_F(ArticleDetailViewControllerTest, TheSourceButtonAndTheCreatorOpenTheirScreensByName)
{
    auto article = fetchArticle(QStringLiteral("3101"));
    // The fetched article is changed before it is given to the page, so that the header includes a
    // source button with an address to open.
    article->showOrignalArticleButton = true;
    article->orginalUrl = QStringLiteral("http://www.yunxi.example/laojie");
    // Guarded pointers, since a screen may be deleted once it is popped; the entry stays and the
    // size still counts the openings. The list is declared before the registrations, whose
    // callbacks refer to it, and so it is destroyed after them.
    QList<QPointer<OpenedScreen>> opened;
    ScopedScreenRegistrations registrations;
    for (const char *name : {"WebViewController", "OtherUserHomeViewController"}) {
        registrations.registerClass(QString::fromLatin1(name), [&opened](const ScreenRequest &) {
            auto screen = std::make_unique<OpenedScreen>();
            // The pointer is noted before the screen is returned, because ownership passes to the
            // caller with it.
            opened.append(screen.get());
            return screen;
        });
    }
    auto *page = new ArticleDetailViewController;
    page->setArticle(article);
    open(page);
    ASSERT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));

    pf::View *header = page->tableView()->tableHeaderView();
    pf::View *wrapper = header->viewWithTag(ArticleHeaderView::SourceButtonWrapperTag);
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->frame().y(), page->nativeBody()->container()->frame().bottom());
    // The button's row follows the body directly, and the header ends 15 below that row.
    EXPECT_EQ(header->frame().height(), wrapper->frame().bottom() + 15);
    tap(wrapper->findChild<pf::Button *>());
    uitest::settle();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->orginURL, article->orginalUrl);

    page->navigationController()->popViewController(false);
    uitest::settle();
    page->articleTitleViewDidTapCreator(nullptr);
    uitest::settle();
    ASSERT_EQ(opened.size(), 2);
    // The screen holds the user through a more general pointer type, so it has to be cast back
    // before its id can be read.
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanUser>(opened[1]->user)->userId, QStringLiteral("2003"));

    // One's own creator row opens nothing.
    page->navigationController()->popViewController(false);
    uitest::settle();
    // A separate user object with the creator's id, so the page has to compare ids and not
    // objects. The count of opened screens then stays at 2.
    auto me = std::make_shared<JurvanUser>();
    me->userId = QStringLiteral("2003");
    JurvanSDLibraryAccount::setCurrentUser(me, false);
    page->articleTitleViewDidTapCreator(nullptr);
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(ArticleDetailViewControllerTest, ShareOpensThePanelByNameForThePagesArticle)
{
    ArticleDetailViewController *page = openNative(QStringLiteral("3101"));
    tap(page->toolbar()->shareButton());
    uitest::settle();
    // Looked for in the whole window, since the panel need not lie inside the page's own view. It
    // gets its article by asking the page as its delegate, so both links are checked.
    auto *panel = window().findChild<ShareActionView *>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), ArticleDetailViewController::ShareTitle);
    EXPECT_EQ(panel->delegateObject(), page);
    EXPECT_EQ(page->theArticleForShareActionView(panel), page->article());
}

// Builds the page from a request with a class name and a record, without showing it, so the
// properties checked here must be set by then.
TEST_F(ArticleDetailViewControllerTest, IsMadeByClassNameWithItsArticle)
{
    auto article = fetchArticle(QStringLiteral("3101"));
    ScreenRequest request;
    request.className = ArticleDetailViewController::ClassName;
    request.initializer = ScreenRequest::Initializer::WithArticle;
    request.record = article;
    // The result keeps ownership, and the page pointer below just borrows it, so it must not
    // outlive made.
    auto made = ViewControllerRegistry::make({request});
    auto *page = qobject_cast<ArticleDetailViewController *>(made.get());
    ASSERT_TRUE(page);
    // Compares pointers: the page has to use the record itself and not a copy. Its id is then
    // taken from that article, as the request names none.
    EXPECT_EQ(page->article(), article);
    EXPECT_EQ(page->articleId(), QStringLiteral("3101"));
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
}

} // namespace
