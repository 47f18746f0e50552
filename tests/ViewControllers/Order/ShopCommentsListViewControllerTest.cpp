/*
 * Drives a shop's comment list against a test server: paging, posting text and voice, replying,
 * deleting, reporting and opening other screens. The tests act through the screen, its comment bar
 * or its cells, then compare the rows, the toast and the requests the server recorded. The fixture
 * collects the comments the screen announces, which also tells a test when an upload has finished.
 * Replies arrive asynchronously, so a test settles or waits for a condition before it reads a
 * result that depends on one.
 */
#include "ViewControllers/Order/ShopCommentsTestSupport.h"

#include "Core/API/Uploads/JurvanShopCommentUploadTask.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Forum/FloorComments/ForumShopAudioCommentCell.h"
#include "ViewControllers/Forum/FloorComments/ForumShopImageTextCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "sample/ReplyHold.h"
#include "support/ScopedScreenRegistrations.h"

#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using shopcommentstest::ShopCommentsTest;
using Screen = ShopCommentsListViewController;
using sample::Fault;

// What a screen opened by class name was given or handed.
class ShopCommentsOpenedScreen : public pf::ViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr comment MEMBER comment)

public:
    // Q_INVOKABLE, like the comment property above, lets code that does not know this class reach
    // it by name through the meta-object, so names and parameter types must stay as the callers
    // spell them. The bool is ignored.
    Q_INVOKABLE void setCurrentPageIndex(int index, bool) { currentPageIndex = index; }
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }

    QString userId;
    pf::CodingPtr comment;
    // -1 tells a page that was never set from page 0.
    int currentPageIndex = -1;
};

class ShopCommentsListViewControllerTest : public ShopCommentsTest
{
protected:
    // The fixture is no QObject, so a member object serves as the observer. The comments are kept
    // in the order they are announced.
    ShopCommentsListViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, JurvanShopCommentsListViewControllerDidCommentNotification,
            [this](const pf::Notification &n) {
                // An object of another type gives a null pointer here but is still appended, so
                // the size of the list counts announcements, not valid comments.
                announced.append(std::dynamic_pointer_cast<JurvanAudioComment>(n.object().value<pf::CodingPtr>()));
            });
    }

    // Scrolls the row into view and lets the layout settle before asking for its cell. The result
    // is null when there is no cell or it is of another kind, so callers check it before use.
    CommentWithReplyTableViewCell *cellAt(Screen *screen, int row)
    {
        screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return qobject_cast<CommentWithReplyTableViewCell *>(
            screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }

    // Opens screens of other areas as ShopCommentsOpenedScreen, remembering them.
    void registerOpened(const QString &className)
    {
        registrations.registerClass(className, [this](const ScreenRequest &) {
            auto screen = std::make_unique<ShopCommentsOpenedScreen>();
            // The screen is noted before its ownership passes to the caller. The list holds
            // QPointers, so an entry turns null when its screen is destroyed, while the size of
            // the list still counts the screens opened.
            opened.append(screen.get());
            return screen;
        });
    }

    QObject observer;
    QList<std::shared_ptr<JurvanAudioComment>> announced;
    ScopedScreenRegistrations registrations;
    QList<QPointer<ShopCommentsOpenedScreen>> opened;
};

// The list holds 45 comments, which arrive as pages of 20, 20 and 5. The next page is asked for by
// the id of the last comment held, not by a page number: after 7800 to 7819 the request carries
// maxId 7819.
TEST_F(ShopCommentsListViewControllerTest, PagesOldestFirstEachAfterTheLastCommentUntilTheServerSaysNoMore)
{
    Screen *screen = open(QStringLiteral("6001"));
    EXPECT_EQ(screen->title(), QStringLiteral("评论"));
    auto first = lastListRequest();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->param("articleId"), QStringLiteral("6001"));
    EXPECT_EQ(first->param("sort"), QStringLiteral("1"));
    EXPECT_EQ(first->param("type"), QStringLiteral("0"));
    // The first page has no comment to start after, so the parameter must be absent rather than
    // empty or 0.
    EXPECT_FALSE(first->hasParam("maxId"));
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 20);
    EXPECT_EQ(commentIds(screen).first(), QStringLiteral("7800"));

    loadNextPage(screen);
    EXPECT_EQ(lastListRequest()->param("maxId"), QStringLiteral("7819"));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 40);
    EXPECT_EQ(screen->footer(), Screen::Footer::Drag);

    loadNextPage(screen);
    EXPECT_EQ(lastListRequest()->param("maxId"), QStringLiteral("7839"));
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 45);
    // Row 44 has id 7903, not 7844: ids have gaps, so a row cannot be worked out from an id.
    EXPECT_EQ(commentIds(screen).last(), QStringLiteral("7903"));
    cellAt(screen, 44);
    EXPECT_EQ(screen->footer(), Screen::Footer::NoMore);
    EXPECT_EQ(footerText(screen), QStringLiteral("没有更多评论了"));

    // The count is taken before the extra call, so an unchanged count proves that the screen
    // itself stops asking once the end is reached.
    const qsizetype requests = server.requests().to("/api/article/cmt").size();
    screen->getMoreComment();
    uitest::settle();
    EXPECT_EQ(server.requests().to("/api/article/cmt").size(), requests) << "the end stays the end";
}

// Place and level belong to the author, whom the reply delivers apart from the comment. Where the
// author is missing, as for row 6, the place stays empty, the level 0 and the address label
// hidden.
TEST_F(ShopCommentsListViewControllerTest, RowsTakeTheirAuthorsPlaceAndLevelAndTheShopsLook)
{
    Screen *screen = open(QStringLiteral("6001"));
    struct Case
    {
        int row;
        const char *kind;
        QString place;
        int level;
    };
    const Case cases[] = {
        {0, "ForumShopImageTextCommentCell", QStringLiteral("城关镇"), 5},   // aming's reply
        {1, "ForumShopAudioCommentCell", QStringLiteral("城关镇"), 2},       // lvluo's voice
        {6, "ForumShopImageTextCommentCell", QString(), 0},                 // an author the reply does not hold
    };
    for (const Case &c : cases) {
        CommentWithReplyTableViewCell *cell = cellAt(screen, c.row);
        ASSERT_TRUE(cell) << c.row;
        // This compares the exact class name, so a subclass of the expected cell would fail too.
        EXPECT_STREQ(cell->metaObject()->className(), c.kind);
        EXPECT_EQ(cell->comment()->commentUserRegionName, c.place) << c.row;
        EXPECT_EQ(cell->comment()->userLevel, c.level) << c.row;
        EXPECT_EQ(cell->addrLabel()->isHidden(), c.place.isEmpty()) << c.row;
    }
    EXPECT_TRUE(uitest::showsTexts(cellAt(screen, 0), {QStringLiteral("引用“小鱼爱吃面”的评论:")}));
}

TEST_F(ShopCommentsListViewControllerTest, AShopWithoutCommentsOrAFailedFirstPageShowsNoRowAndNoFooter)
{
    Screen *empty = open(QStringLiteral("6006"));
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(empty->tableView()->tableFooterView(), nullptr);

    // The fault has to be in place before the screen opens, because opening it already requests
    // the first page.
    server.faults().inject("/api/article/cmt", Fault::of(Fault::Kind::ServerError));
    Screen *failed = open(QStringLiteral("6001"));
    EXPECT_EQ(toastText(), Screen::LoadFailedText);
    EXPECT_EQ(failed->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(failed->tableView()->tableFooterView(), nullptr);
    // With no rows loaded there is no next page to pull for. A failure on a later page is
    // different: there the pull stays available.
    EXPECT_FALSE(failed->paging().takesPull());
}

TEST_F(ShopCommentsListViewControllerTest, AFailedNextPageKeepsTheRowsAndLetsTheUserPullAgain)
{
    Screen *screen = open(QStringLiteral("6001"));
    server.faults().inject("/api/article/cmt", Fault::of(Fault::Kind::ServerError));
    loadNextPage(screen);
    EXPECT_EQ(toastText(), Screen::LoadFailedText);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 20);
    EXPECT_TRUE(screen->paging().takesPull());

    // Clearing the fault lets the same pull succeed. Going from 20 to 40 rows shows that the
    // failed page was fetched again and not skipped.
    server.faults().clearAll();
    loadNextPage(screen);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 40);
}

// A comment posted here is the last row, but the next page still starts after the last comment
// the server sent: the comments between are not skipped.
TEST_F(ShopCommentsListViewControllerTest, APostedCommentIsAnnouncedAndTheNextPageStartsAfterTheServersLast)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("6001"));
    screen->commentBar()->textBar()->setText(QStringLiteral("明早六点就开门了"));
    screen->commentBar()->sendButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("正在上传评论..."));
    // The upload finishes in the background, so the success toast, the request and the new row are
    // read after the announcement has come.
    ASSERT_TRUE(waitUntil([&] { return announced.size() == 1; }));
    EXPECT_EQ(toastText(), QStringLiteral("评论上传成功"));
    const auto sent = server.requests().lastTo("/api/article/comment");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param("type"), QStringLiteral("2"));
    EXPECT_EQ(sent->param("articleId"), QStringLiteral("6001"));
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 21);
    // Both are shared pointers, so this asks for the very same object in the list and in the
    // announcement, not an equal copy.
    EXPECT_EQ(screen->comments().comments().last(), announced.first());
    EXPECT_EQ(announced.first()->commentText, QStringLiteral("明早六点就开门了"));
    EXPECT_TRUE(screen->commentBar()->textBar()->text().isEmpty());

    loadNextPage(screen);
    EXPECT_EQ(lastListRequest()->param("maxId"), QStringLiteral("7819"));
    // The count is 40 and not 41: the page after 7819 brings 20 rows, and the comment posted here
    // no longer counts on top of them.
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 40);
}

// Success notifications go through a shared centre, so a screen also hears of uploads it did not
// start. It has to compare the task with its own before adding a row or announcing anything.
TEST_F(ShopCommentsListViewControllerTest, OnlyItsOwnUploadJoinsTheList)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("6001"));
    auto foreign = std::make_shared<JurvanShopCommentUploadTask>();
    auto stranger = JurvanAudioComment::fromDictionary(QJsonObject{{"id", 99001}, {"text", "别家的评论"}});
    // QVariant stores the exact static type, so the task is cast to its base pointer first;
    // wrapped as the derived pointer, it would be a different type to a receiver that asks for the
    // base.
    pf::NotificationCenter::defaultCenter().post(
        JurvanShopCommentUploadTask::SucceedNotification,
        QVariant::fromValue(std::static_pointer_cast<JurvanUploadDataTask>(foreign)),
        {{JurvanUploadDataTaskDataUserInfoKey, QVariant::fromValue(pf::CodingPtr(stranger))}});
    uitest::settle();
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 20);
    EXPECT_TRUE(announced.isEmpty());
}

// The recorder gives seconds and the server takes whole tenths: 6.25 seconds are 62.5 tenths and
// go out as 62. The reply target chosen beforehand travels along as commentId.
TEST_F(ShopCommentsListViewControllerTest, AVoiceCommentGoesToTheShopInTenthsOfASecondAsAReply)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("6001"));
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("clip.caf"));
    QFile clip(path);
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write(QByteArray("#!iLBC30\n") + QByteArray(500, '\x2a'));
    // Closing flushes the bytes to disk, so the upload finds the complete file.
    clip.close();

    ForumCommentBar *bar = screen->commentBar();
    // A length of 0 is turned down with a toast. The single announcement awaited below comes from
    // the second recording.
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, QUrl::fromLocalFile(path), QStringLiteral("clip.caf"), 0);
    EXPECT_EQ(toastText(), QStringLiteral("录音时间太短，请重新录制"));

    screen->replyToComment(screen->comments().comments().at(3));
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, QUrl::fromLocalFile(path), QStringLiteral("clip.caf"), 6.25f);
    ASSERT_TRUE(waitUntil([&] { return announced.size() == 1; })) << toastText().toStdString();
    const auto sent = server.requests().lastTo("/api/audio/upload");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param("type"), QStringLiteral("2"));
    EXPECT_EQ(sent->param("len"), QStringLiteral("62"));
    EXPECT_EQ(sent->param("articleId"), QStringLiteral("6001"));
    EXPECT_EQ(sent->param("commentId"), QStringLiteral("7803"));
    EXPECT_TRUE(announced.first()->isAudio);
    EXPECT_EQ(screen->comments().comments().last(), announced.first());
    // A finished upload clears the target, so the next comment is not sent as a reply by mistake.
    EXPECT_FALSE(bar->state().replyTarget());
}

TEST_F(ShopCommentsListViewControllerTest, AReplyButtonAnswersItsCommentUnlessItsAuthorBlockedTheUser)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("6001"));
    CommentWithReplyTableViewCell *cell = cellAt(screen, 3);
    ASSERT_TRUE(cell);
    cell->commentMoreButtonTapped();
    uitest::settle();
    EXPECT_EQ(screen->commentBar()->state().replyTarget(), cell->comment());
    EXPECT_EQ(screen->commentBar()->textBar()->placeHolderLable()->text(), QStringLiteral("回复 @小鱼爱吃面:"));

    auto blocking = screen->comments().comments().at(4);
    // The flag is set on the object the list itself holds, so the screen sees it without another
    // request.
    blocking->blockedByOther = 1;
    screen->replyToComment(blocking);
    EXPECT_EQ(toastText(), QStringLiteral("你已被对方屏蔽，无法回复"));
    EXPECT_EQ(screen->commentBar()->state().replyTarget(), cell->comment()) << "the earlier target stays";
}

// Deleting is offered to the comment's author and to the editor; another user gets the report item
// in its place. The accounts differ, so each case signs in and opens a new screen.
TEST_F(ShopCommentsListViewControllerTest, ALongPressOffersDeleteByRoleOrOwnershipElseReport)
{
    struct Case
    {
        const char *account;
        int row;
        QString item;
    };
    const Case cases[] = {
        {"aming", 0, QStringLiteral("删除")},    // aming's own reply
        {"aming", 3, QStringLiteral("举报")},    // xiaoyu's comment
        {"xiaobian", 3, QStringLiteral("删除")}, // the editor, role 1
    };
    for (const Case &c : cases) {
        signIn(QString::fromLatin1(c.account));
        Screen *screen = open(QStringLiteral("6001"));
        CommentWithReplyTableViewCell *cell = cellAt(screen, c.row);
        ASSERT_TRUE(cell);
        screen->commentListCellLongPressed(cell);
        uitest::settle();
        EXPECT_EQ(titlesOf(screen->commentSheet()), (QStringList{c.item, QStringLiteral("取消")})) << c.account;
        // Index 1 is the cancel item, so the sheet closes without deleting or reporting anything
        // before the next case.
        screen->commentSheet()->dismissWithClickedButtonIndex(1, false);
        uitest::settle();
    }
}

// Two deletes in flight: each row is found when its reply comes, so the right rows go.
TEST_F(ShopCommentsListViewControllerTest, ADeletedCommentIsFoundWhenItsReplyComes)
{
    signIn(QStringLiteral("xiaobian"));
    Screen *screen = open(QStringLiteral("6001"));
    const auto early = screen->comments().comments().at(2);
    const auto late = screen->comments().comments().at(5);
    {
        // Holding the replies keeps both deletes open at once. Row numbers noted at sending time
        // could then be stale: once row 2 is gone, the comment from row 5 sits at row 4, and
        // removing row 5 would take 7806 instead of 7805.
        sample::ReplyHold deleting(server, QStringLiteral("/api/user/removeComment"));
        screen->deleteComment(late);
        screen->deleteComment(early);
        EXPECT_EQ(toastText(), Screen::DeletingText);
        // Both requests must have reached the server before the release, or the second delete
        // might start after the first had finished.
        ASSERT_TRUE(waitUntil([&] { return server.requests().to("/api/user/removeComment").size() == 2; }));
        deleting.release();
        ASSERT_TRUE(waitUntil([&] { return screen->comments().count() == 18; }));
    }
    EXPECT_EQ(toastText(), Screen::DeletedText);
    EXPECT_EQ(screen->comments().rowOf(early), -1);
    EXPECT_EQ(screen->comments().rowOf(late), -1);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 18);
    EXPECT_EQ(commentIds(screen).mid(0, 5),
              (QStringList{"7800", "7801", "7803", "7804", "7806"}));

    const qsizetype sent = server.requests().to("/api/user/removeComment").size();
    // The comment has already left the list and has no row, so the screen reports failure by
    // itself.
    screen->deleteComment(early);
    EXPECT_EQ(toastText(), Screen::DeleteFailedText);
    EXPECT_EQ(server.requests().to("/api/user/removeComment").size(), sent) << "nothing is sent for a row that left";
}

TEST_F(ShopCommentsListViewControllerTest, ARefusedDeleteSaysWhyAndKeepsTheRowAndAReportSaysIfItWasTaken)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("6001"));
    const auto others = screen->comments().comments().at(3);
    // The comment belongs to another user and aming is no editor, so the delete is refused and the
    // row must keep its place.
    screen->deleteComment(others);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("评论不存在或无权删除"); }));
    EXPECT_EQ(screen->comments().rowOf(others), 3);

    screen->informComment(others);
    EXPECT_EQ(toastText(), Screen::ReportingText);
    ASSERT_TRUE(waitUntil([&] { return toastText() == Screen::ReportedText; }));
    EXPECT_EQ(server.requests().lastTo("/api/user/inform")->param("id"), QStringLiteral("7803"));
    // The same report is sent again with a fault in place, so the two toasts show that success is
    // claimed only after the server has accepted it.
    server.faults().inject("/api/user/inform", Fault::of(Fault::Kind::ServerError));
    screen->informComment(others);
    ASSERT_TRUE(waitUntil([&] { return toastText() == Screen::ReportFailedText; }));
}

TEST_F(ShopCommentsListViewControllerTest, PicturesOpenTheCommentsAlbumAndAvatarsAnotherUsersHome)
{
    // The classes are registered before any tap, since the screen opens them by name.
    registerOpened(QStringLiteral("CommentAlbumViewController"));
    registerOpened(QStringLiteral("OtherUserHomeViewController"));
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("6001"));
    CommentWithReplyTableViewCell *pictures = cellAt(screen, 9);
    ASSERT_TRUE(pictures);
    ASSERT_EQ(pictures->comment()->images->size(), 3);
    // With three pictures the valid indexes are 0 to 2. Index 3 is tapped first, so the one screen
    // opened must come from the second tap.
    screen->commentListCellDidTapImageAtIndex(pictures, 3);
    screen->commentListCellDidTapImageAtIndex(pictures, 2);
    uitest::settle();
    ASSERT_EQ(opened.size(), 1) << "an index beyond the pictures opens nothing";
    EXPECT_EQ(opened[0]->comment, pf::CodingPtr(pictures->comment()));
    EXPECT_EQ(opened[0]->currentPageIndex, 2);

    stack()->popViewController(false);
    uitest::settle();
    // Two avatars are tapped but one more screen opens: the user's own avatar leads nowhere, and
    // the id 2002 confirms that the other tap did it.
    screen->commentListCellDidTapAvatar(cellAt(screen, 0)); // aming's own
    screen->commentListCellDidTapAvatar(cellAt(screen, 3));
    uitest::settle();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1]->userId, QStringLiteral("2002"));
}

} // namespace

#include "ShopCommentsListViewControllerTest.moc"
