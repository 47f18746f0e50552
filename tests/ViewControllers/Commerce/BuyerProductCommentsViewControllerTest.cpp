/*
 * Drives the product comments screen against the sample server: paging, failed loads, writing,
 * replying, liking, reporting and deleting. A test opens a product by its id, acts on the screen
 * as a user would, waits for the request to end, then compares the screen's lists and title with
 * what the server received. The fixture also listens to the two notifications the screen posts and
 * keeps them in order, so a test can tell that a change was announced once, or not at all. Actions
 * are asynchronous, so request counts are read before the action that should raise them.
 */
#include "ViewControllers/Commerce/ProductCommentsTestSupport.h"

#include "Core/API/Uploads/ProductCommentUploadTask.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "ViewControllers/Commerce/ProductCommentCellView.h"
#include "ViewControllers/Commerce/ProductCommentContentInfoCellView.h"
#include "UICommon/Cells/UserInfoCellView.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace {

using productcommentstest::ProductCommentsTest;
using Screen = BuyerProductCommentsViewController;
using sample::Fault;

// What a screen opened by class name was handed.
class CommentsOpenedScreen : public pf::ViewController
{
    Q_OBJECT

public:
    QString userId;

    // Q_INVOKABLE puts the method into Qt's meta-object, where it can be found by name without
    // knowing this class. It also makes the .moc include at the end of the file necessary.
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

// Adds to the shared fixture the record of announcements and the helpers that press through a
// sheet or load a page.
class BuyerProductCommentsViewControllerTest : public ProductCommentsTest
{
protected:
    BuyerProductCommentsViewControllerTest()
    {
        auto &center = pf::NotificationCenter::defaultCenter();
        for (const QString &name : {BuyerProductCommentsViewControllerDidCommentNotification,
                                    BuyerProductCommentsViewControllerDidDeleteCommentNotification})
            center.addObserver(&observer, name, [this, name](const pf::Notification &n) {
                // The notification carries its object as a CodingPtr. The cast leaves a null
                // comment for an object of another type, but the entry is still appended, so the
                // count of announcements stays right.
                announced.append({name, std::dynamic_pointer_cast<ProductComment>(n.object().value<pf::CodingPtr>())});
            });
    }

    // The result is returned by value with an empty request as the fallback. A missing post is
    // then reported by the EXPECT and the test carries on, instead of reading an empty optional.
    sample::RecordedRequest lastPost()
    {
        const auto request = server.requests().lastTo(QStringLiteral("/api/article/comment"));
        EXPECT_TRUE(request);
        return request.value_or(sample::RecordedRequest());
    }

    // The count is taken before the footer is triggered. Waiting for isFetchingMore() alone could
    // end too early, before the request has been recorded, so both conditions are needed.
    void loadNextPage(Screen *screen)
    {
        const qsizetype asked = listRequests();
        screen->refreshFooterDidTriggerRefresh(screen->tableFooterView());
        EXPECT_TRUE(waitUntil([&] { return listRequests() > asked && !screen->isFetchingMore(); }));
        uitest::settle();
    }

    // Goes the user's way: select the row, then press the button with this title in the sheet that
    // appears. The ASSERTs need a void function and leave only this helper, so the calling test
    // runs on after a failure here.
    void choose(Screen *screen, const QString &commentId, const QString &button)
    {
        screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pathOf(screen, commentId));
        pf::ActionSheet *sheet = shownSheet();
        ASSERT_TRUE(sheet);
        // indexOf gives -1 for a title that is not in the sheet, which the next line catches
        // before it is used as a button index.
        const int index = int(titlesOf(sheet).indexOf(button));
        ASSERT_GE(index, 0) << button.toStdString();
        sheet->dismissWithClickedButtonIndex(index, false);
        uitest::settle();
    }

    struct Announced
    {
        QString name;
        std::shared_ptr<ProductComment> comment;
    };
    // In the order of arrival, filled by the observer of the constructor.
    QList<Announced> announced;
    ScopedScreenRegistrations registrations;
};

TEST_F(BuyerProductCommentsViewControllerTest, PagesMostUsefulAboveLatestUntilTheCursorEnds)
{
    Screen *screen = open(QStringLiteral("8001"));
    const auto first = server.requests().lastTo(QStringLiteral("/api/article/cmt"));
    ASSERT_TRUE(first);
    // The first page is asked for with an empty maxId. Later pages send the cursor that the
    // previous answer left in next().
    for (const auto &[name, value] : std::map<QString, QString>{
             {"articleId", "8001"}, {"entityType", "3"}, {"type", "0"}, {"sort", "0"}, {"maxId", ""}})
        EXPECT_EQ(first->param(name), value) << name.toStdString();
    EXPECT_EQ(screen->title(), QStringLiteral("全部留言 (45)"));
    EXPECT_EQ(sectionTitles(screen), QStringList({"最有用留言", "最新留言"}));
    EXPECT_EQ(screen->comments().hotData().size(), 5);
    EXPECT_EQ(screen->comments().data().size(), 15);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(1), 15);
    // This cursor has to come back as maxId in the next request, which is checked right after the
    // second page is loaded.
    EXPECT_EQ(screen->next(), QStringLiteral("8941"));

    loadNextPage(screen);
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/article/cmt"))->param("maxId"), QStringLiteral("8941"));
    loadNextPage(screen);
    // Both sections grow from page to page. After three pages they hold 10 and 35 messages,
    // together the 45 of the title.
    EXPECT_EQ(screen->comments().hotData().size(), 10);
    EXPECT_EQ(screen->comments().data().size(), 35);
    EXPECT_EQ(ids(screen->comments().data()).last(), QStringLiteral("8916"));
    EXPECT_TRUE(screen->isNoMore());
    // The screen keeps its footer view but takes it out of the table, so the two pointers differ
    // once the cursor has ended.
    EXPECT_NE(screen->tableView()->tableFooterView(), screen->tableFooterView()) << "no more pages: no footer";
}

TEST_F(BuyerProductCommentsViewControllerTest, AFailedOrRefusedPageShowsItsMessageAndKeepsTheList)
{
    // The server refuses this product with its own text, which is shown as it is. With nothing
    // loaded, the title has no count.
    Screen *closed = open(QStringLiteral("8012"));
    EXPECT_EQ(toastText(), QStringLiteral("商品留言暂时关闭"));
    EXPECT_EQ(closed->tableView()->numberOfSections(), 0);
    EXPECT_EQ(closed->title(), QStringLiteral("全部留言"));

    Screen *screen = open(QStringLiteral("8002"));
    // A server error and an unreadable answer end the same way for the user: one general message,
    // and the list as it was.
    for (const Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        server.faults().inject(QStringLiteral("/api/article/cmt"), Fault::of(kind));
        const qsizetype asked = listRequests();
        screen->pullTableViewToRefresh();
        ASSERT_TRUE(waitUntil([&] { return listRequests() > asked && !screen->isRefreshing(); }));
        uitest::settle();
        EXPECT_EQ(toastText(), QStringLiteral("获取数据失败"));
        // One message in the upper section and two in the lower, joined in the order they are
        // shown.
        EXPECT_EQ(ids(screen->comments().hotData()) + ids(screen->comments().data()),
                  QStringList({"8996", "8995", "8994"}));
        EXPECT_EQ(screen->title(), QStringLiteral("全部留言 (3)"));
    }
}

TEST_F(BuyerProductCommentsViewControllerTest, AProductWithoutMessagesOrWithoutIdShowsNoSections)
{
    Screen *empty = open(QStringLiteral("8004"));
    EXPECT_EQ(empty->tableView()->numberOfSections(), 0);
    EXPECT_EQ(empty->title(), QStringLiteral("全部留言"));

    // Read before the screen opens, and compared only after settling, so that a request sent on
    // opening would have been counted.
    const qsizetype asked = listRequests();
    Screen *noId = open(QString());
    uitest::settle();
    EXPECT_EQ(listRequests(), asked) << "no id, nothing asked";
    EXPECT_EQ(noId->tableView()->numberOfSections(), 0);
}

TEST_F(BuyerProductCommentsViewControllerTest, OnlyASignedInUserWrites)
{
    Screen *screen = open(QStringLiteral("8002"));
    // Without a login the text view refuses the focus and an alert comes up instead. The alert is
    // cancelled below so that it is out of the way for the second half of the test.
    EXPECT_FALSE(screen->textView()->becomeFirstResponder());
    pf::AlertView *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("请先登录"));
    alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);

    signIn(QStringLiteral("aming"));
    ASSERT_TRUE(screen->textView()->becomeFirstResponder());
    ASSERT_TRUE(uitest::waitForRest(&window()));
    // The bottom inset grows by enough to scroll the last rows above the keyboard, and goes back
    // to 0 when it is lowered.
    EXPECT_GT(screen->tableView()->contentInset().bottom(), 200) << "the list stays clear of the keyboard";
    const auto resigners = screen->tableView()->gestureRecognizers();
    // Counts the enabled recognizers at the moment of the call. The test compares two counts
    // rather than a fixed number, since the table can have recognizers of its own that stay
    // enabled.
    const auto enabled = [&] {
        return std::count_if(resigners.cbegin(), resigners.cend(), [](const auto *r) { return r->isEnabled(); });
    };
    const auto enabledWhileUp = enabled();

    screen->resignTextView();
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(screen->tableView()->contentInset().bottom(), 0);
    EXPECT_EQ(enabledWhileUp - enabled(), 2) << "a tap or a drag on the list lowers the keyboard only while it is up";
}

TEST_F(BuyerProductCommentsViewControllerTest, OpenedForWritingAskedForALoginAtOnce)
{
    // Builds the screen through the registry by class name, the way a request from another screen
    // would, because the keyboard flag must be set between making the screen and pushing it.
    ScreenRequest request;
    request.className = Screen::ClassName;
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = QStringLiteral("8004");
    auto *screen = qobject_cast<Screen *>(ViewControllerRegistry::make({request}).release());
    ASSERT_TRUE(screen);
    // Set before the push, so that it is already in place when the screen appears. Nobody is
    // signed in, so the wish to write ends in the login alert.
    screen->setShouldShowKeyboard(true);
    push(screen);
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->title(), QStringLiteral("请先登录"));
}

TEST_F(BuyerProductCommentsViewControllerTest, MessagesAndRepliesGoOutAndJoinTheirSection)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8002"));

    send(screen, QStringLiteral(" 好喝吗 "));
    // The form is gathered into a map so that the order of the fields does not matter. Comparing
    // the whole map also proves that a plain message carries no commentId.
    std::map<QString, QString> params;
    for (const auto &[name, value] : lastPost().form)
        params[name] = value;
    EXPECT_EQ(params, (std::map<QString, QString>{{"articleId", "8002"}, {"text", " 好喝吗 "}, {"type", "3"}}));
    // The product starts with two messages in the lower section. The new one makes three and goes
    // to the top, with its blanks kept as typed.
    ASSERT_EQ(screen->comments().data().size(), 3);
    const auto added = screen->comments().data().first();
    EXPECT_EQ(added->content, QStringLiteral(" 好喝吗 "));
    EXPECT_EQ(screen->title(), QStringLiteral("全部留言 (4)"));
    EXPECT_TRUE(screen->textView()->text().isEmpty());
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name, BuyerProductCommentsViewControllerDidCommentNotification);
    // Compares pointers: the notification hands out the very object that was put into the list,
    // not a copy.
    EXPECT_EQ(announced.first().comment, added);

    choose(screen, QStringLiteral("8996"), Screen::ReplyTitle);
    EXPECT_EQ(screen->textView()->placeHolderLable()->text(), QStringLiteral("回复 老街茶客:"));
    send(screen, QStringLiteral("是新茶"));
    // The text that goes out starts with the same words as the placeholder, followed by what was
    // typed. The id of the answered message travels separately.
    EXPECT_EQ(lastPost().param("text"), QStringLiteral("回复 老街茶客: 是新茶"));
    EXPECT_EQ(lastPost().param("commentId"), QStringLiteral("8996"));
    // Sending ends the reply. If this state stayed, the next plain message would go out as an
    // answer to the same person.
    EXPECT_EQ(screen->textView()->placeHolderLable()->text(), QStringLiteral("写留言…"));
    EXPECT_FALSE(screen->replyingComment());
    EXPECT_EQ(screen->title(), QStringLiteral("全部留言 (5)"));
}

TEST_F(BuyerProductCommentsViewControllerTest, TextsOverTheLimitStayAndAreNotSent)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8002"));
    // The limit counts UTF-16 units. The emoji takes two, so 149 + 2 makes 151 and is one too
    // many, although a reader sees 150 characters.
    const QString tooLong = QString(149, QChar(u'好')) + QString::fromUtf8("😀");
    send(screen, tooLong, false);
    EXPECT_EQ(toastText(), QStringLiteral("超过字数限制"));
    // The typed text is kept so that the user can shorten it.
    EXPECT_EQ(screen->textView()->text(), tooLong);
    EXPECT_FALSE(server.requests().lastTo(QStringLiteral("/api/article/comment")));

    // Exactly 150 units still go out, which fixes the limit as inclusive.
    send(screen, QString(150, QChar(u'好')));
    EXPECT_EQ(lastPost().param("text").size(), 150);
}

TEST_F(BuyerProductCommentsViewControllerTest, AScreenTakesTheResultsOfItsOwnSendsOnly)
{
    signIn(QStringLiteral("aming"));
    // Both screens show the same product, so the product id alone cannot tell whose result has
    // arrived.
    Screen *first = open(QStringLiteral("8002"));
    Screen *second = open(QStringLiteral("8002"));
    send(second, QStringLiteral("第二屏"));

    EXPECT_EQ(second->comments().data().size(), 3);
    EXPECT_EQ(first->comments().data().size(), 2) << "another screen's message is not taken";
    EXPECT_EQ(first->title(), QStringLiteral("全部留言 (3)"));
    // Two screens are open, but only the one that sent the message announces it.
    EXPECT_EQ(announced.size(), 1);
}

TEST_F(BuyerProductCommentsViewControllerTest, AFailedSendOffersARetryOfTheSameMessage)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8011"));
    send(screen, QStringLiteral("等审核"));
    pf::AlertView *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("留言审核中"));
    QStringList buttons;
    for (int i = 0; i < alert->numberOfButtons(); ++i)
        buttons.append(alert->buttonTitle(i));
    EXPECT_EQ(buttons, QStringList({"取消", "重试"}));
    // The field is emptied although the send failed. The retry therefore has to take its text from
    // the failed message and not from the field.
    EXPECT_TRUE(screen->textView()->text().isEmpty());

    // Copied before the retry is pressed, so that the wait below ends with the second attempt and
    // not with the first.
    const int ended = uploadsEnded;
    alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([&] { return uploadsEnded > ended; }));
    const auto sent = server.requests().to(QStringLiteral("/api/article/comment"));
    // Two posts with the same text: the first attempt and the retry. The server refuses both, so
    // no message joins the list and nothing is announced.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(1).param("text"), QStringLiteral("等审核"));
    EXPECT_TRUE(screen->comments().isEmpty());
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(BuyerProductCommentsViewControllerTest, LikesShowAtOnceAndNeverGoBelowZero)
{
    uitest::ImmediateAnimations immediate;
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8002"));
    struct Case
    {
        QString commentId;
        bool liked;
        qint32 count;
        QString action;
    };
    // Each case is the state after one tap, and the order counts. 8995 begins liked with a count
    // of 2, so the tap takes it back to 1. The two taps on 8994 lead to 1 and back to 0. The
    // action sent is "0" for a like and "1" for taking it back.
    const Case cases[] = {{"8995", false, 1, "1"}, {"8994", true, 1, "0"}, {"8994", false, 0, "1"}};
    for (const Case &c : cases) {
        BuyerProductCommentsTableViewCell *cell = cellOf(screen, c.commentId);
        ASSERT_TRUE(cell);
        auto *content = cell->cellView()->commentContentInfoCellView();
        content->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
        EXPECT_EQ(content->isLike(), c.liked) << c.commentId.toStdString();
        EXPECT_EQ(content->likeCount(), c.count) << c.commentId.toStdString();
        EXPECT_EQ(content->accessoryButton()->title(pf::Control::Normal), QString::number(c.count));
        // The comment behind the row changes together with the view. A row filled again from it
        // would otherwise go back to the old count.
        EXPECT_EQ(cell->productComment()->liked, c.liked);
        EXPECT_EQ(cell->productComment()->likedCount, c.count);
        // The view has already changed at this point and the request may still be on its way. Both
        // the id and the action are matched, because 8994 is sent twice with different actions.
        ASSERT_TRUE(waitUntil([&] {
            const auto like = server.requests().lastTo(QStringLiteral("/api/article/likeComment"));
            return like && like->param("commentId") == c.commentId && like->param("action") == c.action;
        })) << c.commentId.toStdString();
    }
}

TEST_F(BuyerProductCommentsViewControllerTest, OwnMessagesAreDeletedOthersReported)
{
    signIn(QStringLiteral("chake"));
    Screen *screen = open(QStringLiteral("8002"));
    screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pathOf(screen, QStringLiteral("8995")));
    // Another author's message offers a report and a reply but no deletion.
    EXPECT_EQ(titlesOf(shownSheet()), QStringList({"举报", "回复", "取消"}));
    EXPECT_EQ(shownSheet()->title(), QStringLiteral("回复 溪畔阿明:"));
    shownSheet()->dismissWithClickedButtonIndex(shownSheet()->cancelButtonIndex(), false);
    uitest::settle();

    struct Report
    {
        QString commentId;
        QString toast;
    };
    // The first report is accepted and the second refused. Both reach the server with the
    // comment's id, and only the toast differs.
    for (const Report &c : {Report{"8995", "成功举报，感谢您的支持！"}, Report{"8994", "举报失败，请重试～"}}) {
        choose(screen, c.commentId, QStringLiteral("举报"));
        ASSERT_TRUE(waitUntil([&] { return toastText() == c.toast; })) << c.commentId.toStdString();
        EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/user/inform"))->param("id"), c.commentId);
    }

    choose(screen, QStringLiteral("8996"), QStringLiteral("删除"));
    ASSERT_TRUE(waitUntil([&] { return !announced.isEmpty(); }));
    uitest::settle();
    EXPECT_EQ(announced.first().name, BuyerProductCommentsViewControllerDidDeleteCommentNotification);
    EXPECT_EQ(announced.first().comment->commentId, QStringLiteral("8996"));
    // 8996 was the only message in the upper section, so the section goes with it instead of
    // staying as an empty header.
    EXPECT_EQ(sectionTitles(screen), QStringList({"最新留言"})) << "its section had no other message";
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(screen->title(), QStringLiteral("全部留言 (2)"));

    // Refused by the server (not the author): the row stays with the server's word.
    const auto others = screen->comments().data().first();
    // Called directly, because the sheet offers no deletion for another author's message. This
    // reaches the server's refusal.
    screen->deleteWithProductComment(others);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("评论不存在或无权删除"); }));
    EXPECT_EQ(screen->comments().data().first(), others);
    // Still only the deletion from before, so a refused one is not announced.
    EXPECT_EQ(announced.size(), 1);
}

TEST_F(BuyerProductCommentsViewControllerTest, AnotherAuthorsAvatarOpensTheirHome)
{
    // QPointer turns null when a screen is destroyed, so the list never holds a dangling pointer.
    QList<QPointer<CommentsOpenedScreen>> opened;
    // The recording screen is registered under the class name that the comments screen asks for.
    // What gets opened can then be checked without the real home page.
    registrations.registerClass(QStringLiteral("OtherUserHomeViewController"), [&opened](const ScreenRequest &) {
        auto screen = std::make_unique<CommentsOpenedScreen>();
        opened.append(screen.get());
        return screen;
    });
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8002"));
    // 8995 was written by the signed-in user, 8994 by someone else.
    cellOf(screen, QStringLiteral("8995"))->cellView()->userInfoCellView()->handleTap();
    uitest::settle();
    EXPECT_TRUE(opened.isEmpty()) << "one's own avatar opens nothing";

    cellOf(screen, QStringLiteral("8994"))->cellView()->userInfoCellView()->handleTap();
    uitest::settle();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->userId, QStringLiteral("2005"));
}

} // namespace

#include "BuyerProductCommentsViewControllerTest.moc"
