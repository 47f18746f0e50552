/*
 * Runs the second-hand column's screen against the test server, from the first page of posts to
 * the screens a card leads to. open builds the screen for a column inside a navigation stack and,
 * unless told otherwise, waits for rows; cellOf then scrolls a post into view and returns its
 * card. Tests mostly act by calling delegate methods or posting notifications directly, and judge
 * the result by the records, the cards' texts, the toast and the requests the server noted.
 * Results that depend on a reply are awaited with waitUntil before they are checked.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/Contribute/JurvanNoColumnDeliverViewController.h"
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"
#include "ViewControllers/Forum/Secondhand/JurvanSecondhandViewController.h"
#include "ViewControllers/Forum/Secondhand/JurvanUserBriefsTitleView.h"
#include "ViewControllers/Forum/Secondhand/SecondhandCellActions.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLoader.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "ViewControllers/Shared/Share/JurvanSAArticleView.h"
#include "support/ScopedScreenRegistrations.h"
#include "support/WaitUntil.h"

#include "Platform/UI/Controls/UrlOpener.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QUrlQuery>
#include <QDir>
#include <QPointer>

#include <chrono>

namespace {

using Screen = JurvanSecondhandViewController;
const QString kItems = QStringLiteral("/api/clip/items");

// The market column 105: tags 91–93; posts 3004–3028 are headlines, 3032–3048 the list.
class JurvanSecondhandViewControllerTest : public feedtest::FeedScreenTest
{
protected:
    // The column is set before the screen is shown, since the first request carries its id. Pass
    // false for waitForPosts to act while that load is still under way. The wait is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    Screen *open(const QString &clipId = QStringLiteral("105"), bool waitForPosts = true)
    {
        auto *screen = new Screen;
        screen->setClip(column(clipId));
        m_stack = new JurvanNavigationController(screen);
        showRoot(m_stack);
        uitest::settle();
        if (waitForPosts)
            EXPECT_TRUE(waitUntil([screen] { return !screen->data().isEmpty(); }));
        uitest::settle();
        return screen;
    }
    // Keeps the order of the list, so comparing ids checks the order as well as the content.
    static QStringList idsOf(const QList<std::shared_ptr<JurvanArticle>> &articles)
    {
        QStringList ids;
        for (const auto &article : articles)
            ids.append(article->articleId);
        return ids;
    }
    // Gives null when the post is not in the list, when its row does not show within the wait, or
    // when the cell is of another class, so callers check it before use.
    static JurvanFSArticleTableViewCell *cellOf(Screen *screen, const QString &articleId)
    {
        const int row = int(idsOf(screen->data()).indexOf(articleId));
        if (row < 0)
            return nullptr;
        // The refresh header's inset may still be on its way back: scroll until the row shows.
        pf::TableViewCell *cell = nullptr;
        waitUntil([&] {
            screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Top, false);
            uitest::settle();
            cell = screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row));
            return cell != nullptr;
        });
        return qobject_cast<JurvanFSArticleTableViewCell *>(cell);
    }
    // Looks only at cards on screen and at pictures not hidden, because the grid keeps surplus
    // views around. A picture counts as missing while its image is null or still a resizable one.
    // The cast is unchecked and needs each visible cell to be a post card.
    static bool picturesArrived(Screen *screen)
    {
        for (pf::TableViewCell *shown : screen->tableView()->visibleCells()) {
            for (pf::ImageView *picture : static_cast<JurvanFSArticleTableViewCell *>(shown)->gridImagesView()->imageViews()) {
                if (!picture->isHidden() && (picture->image().isNull() || picture->image().isResizable()))
                    return false;
            }
        }
        return true;
    }
    // Writes a PNG into a screenshots folder beside the test program, making the folder if needed.
    // It waits for the pictures first, so the image does not depend on how fast they load.
    void writeShot(Screen *screen, const QString &name)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        ASSERT_TRUE(waitUntil([screen] { return picturesArrived(screen); }));
        uitest::settle();
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
    pf::ViewController *top() const { return m_stack->topViewController(); }
    // A null sheet yields an empty list, so the case in which no sheet is offered can be compared
    // like the others.
    static QStringList titlesOf(const pf::ActionSheet *sheet)
    {
        QStringList titles;
        for (int i = 0; sheet && i < sheet->numberOfButtons(); ++i)
            titles.append(sheet->buttonTitle(i));
        return titles;
    }
    // Takes id and name apart from the role because the card's sheet depends on all three.
    static void signInAs(int role, const QString &userId, const QString &name)
    {
        auto user = std::make_shared<JurvanUser>();
        user->userId = userId;
        user->userName = name;
        user->role = role;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    // Announces a comment without sending one. The comment object is blank; the post is named only
    // by the article id in the notification's extra data.
    static void postComment(const QString &articleId)
    {
        pf::NotificationCenter::defaultCenter().post(kCommentPostedNotification,
                                                     QVariant::fromValue<pf::CodingPtr>(std::make_shared<JurvanAudioComment>()),
                                                     {{kCommentPostedArticleIdKey, articleId}});
    }

private:
    // Set by open, so top() may be called only after it.
    pf::NavigationController *m_stack = nullptr;
};

TEST_F(JurvanSecondhandViewControllerTest, ShowsTheColumnsPostsLessItsHeadlinesAsCards)
{
    Screen *screen = open();
    // The first page: five headlines, which go to the carousel, and three posts.
    EXPECT_EQ(idsOf(screen->data()), (QStringList{"3032", "3036", "3040"}));
    // Three rows and five headlines: the first page held 8 posts, and the headlines are not
    // repeated as rows.
    EXPECT_EQ(screen->header()->focusImageView()->headlines().size(), 5);
    const auto sent = server.requests().lastTo(kItems);
    EXPECT_EQ(sent->param("clipId"), QStringLiteral("105"));
    EXPECT_TRUE(sent->param("tagId").isEmpty()) << "the all-content tag has no id";
    EXPECT_TRUE(screen->selectedTagId().isNull());

    // The tag bar under the bar, the list under the tag bar, one gap of the cards in.
    EXPECT_FALSE(screen->segmentedView()->isHidden());
    EXPECT_EQ(screen->segmentedView()->items().first()->title, QStringLiteral("全部内容"));
    EXPECT_EQ(screen->tableView()->frame().y(), screen->segmentedView()->frame().bottom());
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
    const QStringList texts = feedtest::labelTexts(screen->view());
    for (const char *text : {"二手市场", "全部内容", "搬家出售布艺沙发 400元"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

    EXPECT_FALSE(screen->bar()->navigationBar()->isHidden());
    EXPECT_EQ(screen->bar()->navigationBar()->title(), QStringLiteral("二手市场"));
    JurvanFSArticleTableViewCell *card = cellOf(screen, QStringLiteral("3032"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->userTitleView()->tagLabel()->text(), QStringLiteral("Lv.4")) << "the poster's level, never 0";
    writeShot(screen, QStringLiteral("secondhand-feed"));
}

// The archive column 118 of the same layout, whose posts carry comments: the cards' previews.
// The editor leaves as soon as the post is handed to the upload queue: once the server has it,
// the market asks for its first page again and lists the new post, without a pull.
TEST_F(JurvanSecondhandViewControllerTest, ANewPostIsListedOnceTheServerTakesIt)
{
    JurvanAppStatus::sharedInstance().buildShowLoc = false;
    signIn(QStringLiteral("aming"), QStringLiteral("2001"), 0);
    Screen *screen = open();
    // The market's right bar button opens the editor, and the editor's right bar button sends the
    // post; both handlers are called directly.
    screen->navigationRightButtonTapped();
    ASSERT_TRUE(uitest::waitForRest(&window())) << "the editor is in place before the user writes";
    // The editor comes inside a navigation controller of its own, so it is the top screen of the
    // presented one.
    auto *editors = qobject_cast<pf::NavigationController *>(screen->navigationController()->presentedViewController());
    ASSERT_TRUE(editors);
    auto *editor = qobject_cast<JurvanNoColumnDeliverViewController *>(editors->topViewController());
    ASSERT_TRUE(editor);
    editor->titleTextView()->setText(QStringLiteral("转让一张书桌 80元"));
    editor->contentTextView()->setText(QStringLiteral("九成新，城关自提。"));
    editor->navigationRightButtonTapped();
    uitest::settle();
    EXPECT_TRUE(waitUntil([screen] { return !screen->navigationController()->presentedViewController(); }))
        << "the editor left";

    // The list may be empty while it reloads, so that is tested before first() is called.
    ASSERT_TRUE(waitUntil([screen] {
        return !screen->data().isEmpty() && screen->data().first()->title == QStringLiteral("转让一张书桌 80元");
    }));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/clip/post"))->param(QStringLiteral("target")),
              QStringLiteral("105"));
    // The upload manager is shared by the whole process; it is reset so this post leaves nothing
    // behind for the next test.
    NewDraftPostManager::manager().reset();
}

TEST_F(JurvanSecondhandViewControllerTest, TheStatusBarTapHidesTheSearchBar)
{
    Screen *screen = open();
    pf::TableView *table = screen->tableView();
    table->setContentOffset(QPointF(0, 0));
    // Returning false keeps the table from scrolling to 0 by itself; the screen moves it to the
    // search bar's height instead, which leaves the search bar just above the visible part. The
    // offset need not be there at once, hence the wait.
    EXPECT_FALSE(screen->scrollViewShouldScrollToTop(table)) << "not to the very top";
    EXPECT_TRUE(waitUntil([table] { return table->contentOffset().y() == ColumnSearchBar::kHeight; }));
}

TEST_F(JurvanSecondhandViewControllerTest, CardsShowTheirPicturesAndCommentPreviews)
{
    Screen *screen = open(QStringLiteral("118"));
    EXPECT_TRUE(screen->segmentedView()->isHidden()) << "a column without tags has no tag bar";
    // With no tag bar the list moves up to the navigation bar's lower edge.
    EXPECT_EQ(screen->tableView()->frame().y(), screen->bar()->navigationBar()->frame().bottom());
    JurvanFSArticleTableViewCell *cell = cellOf(screen, screen->data().at(1)->articleId);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(screen->view(), {"老街茶客: "})) << "the comments preview";
    EXPECT_FALSE(cell->gridImagesView()->isHidden());
    screen->tableView()->setContentOffset(QPointF(0, 0));
    writeShot(screen, QStringLiteral("secondhand-feed-comments"));
}

// A tag chosen while the first page loads loads its own list: the slow reply to the old one is dropped.
TEST_F(JurvanSecondhandViewControllerTest, ATagChosenWhileAPageLoadsLoadsItsOwnList)
{
    // Only the first request is slowed, by 800 ms; the one for the tag is answered at normal speed
    // and so overtakes it.
    server.faults().inject(kItems, sample::Fault::delayed(std::chrono::milliseconds(800)).limitedTo(1));
    Screen *screen = open(QStringLiteral("105"), false);
    ASSERT_TRUE(screen->loader()->isRefreshing());
    // Row 0 is the all-content tag, so row 3 is the third of the column's own tags 91, 92 and 93.
    screen->segmentedViewDidSelectItemAtIndexPath(screen->segmentedView(), pf::IndexPath(0, 3));
    EXPECT_EQ(screen->selectedTagId(), QStringLiteral("93"));
    ASSERT_TRUE(waitUntil([screen] { return !screen->data().isEmpty(); }));
    // These two differ from the first page's 3032, 3036 and 3040, so a late reply to the old
    // request would show.
    EXPECT_EQ(idsOf(screen->data()), (QStringList{"3036", "3044"}));
    // The cancelled request may still reach the server after the new one: ask for the tag's, not the last.
    QStringList tags;
    for (const auto &request : server.requests().to(kItems))
        tags.append(request.param("tagId"));
    EXPECT_EQ(tags.count(QStringLiteral("93")), 1) << tags.join(',').toStdString();

    processEventsFor(1200); // the first request's reply would have come by now
    EXPECT_EQ(idsOf(screen->data()), (QStringList{"3036", "3044"}));
}

// A failed first page says so and shows the device copy of the column; the rows never go stale.
TEST_F(JurvanSecondhandViewControllerTest, AFailedFirstPageShowsTheDeviceCopy)
{
    Screen *screen = open();
    const QStringList shown = idsOf(screen->data());
    // The fault comes after a good load, so the device has a copy of the page to fall back on.
    server.faults().inject(kItems, sample::Fault::of(sample::Fault::Kind::ServerError));
    screen->segmentedViewDidSelectItemAtIndexPath(screen->segmentedView(), pf::IndexPath(0, 0));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("获取数据失败"); }));
    ASSERT_TRUE(waitUntil([screen] { return !screen->loader()->isRefreshing(); }));
    // The copy is the whole first page as kept; the failed request leaves no headlines to take out.
    const QStringList copy = idsOf(screen->data());
    // Asks for containment and not equality, because the copy can hold 8 posts where 3 were shown.
    for (const QString &id : shown)
        EXPECT_TRUE(copy.contains(id)) << id.toStdString();
    EXPECT_FALSE(screen->bar()->refreshButton()->isHidden()) << "the spinner gives the button back";
}

// Headlines are found by equal item ids, never by an id read as a pattern.
TEST_F(JurvanSecondhandViewControllerTest, AHeadlineOpensThePostWithItsItemId)
{
    Screen *screen = open();
    // Read as patterns, both would match 13004: the dot stands for the 4, and the second matches
    // anything. Compared as plain ids they match no headline, so nothing opens.
    screen->focusImageViewDidSelectImageWithItemId(nullptr, QStringLiteral("1300."));
    screen->focusImageViewDidSelectImageWithItemId(nullptr, QStringLiteral(".*"));
    uitest::settle();
    EXPECT_EQ(top(), screen);

    screen->focusImageViewDidSelectImageWithItemId(nullptr, QStringLiteral("13004"));
    ASSERT_TRUE(waitUntil([&] { return top() != screen; }));
    auto *page = qobject_cast<JurvanSHArticleDetailViewController *>(top());
    ASSERT_TRUE(page) << "the plain article page gives way to the second-hand one";
    EXPECT_EQ(page->article()->articleId, QStringLiteral("3004"));
}

// A new comment changes the record's count, so every drawing of the card shows it.
TEST_F(JurvanSecondhandViewControllerTest, ANewCommentChangesTheRecordAndTheCard)
{
    Screen *screen = open();
    const auto post = screen->data().at(0);
    const qint64 before = post->commentsCount;
    postComment(post->articleId);
    postComment(post->articleId);
    // A comment on a post that is not in the list must change no count here: two of the three
    // announcements are for this one, so it grows by 2.
    postComment(QStringLiteral("9999"));
    EXPECT_EQ(post->commentsCount, before + 2);
    EXPECT_TRUE(post->hasCommented);
    JurvanFSArticleTableViewCell *cell = cellOf(screen, post->articleId);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->buttonAtIndex(1)->title(pf::Control::Normal), QString::number(before + 2));

    // The post page of that very record counts its own comments; the list does not count twice.
    screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_TRUE(qobject_cast<JurvanSHArticleDetailViewController *>(top()));
    postComment(post->articleId);
    // One announcement adds one, before + 3; if page and list both counted it, this would be
    // before + 4.
    EXPECT_EQ(post->commentsCount, before + 3);
}

TEST_F(JurvanSecondhandViewControllerTest, ADeletedPostLeavesTheListWithoutAReload)
{
    Screen *screen = open();
    const int requests = int(server.requests().to(kItems).size());
    // A copy is announced, so the row has to be found by what the record says and not by its
    // address.
    auto copy = std::make_shared<JurvanArticle>(*screen->data().at(2));
    pf::NotificationCenter::defaultCenter().post(JurvanSHArticleDetailViewControllerDidDestroyArticleNotification,
                                                 QVariant::fromValue<pf::CodingPtr>(copy));
    ASSERT_TRUE(waitUntil([screen] { return screen->tableView()->numberOfRowsInSection(0) == 2; }));
    EXPECT_EQ(idsOf(screen->data()), (QStringList{"3032", "3036"}));
    // An unchanged request count shows that the row was taken out locally.
    EXPECT_EQ(int(server.requests().to(kItems).size()), requests);
}

TEST_F(JurvanSecondhandViewControllerTest, TheMoreSheetFollowsTheRoleAndDeletesThePostTapped)
{
    Screen *screen = open();
    JurvanFSArticleTableViewCell *cell = cellOf(screen, QStringLiteral("3040")); // by 南山骑行者 (2004)
    ASSERT_TRUE(cell);
    const auto author = cell->article()->creator;
    SecondhandCellActions *actions = screen->cellActions();
    struct Case
    {
        int role;
        QString userId, name;
        QStringList titles;
    };
    // With role 0 the delete item appears only if both id and name are the author's; the second
    // case has the right id with another name. Role 1 may delete another user's post and is not
    // offered the report. Role 2 gets no sheet. The post page is stricter: there the author with
    // role 0 is not offered the delete.
    const Case cases[] = {
        {0, author->userId, author->userName, {"删除", "举报", "取消"}},
        {0, author->userId, QStringLiteral("别人"), {"举报", "取消"}},
        {1, QStringLiteral("2009"), QStringLiteral("云溪小编"), {"删除", "取消"}},
        {2, QStringLiteral("2009"), QStringLiteral("云溪小编"), {}},
    };
    for (const Case &c : cases) {
        signInAs(c.role, c.userId, c.name);
        actions->jurvanSHArticleTableViewCellMoreButtonTapped(cell);
        EXPECT_EQ(titlesOf(actions->moreSheet()), c.titles) << c.role << " " << c.name.toStdString();
    }

    // The delete below has to be accepted by the server, so signIn is used in place of signInAs,
    // which sets only the current user of the app.
    signIn(QStringLiteral("xiaobian"), QStringLiteral("2009"), 1);
    actions->jurvanSHArticleTableViewCellMoreButtonTapped(cell);
    // Index 0 is the delete item, as the role 1 case above shows.
    actions->moreSheet()->dismissWithClickedButtonIndex(0, false);
    ASSERT_TRUE(waitUntil([screen] { return screen->data().size() == 2; }));
    EXPECT_EQ(server.requests().lastTo("/api/user/removeItem")->param("itemId"), QStringLiteral("13040"));
    EXPECT_FALSE(idsOf(screen->data()).contains(QStringLiteral("3040")));
    EXPECT_EQ(toastText(), QStringLiteral("删除成功"));
}

TEST_F(JurvanSecondhandViewControllerTest, CardTapsOpenTheirScreens)
{
    // QPointer turns null when its screen is deleted; homes[0] is therefore read before back()
    // pops the screen.
    QList<QPointer<OpenedScreen>> homes;
    ScopedScreenRegistrations registrations;
    // Answers for the user's home under its class name, so the test can count how often it is
    // opened and read the user it was given.
    registrations.registerClass(QStringLiteral("OtherUserHomeViewController"), [&homes](const ScreenRequest &) {
        auto screen = std::make_unique<OpenedScreen>();
        homes.append(screen.get());
        return screen;
    });
    Screen *screen = open();
    JurvanFSArticleTableViewCell *cell = cellOf(screen, QStringLiteral("3032"));
    ASSERT_TRUE(cell);
    SecondhandCellActions *actions = screen->cellActions();
    // Pops to the feed without animation, so the next tap starts from the same screen.
    auto back = [&] {
        screen->navigationController()->popToViewController(screen, false);
        uitest::settle();
    };

    actions->jurvanSHArticleTableViewCellUserAreaTapped(cell);
    uitest::settle();
    ASSERT_EQ(homes.size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanUser>(homes[0]->user)->userId, cell->article()->creator->userId);
    back();
    // Only the id is the author's, the name is not: here the id alone makes a post one's own,
    // unlike the delete item of the sheet, which needs the name too.
    signInAs(0, cell->article()->creator->userId, QStringLiteral("x"));
    actions->jurvanSHArticleTableViewCellUserAreaTapped(cell);
    EXPECT_EQ(homes.size(), 1) << "one's own posts open no home";

    // Both taps lead to the same comment list; the button asks for the keyboard, the preview does
    // not.
    for (const bool keyboard : {true, false}) {
        if (keyboard)
            actions->jurvanSHArticleTableViewCellCommentButtonTapped(cell);
        else
            actions->jurvanSHArticleTableViewCellCommentsViewTapped(cell);
        uitest::settle();
        auto *list = qobject_cast<CommentListViewController *>(top());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->articleId(), QStringLiteral("3032"));
        EXPECT_EQ(list->showsKeyboardWhenDidAppear(), keyboard);
        back();
    }

    actions->jurvanSHArticleTableViewCellDidSelectImageAtIndex(cell, 1);
    uitest::settle();
    auto *album = qobject_cast<ArticleAlbumViewController *>(top());
    ASSERT_TRUE(album);
    // The picture tapped is the page the album opens at, with the same zero-based index.
    EXPECT_EQ(album->currentPageIndex(), 1);
    back();

    actions->jurvanSHArticleTableViewCellShareButtonTapped(cell);
    auto *panel = window().findChild<JurvanSAArticleView *>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), QStringLiteral("分享帖子"));
    // The screen, asked on behalf of the panel, answers with the very record of the card whose
    // share button was tapped.
    EXPECT_EQ(screen->theArticleForShareActionView(panel), cell->article());
}

// A card shared by mail carries its own title and its own address, not only the app's name and
// download page.
TEST_F(JurvanSecondhandViewControllerTest, ACardSharedByMailCarriesItsTitleAndAddress)
{
    Screen *screen = open();
    JurvanFSArticleTableViewCell *cell = cellOf(screen, QStringLiteral("3032"));
    ASSERT_TRUE(cell);
    screen->cellActions()->jurvanSHArticleTableViewCellShareButtonTapped(cell);
    auto *panel = window().findChild<JurvanSAArticleView *>();
    ASSERT_TRUE(panel);
    pf::UrlOpener::shared().setRecording(true);
    // The opener is shared, so the recording is emptied and switched off by a guard, which also
    // runs when an ASSERT leaves the test early.
    const QScopeGuard stopRecording([] {
        pf::UrlOpener::shared().clearRecordedUrls();
        pf::UrlOpener::shared().setRecording(false);
    });
    screen->shareActionViewDidSelectEmail(panel);
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    // The address is split as a query, and FullyDecoded undoes the percent encoding so that
    // Chinese text compares as written.
    const QUrlQuery mail(pf::UrlOpener::shared().recordedUrls().first());
    const QString subject = mail.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
    const QString body = mail.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_TRUE(subject.startsWith(cell->article()->title)) << subject.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("http://yunxi.example/article/3032"))) << body.toStdString();
}

TEST_F(JurvanSecondhandViewControllerTest, ALikeOnACardShowsAtOnceAndGoesBackWhenRefused)
{
    Screen *screen = open();
    JurvanFSArticleTableViewCell *cell = cellOf(screen, QStringLiteral("3036"));
    ASSERT_TRUE(cell);
    const auto post = cell->article();
    // Starts from no opinion, so that the tap is a like and adds one.
    post->userOpinion = 0;
    const qint64 likes = post->likesCount;
    server.faults().inject("/api/article/like", sample::Fault::of(sample::Fault::Kind::ServerError));
    screen->cellActions()->jurvanSHArticleTableViewCellLikeButtonTapped(cell);
    // Read before the reply is awaited: the number goes up at the tap.
    EXPECT_EQ(cell->buttonAtIndex(0)->title(pf::Control::Normal), QString::number(likes + 1));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("操作失败，请稍后重试"); }));
    EXPECT_EQ(post->likesCount, likes);
    // After the refusal the old number returns. A count of 0 has to show the word again and not a
    // number: the button goes from 喜欢 to 1 and back to 喜欢.
    EXPECT_EQ(cell->buttonAtIndex(0)->title(pf::Control::Normal), likes ? QString::number(likes) : QStringLiteral("喜欢"));
}

TEST_F(JurvanSecondhandViewControllerTest, IsMadeForItsColumnOrPlainWithTheColumnLater)
{
    const auto market = column(QStringLiteral("105"));
    ScreenRequest request;
    request.className = Screen::ClassName;
    request.initializer = ScreenRequest::Initializer::WithClip;
    request.record = market;
    auto made = ViewControllerRegistry::make({request});
    auto *screen = qobject_cast<Screen *>(made.get());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->clip(), market);
    EXPECT_EQ(screen->title(), QStringLiteral("二手市场"));

    // Made plain, the screen has no column to take its title from and shows a fixed one until a
    // column is given.
    request.initializer = ScreenRequest::Initializer::Plain;
    request.record = nullptr;
    auto plain = ViewControllerRegistry::make({request});
    auto *tab = qobject_cast<Screen *>(plain.get());
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->title(), QStringLiteral("二手交易"));
    tab->setTabClip(market);
    tab->setShowAsTabbedView(true);
    // Called for its effect: the view is built with the tab settings made above, and the column
    // and the missing back button are checked after that.
    tab->view();
    EXPECT_EQ(tab->clip(), market) << "a tab shows its own column";
    EXPECT_FALSE(tab->bar()->navigationBar()->leftButton()) << "a tab has nothing to go back to";

    // The drawer's and tiles' column opening reaches it by the column's layout.
    ASSERT_EQ(market->layout, 64);
    auto opened = ColumnOpener::screenForColumn(market, nullptr);
    auto *tile = qobject_cast<Screen *>(opened.get());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->clip(), market);
}

} // namespace
