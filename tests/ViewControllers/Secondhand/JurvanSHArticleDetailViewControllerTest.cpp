/*
 * Drives the second-hand post page against the test server: toolbar places, the more sheet,
 * deleting, reporting and creation by name. open shows the page for one fixed post; choose presses
 * the toolbar's more button and picks an item by title, and toastSays waits for the answer to
 * appear. The fixture listens for the page's destroy notification and collects the posts it
 * carries, so a test can tell an accepted delete from a refused one. The signed-in user is shared
 * state that decides what the sheet offers, so it must be set before more or choose.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"

#include <QPointer>

namespace {

using articletest::ArticleScreenTest;
using Page = JurvanSHArticleDetailViewController;

// Post 3004 of the second-hand column (item 13004, by 南山骑行者, 2004).
class JurvanSHArticleDetailViewControllerTest : public ArticleScreenTest
{
protected:
    JurvanSHArticleDetailViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &m_observer, JurvanSHArticleDetailViewControllerDidDestroyArticleNotification,
            [this](const pf::Notification &notification) {
                // The notification's object is a general pointer; the cast gives null for anything
                // but a post, which the later comparison with the page's article would expose.
                destroyed.append(std::dynamic_pointer_cast<JurvanArticle>(notification.object().value<pf::CodingPtr>()));
            });
    }

    Page *open()
    {
        auto *page = new Page;
        // The post is fetched and set before the page is shown, so the view comes up with its
        // record in place.
        page->setArticle(fetchArticle(QStringLiteral("3004")));
        showRoot(new JurvanNavigationController(page));
        uitest::settle();
        return page;
    }
    static void signInAs(int role)
    {
        auto user = std::make_shared<JurvanUser>();
        // Id and name are those of the post's author in each case, so only the role differs
        // between them.
        user->userId = QStringLiteral("2004");
        user->userName = QStringLiteral("南山骑行者");
        user->role = role;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    static QStringList titlesOf(const pf::ActionSheet *sheet)
    {
        QStringList titles;
        for (int i = 0; i < sheet->numberOfButtons(); ++i)
            titles.append(sheet->buttonTitle(i));
        return titles;
    }
    // Opens the more sheet and picks the item.
    void choose(Page *page, const QString &title)
    {
        page->toolbar()->moreButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        pf::ActionSheet *sheet = page->moreSheet();
        // ASSERT leaves only this helper, not the calling test, which goes on to its own checks.
        ASSERT_TRUE(sheet);
        const int index = int(titlesOf(sheet).indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        sheet->dismissWithClickedButtonIndex(index, false);
        uitest::settle();
    }
    // Polls, because the text appears only once the reply is in; a toast with the same words left
    // over from an earlier step would satisfy it at once.
    bool toastSays(const QString &text)
    {
        return waitUntil([&] { return toastText() == text; });
    }

    QList<std::shared_ptr<JurvanArticle>> destroyed;

private:
    // Declared after destroyed and therefore torn down before it, the list the callback appends
    // to.
    QObject m_observer;
};

TEST_F(JurvanSHArticleDetailViewControllerTest, PlacesTheToolbarButtonsCloseTogetherAndHidesTheTitle)
{
    Page *page = open();
    ArticleToolbarView *bar = page->toolbar();
    EXPECT_EQ(bar->likeButton()->frame().x(), 12);
    EXPECT_EQ(bar->shareButton()->frame().x(), bar->likeButton()->frame().right() + 19.5);
    EXPECT_EQ(bar->commentButton()->frame().x(), bar->shareButton()->frame().right() + 21);
    EXPECT_EQ(bar->likeButton()->frame().size(), QSizeF(ArticleToolbarView::kButtonWidth, ArticleToolbarView::kHeight));
    EXPECT_TRUE(page->navigationBar()->titleLabel()->isHidden());

    // A refused like puts the base's toolbar back; the page's places hold.
    server.faults().inject("/api/article/like", sample::Fault::of(sample::Fault::Kind::ServerError));
    page->like();
    // Waiting for the failure text makes sure the refusal has been handled before the places are
    // read again.
    ASSERT_TRUE(toastSays(QStringLiteral("操作失败，请稍后重试")));
    EXPECT_EQ(bar->likeButton()->frame().x(), 12);
    EXPECT_EQ(bar->commentButton()->frame().x(), bar->shareButton()->frame().right() + 21);
}

TEST_F(JurvanSHArticleDetailViewControllerTest, OffersTheSheetByRole)
{
    Page *page = open();
    page->more();
    ASSERT_TRUE(page->moreSheet()) << "nobody signed in reads as an ordinary reader";
    EXPECT_EQ(titlesOf(page->moreSheet()), (QStringList{"举报", "取消"}));

    signInAs(0);
    page->more();
    EXPECT_EQ(titlesOf(page->moreSheet()), (QStringList{"举报", "取消"})) << "not even the author may delete here";

    signInAs(1);
    page->more();
    EXPECT_EQ(titlesOf(page->moreSheet()), (QStringList{"删除", "取消"}));
    EXPECT_EQ(page->moreSheet()->destructiveButtonIndex(), 0);

    signInAs(2);
    page->more();
    // For role 2 no sheet is made, and the one from role 1 must not be handed out any more.
    EXPECT_FALSE(page->moreSheet());
}

TEST_F(JurvanSHArticleDetailViewControllerTest, AnAcceptedDeleteIsPostedAndTheFeedsPageStaysOpen)
{
    signIn(QStringLiteral("xiaobian"));
    Page *page = open();
    choose(page, QStringLiteral("删除"));
    ASSERT_TRUE(toastSays(QStringLiteral("删除成功")));
    // The delete names the post by its item id, 13004, while the report further down uses the
    // article id, 3004.
    EXPECT_EQ(server.requests().lastTo("/api/user/removeItem")->param("itemId"), QStringLiteral("13004"));
    ASSERT_EQ(destroyed.size(), 1);
    // Compares pointers: the notification carries the page's own record, not a copy.
    EXPECT_EQ(destroyed.first(), page->article());
    EXPECT_EQ(page->navigationController()->topViewController(), page);
}

TEST_F(JurvanSHArticleDetailViewControllerTest, ARefusedOrFailedDeleteSaysSoAndPostsNothing)
{
    signIn(QStringLiteral("aming"));
    JurvanSDLibraryAccount::getCurrentUser()->role = 1; // lets the sheet offer it; the server still refuses
    Page *page = open();
    choose(page, QStringLiteral("删除"));
    EXPECT_TRUE(toastSays(QStringLiteral("帖子不存在或无权删除")));

    // The market's notice 13314 is refused to anyone with an empty message.
    auto notice = std::make_shared<JurvanArticle>(*page->article());
    // Changed on a copy, so the page's own post keeps its item id for the next delete.
    notice->itemId = QStringLiteral("13314");
    JVSDUtilitiesToast::removeToastFromParentView();
    page->removeArticle(notice);
    // An empty message falls back to the general text, whereas the refusal above showed a reason.
    EXPECT_TRUE(toastSays(QStringLiteral("删除失败")));

    // The next failure ends in the same words, so the old toast has to go or the wait would pass
    // on it.
    JVSDUtilitiesToast::removeToastFromParentView();
    server.faults().inject("/api/user/removeItem", sample::Fault::of(sample::Fault::Kind::DropConnection));
    choose(page, QStringLiteral("删除"));
    EXPECT_TRUE(toastSays(QStringLiteral("删除失败")));
    EXPECT_TRUE(destroyed.isEmpty());
}

TEST_F(JurvanSHArticleDetailViewControllerTest, AReportNamesThePostAndSaysTheAnswer)
{
    Page *page = open();
    choose(page, QStringLiteral("举报"));
    // Read without waiting: this is the progress text shown before the answer replaces it.
    EXPECT_EQ(toastText(), QStringLiteral("努力举报中…"));
    ASSERT_TRUE(toastSays(QStringLiteral("成功举报，感谢您的支持！")));
    const auto sent = server.requests().lastTo("/api/user/inform");
    EXPECT_EQ(sent->param("id"), QStringLiteral("3004"));
    EXPECT_EQ(sent->param("type"), QStringLiteral("1"));

    server.faults().inject("/api/user/inform", sample::Fault::of(sample::Fault::Kind::ServerError));
    choose(page, QStringLiteral("举报"));
    EXPECT_TRUE(toastSays(QStringLiteral("举报失败，请重试～")));
}

TEST_F(JurvanSHArticleDetailViewControllerTest, IsMadeByNamePlainOrWithThePost)
{
    const auto article = fetchArticle(QStringLiteral("3004"));
    ScreenRequest request;
    request.className = Page::ClassName;
    request.hidesBottomBarWhenPushed = true;
    auto plain = ViewControllerRegistry::make({request});
    ASSERT_TRUE(qobject_cast<Page *>(plain.get()));

    request.initializer = ScreenRequest::Initializer::WithArticle;
    request.record = article;
    auto made = ViewControllerRegistry::make({request});
    auto *page = qobject_cast<Page *>(made.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->article(), article);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());

    // The record is still the post; naming an initializer this page does not offer is enough to
    // get nothing back.
    request.initializer = ScreenRequest::Initializer::WithClip;
    EXPECT_FALSE(ViewControllerRegistry::make({request}));
}

} // namespace
