/*
 * Runs the forum board as a user would see it, with the sample server behind it: the title menu,
 * likes, blocking, pictures, the activity tab, and posts written or published into a column.
 * Actions enter through the navigation bar, through cell notifications or through a simulated
 * finger, and results are read from the list, the toasts, the presented screens and the recorded
 * requests. Most steps are asynchronous, so a test waits for a state only the new result can
 * produce before it checks the rest. Account, app status, draft manager and app info are shared
 * objects, set up or restored around the tests.
 */
#include "ViewControllers/Forum/ForumTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/API/Uploads/JurvanDraftUploadTask.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/Forum/Contribute/JurvanDeliverPostViewController.h"
#include "ViewControllers/Forum/Contribute/JurvanNoColumnDeliverViewController.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Forum/ForumPostActions.h"
#include "ViewControllers/Forum/PostAlbumViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"

#include <QScopeGuard>
#include <QUrlQuery>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Kind = ForumListMode::Kind;

class ForumViewControllerTest : public forumlisttest::ForumListTest
{
protected:
    ForumViewControllerTest() { JurvanAppStatus::sharedInstance().buildShowLoc = false; }
    // The draft manager is shared by the whole process. Without the reset, drafts of one test
    // would still be there for the next.
    ~ForumViewControllerTest() override { NewDraftPostManager::manager().reset(); }

    // Once every presentation has ended, as a finger would.
    void tap(const pf::View *view)
    {
        // A view still moving in a transition has no fixed place, and the finger would come down
        // beside it.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        // The null target converts the view's centre to window coordinates, which is where the
        // finger works.
        uitest::Finger(window()).tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    }
    // The editor the board presented (from its stack), at the top of its own stack.
    template <class Editor> static Editor *presentedEditor(const pf::ViewController *board)
    {
        // A board inside a navigation stack presents from the stack, so its own
        // presentedViewController() is not the place to look. The editor comes wrapped in a
        // navigation controller of its own. With nothing presented, or an editor of another class,
        // the result is null; tests also use that to see that the editor has left.
        const pf::ViewController *presenter = board->navigationController() ? board->navigationController() : board;
        auto *editors = qobject_cast<pf::NavigationController *>(presenter->presentedViewController());
        return editors ? qobject_cast<Editor *>(editors->topViewController()) : nullptr;
    }
    // xiaobian, who may post in 读者来稿 (113), on the board.
    ForumViewController *openBoardAsEditor()
    {
        signIn(QStringLiteral("xiaobian"));
        auto readers = std::make_shared<JurvanClip>();
        readers->clipId = QStringLiteral("113");
        readers->name = QStringLiteral("读者来稿");
        readers->type = 0;
        readers->editable = true;
        // Exactly one column is given, and pickTheColumn() relies on it: it expects a single row
        // in the picker and taps row 0. The columns are in place before the board opens.
        JurvanAppStatus::sharedInstance().userColumns = {readers};
        return openBoard();
    }
    // "更多" on the row, then "发布到栏目": the editor it presents.
    JurvanDeliverPostViewController *openDeliverEditor(ForumViewController *board, int row)
    {
        // The notification needs a live cell, and cellAt() finds one only for a row on screen.
        board->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        send(kForumCellMore, cellAt(board, row));
        uitest::settle();
        pf::ActionSheet *sheet = shownSheet();
        if (!sheet)
            return nullptr;
        // The button is looked up by its title because the sheet's entries may vary with the user
        // and the post. indexOf() gives -1 when the entry is absent; the helper then returns null
        // and the calling test stops at its own ASSERT.
        const int deliver = int(titlesOf(sheet).indexOf(QStringLiteral("发布到栏目")));
        EXPECT_GE(deliver, 0) << titlesOf(sheet).join(',').toStdString();
        if (deliver < 0)
            return nullptr;
        sheet->dismissWithClickedButtonIndex(deliver, false);
        uitest::settle();
        return presentedEditor<JurvanDeliverPostViewController>(board);
    }
    // The column row tapped and the only column picked.
    void pickTheColumn(JurvanDeliverPostViewController *editor)
    {
        // The tap goes through the window, so this also shows that nothing lies over the column
        // row.
        tap(editor->columnTextView());
        auto *picker = qobject_cast<ColumnPickerViewController *>(editor->navigationController()->presentedViewController());
        ASSERT_TRUE(picker) << "the column row opens the picker";
        pf::TableView *columns = picker->list().tableView();
        ASSERT_EQ(columns->numberOfRowsInSection(0), 1) << "the columns he may post in";
        tap(columns->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    }
};

TEST_F(ForumViewControllerTest, TheBoardShowsTheKeptDefaultListOfItsOwnUserAtOnce)
{
    const QStringList board = ids(openBoard());
    ASSERT_FALSE(board.isEmpty());
    // Row 2 is the essence list. It is loaded fully, so that a store which simply kept the last
    // list shown would now hold the wrong rows.
    choose(qobject_cast<ForumViewController *>(stack()->topViewController()), 2);
    ASSERT_TRUE(waitUntil([this] { return settled(qobject_cast<ForumPostsViewController *>(stack()->topViewController())); }));

    // With answers held back for 1.5 seconds, rows seen right after openBoard(false) can only come
    // from the kept list. The delay has no limit, so it covers the board opened for aming as well.
    server.faults().inject("/api/contrib/list", sample::Fault::delayed(1500ms));
    EXPECT_EQ(ids(openBoard(false)), board) << "the kept list is the board, not the essence last shown";

    signIn(QStringLiteral("aming"));
    ForumViewController *own = openBoard(false);
    EXPECT_EQ(own->list()->count(), 0) << "nobody else's kept list";
}

// A choice made while the first page loads gives it up: the title, the mode and the rows agree.
TEST_F(ForumViewControllerTest, AMenuChoiceWhileAPageLoadsStartsItsOwn)
{
    signIn(QStringLiteral("aming"));
    // Only the first request is slow. It keeps the board loading while the menu is used, and the
    // later return to row 0 is answered without the delay.
    server.faults().inject("/api/contrib/list", sample::Fault::delayed(800ms).limitedTo(1));
    ForumViewController *board = openBoard(false);
    ASSERT_TRUE(board->list()->isLoadingFirstPage());

    choose(board, 6);
    ASSERT_TRUE(waitUntil([board] { return settled(board); }));
    EXPECT_EQ(board->navigationBar()->title(), ForumListRules::BlockListTitle);
    EXPECT_EQ(board->list()->mode().kind, Kind::BlockList);
    ASSERT_GT(board->list()->count(), 0);
    EXPECT_TRUE(board->list()->userAt(0));
    // The users' rows begin directly under the bar, while post cards start one
    // ForumCell::betweenGap() lower, as checked below. The inset therefore has to change with the
    // mode in both directions.
    EXPECT_EQ(board->tableView()->frame().top(), board->navigationBar()->frame().bottom()) << "flush under the bar";

    choose(board, 0);
    // The block list's rows hold users, for which postAt(0) is null. Asking for a post keeps the
    // wait from ending on the old rows.
    ASSERT_TRUE(waitUntil([board] { return settled(board) && board->list()->postAt(0); }));
    EXPECT_EQ(board->navigationBar()->title(), QStringLiteral("云溪论坛"));
    EXPECT_EQ(board->tableView()->frame().top(), board->navigationBar()->frame().bottom() + ForumCell::betweenGap());
}

TEST_F(ForumViewControllerTest, OpeningTheMenuAloneChangesNothingAndTheActivityItemOpensMessages)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    choose(board, 3);
    ASSERT_TRUE(waitUntil([board] { return settled(board); }));
    // 2001 is aming's user id: row 3 of the menu lists the signed-in user's own posts.
    for (int row = 0; row < board->list()->count(); ++row)
        EXPECT_EQ(board->list()->postAt(row)->postUserId, QStringLiteral("2001"));

    // The menu is opened and closed again with no row chosen. If opening alone touched the mode,
    // the refresh that follows would ask for another list than /api/contrib/byme.
    board->navigationBar()->centerButtonTapped();
    board->navigationCenterButtonTapped();
    board->navigationBar()->centerButtonTapped();
    board->navigationCenterButtonTapped();
    EXPECT_EQ(board->list()->mode().kind, Kind::ByMe);
    server.requests().clear();
    board->navigationRefreshButtonTapped();
    ASSERT_TRUE(waitUntil([board] { return settled(board); }));
    // Other requests may be recorded as well, so only the contrib paths are compared. One entry
    // means one list request, with none for the board beside it.
    QStringList asked;
    for (const auto &request : server.requests().all())
        if (request.path.startsWith(QStringLiteral("/api/contrib/")))
            asked.append(request.path);
    EXPECT_EQ(asked, QStringList{"/api/contrib/byme"});

    choose(board, ForumListRules::kActivityRow);
    uitest::settle();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->title(), ForumListRules::ActivityTitle);
    EXPECT_EQ(opened[0]->requestType, 4);
    // The activity row is an action, not a list: it pushes the messages screen, and mode and title
    // must still describe the rows behind it.
    EXPECT_EQ(board->list()->mode().kind, Kind::ByMe);
    EXPECT_EQ(board->navigationBar()->title(), ForumListRules::ByMeTitle);
}

TEST_F(ForumViewControllerTest, ALikeIsKeptOnlyWhenTheServerAgrees)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    ForumCell *cell = cellAt(board, 0);
    ASSERT_TRUE(cell);
    const auto post = cell->post();
    // The count is optional and a missing one is taken as 0, so a first like gives 1.
    const double likes = post->postLike.value_or(0);

    send(kForumCellLike, cell, {{QStringLiteral("isLike"), true}});
    // The post record itself is watched, since the cell and the list share it. The count is read
    // once the liked flag is set.
    ASSERT_TRUE(waitUntil([post] { return post->postIsLiked.value_or(0) == 1; }));
    EXPECT_EQ(post->postLike.value_or(0), likes + 1);

    server.faults().inject("/api/article/reset", sample::Fault::of(sample::Fault::Kind::ServerError));
    send(kForumCellLike, cellAt(board, 0), {{QStringLiteral("isLike"), false}});
    // The toast is awaited first because the record may change for a moment while the request
    // runs. Only after the failure is reported do the flag and the count have their final values:
    // still liked, still likes + 1.
    ASSERT_TRUE(waitUntil([this] { return toastText() == ForumPostActions::LikeFailedText; }));
    EXPECT_EQ(post->postIsLiked.value_or(0), 1) << "rolled back to the liked state";
    EXPECT_EQ(post->postLike.value_or(0), likes + 1);
}

TEST_F(ForumViewControllerTest, ThePostPagesNotificationsChangeTheList)
{
    ForumViewController *board = openBoard();
    const QStringList before = ids(board);
    ASSERT_GE(before.size(), 3);
    pf::NotificationCenter::defaultCenter().post(PostDetailActions::DidDestroyPostNotification,
                                                 QVariant::fromValue<pf::CodingPtr>(board->list()->postAt(1)));
    // Row 1 is cut out and the others keep their order: a, b, c becomes a, c. No wait is needed,
    // as the notification is handled before post() returns.
    EXPECT_EQ(ids(board), QStringList(before).mid(0, 1) + before.mid(2));
    auto stranger = std::make_shared<JurvanPost>();
    // Same id as the first row but another object. The list compares records, not ids, so whoever
    // posts this notification has to pass the very object the list holds.
    stranger->postId = before.at(0);
    pf::NotificationCenter::defaultCenter().post(PostDetailActions::DidDestroyPostNotification,
                                                 QVariant::fromValue<pf::CodingPtr>(stranger));
    EXPECT_EQ(ids(board).size(), before.size() - 1) << "only the listed record goes";

    server.requests().clear();
    pf::NotificationCenter::defaultCenter().post(PostDetailActions::DidBlockPostUserNotification);
    // The request is awaited before settled(). Right after the notification the board might still
    // count as settled from its earlier load, and the old rows would be compared.
    ASSERT_TRUE(waitUntil([this] { return server.requests().lastTo("/api/contrib/list").has_value(); }));
    ASSERT_TRUE(waitUntil([board] { return settled(board); }));
    // All ids are back, the removed one included: the notification took the row from the list
    // only, and the server was not told to delete anything.
    EXPECT_EQ(ids(board), before);
}

// Without an author id nothing is sent and the busy toast gives way to the failure.
TEST_F(ForumViewControllerTest, BlockingOrUnblockingWithoutAUserIdFailsAtOnce)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    auto anonymousPost = std::make_shared<JurvanPost>();
    // The post has an id but no postUserId, and the author's id is what a block request needs.
    anonymousPost->postId = QStringLiteral("1");
    board->actions()->blockUserWithPost(anonymousPost);
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("拉黑失败"); }));
    // Checked after the toast, when the action has run its course, so a request sent late by the
    // same action would be seen.
    EXPECT_FALSE(server.requests().lastTo("/api/contrib/block"));
}

TEST_F(ForumViewControllerTest, UnblockingAUserRefreshesTheBlockList)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    choose(board, 6);
    // The wait asks for a user in row 0 because the board's post rows give null there.
    ASSERT_TRUE(waitUntil([board] { return settled(board) && board->list()->userAt(0); }));
    ASSERT_EQ(board->list()->userAt(0)->userId, QStringLiteral("2006"));
    pf::TableViewCell *row = board->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0));
    ASSERT_TRUE(row);

    send(kForumCellUnblock, row);
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("取消成功"); }));
    // 2006 was first in the list. After the reload another blocked user stands in row 0, so the
    // sample data needs at least two for aming; the wait reads that row's id without a null check.
    ASSERT_TRUE(waitUntil([board] { return settled(board) && board->list()->userAt(0)->userId != QStringLiteral("2006"); }));
    EXPECT_EQ(server.requests().lastTo("/api/contrib/removeBlock")->param("uid"), QStringLiteral("2006"));
}

TEST_F(ForumViewControllerTest, PicturesOpenTheAlbumAndAvatarsAnotherUsersHome)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    int pictured = -1;
    // Takes the first row whose post has pictures and stops there. fetchImageIds() is empty for a
    // post without any, and -1 stays if no row qualifies.
    for (int row = 0; row < board->list()->count() && pictured < 0; ++row)
        if (board->list()->postAt(row)->fetchImageIds())
            pictured = row;
    ASSERT_GE(pictured, 0);
    board->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, pictured), pf::TableView::ScrollPosition::Top, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    // An index of -1 names no picture. The album has to open on its first page instead, with all
    // of the post's pictures.
    send(kForumCellImageTapped, cellAt(board, pictured), {{QStringLiteral("currentIndex"), -1}});
    ASSERT_TRUE(uitest::waitForRest(&window()));
    auto *album = qobject_cast<PostAlbumViewController *>(stack()->topViewController());
    ASSERT_TRUE(album);
    EXPECT_EQ(album->currentPageIndex(), 0);
    EXPECT_EQ(album->pictures().size(), board->list()->postAt(pictured)->fetchImageIds()->size());
    stack()->popViewController(false);
    ASSERT_TRUE(uitest::waitForRest(&window()));

    // The picture row may have left the first row off screen, and without a cell the avatar
    // notification would have no sender.
    board->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    const QString author = board->list()->postAt(0)->postUserId;
    // A precondition of the step: were the first post aming's own, its avatar would open nothing.
    ASSERT_NE(author, QStringLiteral("2001"));
    send(kForumCellAvatarTapped, cellAt(board, 0));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->userId, author);
    stack()->popViewController(false);
    ASSERT_TRUE(uitest::waitForRest(&window()));

    auto self = std::make_shared<JurvanUser>();
    self->userId = author;
    JurvanSDLibraryAccount::setCurrentUser(self, false);
    // The same cell and author as before; only the current user has changed. The count staying at
    // 1 is therefore due to the comparison with the signed-in user.
    send(kForumCellAvatarTapped, cellAt(board, 0));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(opened.size(), 1) << "one's own avatar opens nothing";
}

// As a tab the board has the new-post and refresh buttons only, the column's name as title and
// its tab title from the column.
TEST_F(ForumViewControllerTest, AsATabItTakesItsColumnsNameAndButtons)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->name = QStringLiteral("邻里论坛");
    auto made = ScreenByName::make(QStringLiteral("ForumViewController"));
    auto *board = qobject_cast<ForumViewController *>(made.release());
    ASSERT_TRUE(board);
    board->setTabClip(clip);
    board->setShowAsTabbedView(true);
    EXPECT_EQ(board->tabTitle(), QStringLiteral("讨论区"));
    // The board keeps the shared clip, not a copy of its texts, so a change made after
    // setTabClip() shows at once. Without htext the tab title falls back to a fixed text, not to
    // the clip's name.
    clip->htext = QStringLiteral("论坛");
    EXPECT_EQ(board->tabTitle(), QStringLiteral("论坛"));
    push(board);
    ASSERT_TRUE(waitUntil([board] { return settled(board); }));
    EXPECT_EQ(board->naviButtonStyle(), 1);
    EXPECT_EQ(board->navigationBar()->title(), QStringLiteral("邻里论坛"));
    // The 64-point bar keeps its buttons under the 20-point status strip.
    EXPECT_EQ(board->navigationBar()->leftButton()->frame(), QRectF(10, 20, 45, 44));
    // Both buttons start at 20 and are 44 high, which ends at 64, the bottom of the bar.
    EXPECT_EQ(board->navigationBar()->rightButton()->frame(), QRectF(274, 20, 37, 44));
    EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("关闭")}));

    // Its own icons on the two tab-bar styles that draw icons, none on the others.
    const auto sameImage = [](const pf::Image &shown, const char *name) {
        return shown.bitmap() == UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(name)).bitmap();
    };
    WelmAppInfoManager &info = WelmAppInfoManager::defaultManager();
    // The style belongs to the shared app info and is put back at the end. The checks between are
    // EXPECTs, which do not leave the test, so the last line is reached even if one fails.
    const qint32 style = info.naviStyle();
    info.setNaviStyle(3);
    EXPECT_TRUE(sameImage(board->tabImage(), "tab_forum.png"));
    EXPECT_TRUE(sameImage(board->highlightedTabImage(), "tab_forum_pressed.png"));
    info.setNaviStyle(4);
    EXPECT_TRUE(sameImage(board->tabImage(), "square_tab_forum.png"));
    // sameImage() would also hold for two empty bitmaps if the theme lacked the file, so one image
    // is checked to exist.
    EXPECT_FALSE(board->tabImage().isNull());
    info.setNaviStyle(1);
    EXPECT_TRUE(board->tabImage().isNull());
    info.setNaviStyle(style);
}

TEST_F(ForumViewControllerTest, ANewPostAsksAnAnonymousUserToSignInFirst)
{
    ForumViewController *board = openBoard();
    board->navigationRightButtonTapped();
    uitest::settle();
    QStringList messages;
    // Alerts are children of the window, and one that is already dismissed may still be there,
    // hence the test for isPresented().
    for (const pf::AlertView *alert : window().findChildren<pf::AlertView *>())
        if (alert->isPresented())
            messages.append(alert->message());
    // The wording follows the configuration: the social text needs a login type of 0 and at least
    // one vendor. With vendors present but a login type other than 0, the plain account text is
    // expected.
    const bool ownAccounts = WelmAppInfoManager::defaultManager().loginType() != 0;
    const auto vendors = SocialVendors::vendors();
    const bool social = !ownAccounts && vendors && !vendors->isEmpty();
    EXPECT_EQ(messages, QStringList{social ? "请先登录一个社交帐号" : "请先登录一个帐号"});
    EXPECT_FALSE(board->presentedViewController());
}

// The editor leaves as soon as the post is handed to the upload queue: once the server has it,
// the board asks for its list again and shows the new post without a pull.
TEST_F(ForumViewControllerTest, ANewPostIsListedOnceTheServerTakesIt)
{
    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    // The user's own list is short and known, two posts, so the new one is easy to tell: the count
    // goes from 2 to 3.
    choose(board, 3);
    ASSERT_TRUE(waitUntil([board] { return settled(board) && board->list()->mode().kind == Kind::ByMe; }));
    ASSERT_EQ(ids(board), (QStringList{"5004", "5013"}));

    board->navigationRightButtonTapped();
    ASSERT_TRUE(uitest::waitForRest(&window())) << "the editor is in place before the user writes";
    auto *editor = presentedEditor<JurvanNoColumnDeliverViewController>(board);
    ASSERT_TRUE(editor);
    editor->contentTextView()->setText(QStringLiteral("桥头新开了一家书店"));
    editor->navigationRightButtonTapped();
    uitest::settle();
    EXPECT_TRUE(waitUntil([board] { return !presentedEditor<JurvanNoColumnDeliverViewController>(board); }))
        << "the editor left";

    // The editor leaving proves only that the post was queued. A count of 3 needs the server's
    // acceptance and a new list request, and the test itself asks for no refresh.
    ASSERT_TRUE(waitUntil([board] { return settled(board) && board->list()->count() == 3; }));
    EXPECT_EQ(board->list()->postAt(0)->postText, QStringLiteral("桥头新开了一家书店"));
    EXPECT_EQ(ids(board).mid(1), (QStringList{"5004", "5013"}));
}

// An editor's "发布到栏目" opens the editor with the columns he may post in, and the post goes out
// into the one he picks; without a column it is not sent at all.
TEST_F(ForumViewControllerTest, AnEditorPublishesAPostIntoAColumnHeMayPostIn)
{
    ForumViewController *board = openBoardAsEditor();
    ASSERT_GT(board->list()->count(), 0);
    const auto post = board->list()->postAt(0);
    auto *editor = openDeliverEditor(board, 0);
    ASSERT_TRUE(editor) << "the editor with a column row";
    ASSERT_TRUE(editor->columnTextView());
    EXPECT_EQ(editor->contentTextView()->text(), post->postText);
    editor->titleTextView()->setText(QStringLiteral("读者来稿：论坛好帖"));
    editor->navigationRightButtonTapped();
    uitest::settle();
    EXPECT_EQ(toastText(), JurvanDeliverPostViewController::NoColumnToast) << "no column, nothing sent";
    // The attempt without a column leaves no confirm request, so the one awaited after picking
    // must come from the second press.
    EXPECT_TRUE(server.requests().to("/api/contrib/confirm").isEmpty());

    pickTheColumn(editor);
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("读者来稿"));
    editor->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_TRUE(waitUntil([this] { return !server.requests().to("/api/contrib/confirm").isEmpty(); }));
    const auto sent = server.requests().lastTo("/api/contrib/confirm");
    EXPECT_EQ(sent->param("clipId"), QStringLiteral("113"));
    // Only the beginning is compared, which leaves room for what the editor adds after the
    // original text.
    EXPECT_TRUE(sent->param("text").startsWith(post->postText));
    // A draft that failed to go out would stay in confirmDrafts. The field is optional, and both
    // an absent and an empty list count as nothing left.
    EXPECT_TRUE(waitUntil([] {
        const auto &drafts = JurvanAppStatus::sharedInstance().confirmDrafts;
        return !drafts || drafts->isEmpty();
    })) << "published, not left in the drafts box as failed";
}

// Published into a column, a post with pictures is an article that shows those pictures, in
// order, as pictures: never their markers as text.
TEST_F(ForumViewControllerTest, APostPublishedIntoAColumnShowsItsPicturesInTheArticle)
{
    ForumViewController *board = openBoardAsEditor();
    // The row is looked up by post id, so the test doesn't depend on where the sample board places
    // it.
    const int row = int(ids(board).indexOf(QStringLiteral("5017")));
    ASSERT_GE(row, 0) << "a post with four pictures";
    const QStringList pictures = board->list()->postAt(row)->imageIds().value_or(QStringList());
    ASSERT_EQ(pictures.size(), 4);
    QString articleId;
    QObject observer;
    // Registered before the editor sends, because the notification is posted once per upload and
    // carries the only trace of the new article's id.
    pf::NotificationCenter::defaultCenter().addObserver(
        &observer, JurvanDraftUploadTaskUploadSucceedNotification, [&articleId](const pf::Notification &notification) {
            const QJsonValue reply = notification.userInfo().value(JurvanUploadDataTaskDataUserInfoKey).toJsonValue();
            articleId = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("article")][QStringLiteral("id")]);
        });

    auto *editor = openDeliverEditor(board, row);
    ASSERT_TRUE(editor);
    editor->titleTextView()->setText(QStringLiteral("老街的四季"));
    pickTheColumn(editor);
    editor->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_TRUE(waitUntil([&articleId] { return !articleId.isEmpty(); }));

    auto *page = new ArticleDetailViewController;
    page->setArticleId(articleId);
    stack()->pushViewController(page, false);
    ASSERT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
    QStringList shown;
    // The body is walked in order and image ids are collected as they come, so comparing the lists
    // checks order as well as content. A marker not turned into a picture would turn up in a text
    // element as "[image=".
    for (const ArticleBodyElement &element : page->nativeBody()->elementValues()) {
        if (element.kind == ArticleBodyElement::Kind::Image)
            shown.append(element.imageId);
        EXPECT_FALSE(element.text.contains(QStringLiteral("[image="))) << element.text.toStdString();
    }
    EXPECT_EQ(shown, pictures);
    ASSERT_TRUE(page->article());
    EXPECT_EQ(page->article()->imageIds.value_or(QStringList()), pictures);

    // Shared by mail, the article carries its own title and address.
    pf::UrlOpener::shared().setRecording(true);
    // The opener is shared, and an ASSERT below may leave the test early. The guard clears the
    // recorded addresses and ends the recording on that path too.
    const QScopeGuard stopRecording([] {
        pf::UrlOpener::shared().clearRecordedUrls();
        pf::UrlOpener::shared().setRecording(false);
    });
    page->shareActionViewDidSelectEmail(nullptr);
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    // Subject and body travel percent-encoded in the query of the mail address, so they are
    // decoded fully before the Chinese title is compared.
    const QUrlQuery mail(pf::UrlOpener::shared().recordedUrls().first());
    EXPECT_TRUE(mail.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).startsWith(QStringLiteral("老街的四季")));
    EXPECT_TRUE(mail.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .contains(QStringLiteral("http://yunxi.example/article/") + articleId));
}

// The new-activity tab is the signed-in user's own: a guest gets none. It stays until tapped, so
// the first card starts below it rather than under it.
TEST_F(ForumViewControllerTest, TheActivityTabIsTheSignedInUsersAndCoversNoCard)
{
    EXPECT_FALSE(openBoard()->reminderView()) << "nothing new for a guest";

    signIn(QStringLiteral("aming"));
    ForumViewController *board = openBoard();
    JVSDReminderView *tab = board->reminderView();
    ASSERT_TRUE(tab);
    // The tab and the table may still be moving into place, and the frames compared below are
    // valid only at rest.
    ASSERT_TRUE(uitest::waitForRest(board->view()));
    EXPECT_EQ(tab->textLabel()->text(), QStringLiteral("2 个新喜欢,  1 个新评论"));
    ForumCell *first = cellAt(board, 0);
    ASSERT_TRUE(first);
    // The card's rectangle is converted to the board's view, the space in which the tab's frame is
    // taken to lie. Compared in the table's own coordinates, scrolling would distort the result.
    EXPECT_GE(first->convertRectTo(first->bounds(), board->view()).top(), tab->frame().bottom());

    board->reminderDidSelect(tab);
    uitest::settle();
    // The room above the first card is the table's header view. It has to go together with the
    // tab, or an empty strip would stay above the list.
    EXPECT_FALSE(board->tableView()->tableHeaderView()) << "the room goes with the tab";
}

} // namespace
