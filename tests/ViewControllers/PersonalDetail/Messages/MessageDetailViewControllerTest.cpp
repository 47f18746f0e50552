// The message page against the sample portal: the row by the message, the reply by text or voice
// addressed to the message, the re-send offered for this page's own failed replies only, the
// source and the pictures opened, and the page drawn offscreen at 320 × 568 to
// build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/Messages/MessageDetailViewController.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/PersonalDetail/CheckCommentImageCell.h"
#include "ViewControllers/PersonalDetail/CheckCommentVoiceCell.h"
#include "ViewControllers/PersonalDetail/Messages/messageAlbumViewController.h"

#include "support/ScopedScreenRegistrations.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

using DetailCellKind = MessageDetailViewController::CellKind;

// A comment by 小明 on an article (3001 takes comments; 3302 is locked and refuses them).
std::shared_ptr<JurvanNewMessage> commentMessageWithText(const QString &articleId, const QString &text = QStringLiteral(
                                                                               "周末一起去城南公园看花展吧[微笑]"))
{
    auto message = std::make_shared<JurvanNewMessage>();
    message->messageId = QStringLiteral("7701");
    message->msg = text;
    message->time = 1717200000;
    message->user = std::make_shared<JurvanUser>();
    message->user->userName = QStringLiteral("小明");
    message->user->level = 5;
    // The article is made even when the id is empty, so passing QString() gives a message whose
    // article exists but has no id. The tests of the source button depend on that difference
    // between an article without an id and no article at all.
    message->article = std::make_shared<JurvanArticle>();
    message->article->articleId = articleId;
    return message;
}

// A voice clip for a message; hanging it on audioMsg is enough to turn the row into a voice row,
// whatever else the message carries.
std::shared_ptr<JurvanAudioComment> clip()
{
    auto audio = std::make_shared<JurvanAudioComment>();
    audio->commentId = QStringLiteral("7010");
    audio->duration = 12;
    return audio;
}

// Fixture that shows one message page at a time in a navigation controller and drives it by
// calling its delegate methods directly. The helpers below read the page through detail, so open()
// has to come before any of them that touch the page. A second open() in the same test points
// detail at the new page.
class MessageDetailViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    MessageDetailViewControllerTest() { signIn(QStringLiteral("aming")); }
    ~MessageDetailViewControllerTest() override
    {
        // A test may end while the reply bar is still open. The first responder is given up here
        // because the destructor body runs before the members and the base fixture go, and the
        // page may already be gone or never have been opened, hence the check on detail.
        if (detail && detail->textView()->isFirstResponder())
            detail->textView()->resignFirstResponder();
        uitest::settle();
    }

    // Made by name and given the message as the message centre does.
    MessageDetailViewController *open(const std::shared_ptr<JurvanNewMessage> &message)
    {
        std::unique_ptr<pf::ViewController> made = ScreenByName::make(QStringLiteral("MessageDetailViewController"));
        // The message is set as a property by name, wrapped in a QVariant, and before the page is
        // put on screen. A page or property that is renamed fails here rather than in the tests
        // that follow.
        EXPECT_TRUE(ScreenByName::set(made.get(), "message", QVariant::fromValue(message)));
        // release() gives up the unique_ptr's ownership, and detail only watches the page without
        // owning it. If the name led to another class, the cast would yield null and the next
        // check would report it.
        detail = qobject_cast<MessageDetailViewController *>(made.release());
        EXPECT_TRUE(detail);
        showRoot(new JurvanNavigationController(detail));
        uitest::settle();
        return detail;
    }

    qreal pageBottom() const { return detail->view()->bounds().height(); }
    // The keyboard going down may carry the hidden bar further down with it.
    bool reading() const
    {
        // The toolbar must rest exactly on the bottom edge while the bar only has to start at or
        // below it. On a page 568 high, a toolbar bottom of 568 counts with a bar top of 568 or of
        // 600, but a bar top of 567 does not.
        return detail->toolbar()->frame().bottom() == pageBottom() && detail->textView()->frame().top() >= pageBottom();
    }
    // The opposite of reading(): the toolbar is pushed just below the page and the bar shows above
    // the edge. The two can't both hold, since the bar's top is either above the edge or not, but
    // halfway through a change neither may hold, so the tests wait for one of them.
    bool replying() const { return detail->toolbar()->frame().top() == pageBottom() && !detail->textView()->isHidden() &&
                                   detail->textView()->frame().top() < pageBottom(); }
    void send(const QString &text)
    {
        // The text has to be in the view before the return is reported, because the delegate call
        // passes only the view and the page takes the words from there.
        detail->textView()->setText(text);
        detail->textViewDidReturn(detail->textView());
    }
    QUrl recording()
    {
        const QString path = QDir(pf::AppFolders::temporaryPath()).filePath(QStringLiteral("detail-reply.caf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are filler and not real audio; the upload needs a file with content, not a
        // playable one. Opening for writing truncates, so repeated calls reuse one path, and the
        // file is closed when this function returns, before the page gets the URL.
        file.write(QByteArray(600, 'c'));
        return QUrl::fromLocalFile(path);
    }
    pf::AlertView *shownAlert()
    {
        const QList<pf::View *> views = window().subviews();
        // The subviews are walked from the last to the first, so of several alerts the one added
        // latest is found. Asking isPresented() passes over an alert that is still a subview but
        // no longer presented, which matters when one alert follows another.
        for (auto it = views.crbegin(); it != views.crend(); ++it) {
            if (auto *alert = qobject_cast<pf::AlertView *>(*it); alert && alert->isPresented())
                return alert;
        }
        return nullptr;
    }
    // The comment messages the signed-in account gets from the portal, by id.
    QMap<QString, std::shared_ptr<JurvanNewMessage>> commentMessages()
    {
        QJsonArray items;
        bool answered = false;
        // The callback writes to locals by reference, so the function waits for the answer before
        // it reads them. An error is not looked at: a failed answer has no items, the map stays
        // empty, and the caller's lookup by id fails.
        JurvanSDLibrarySettings::getMessagesWithType(QStringLiteral("3"), QStringLiteral(""),
                                                     [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                                         items = reply.toObject().value(QStringLiteral("items")).toArray();
                                                         answered = true;
                                                     });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        QMap<QString, std::shared_ptr<JurvanNewMessage>> messages;
        for (const QJsonValue &item : items) {
            // Items that do not parse into a message are left out, and of two items with the same
            // id the later one stays.
            if (auto message = JurvanNewMessage::fromDictionary(item))
                messages.insert(message->messageId, message);
        }
        return messages;
    }
    // Counts the requests that reached the server, refused ones included, so a failed reply and
    // each re-send add one.
    qsizetype repliesSent() { return server.requests().to("/api/article/comment").size(); }
    pf::ViewController *top() const { return detail->navigationController()->topViewController(); }

    uitest::ImmediateAnimations immediate;
    // A QPointer turns null when the page is deleted, which is what the destructor's check relies
    // on.
    QPointer<MessageDetailViewController> detail;
};

} // namespace

// Needs no page, as the kind and the height are static answers worked out from the message alone.
TEST(MessageDetailRowTest, VoiceComesFirstThenPicturesThenText)
{
    const auto voiceAndPictures = commentMessageWithText(QStringLiteral("3001"));
    voiceAndPictures->audioMsg = clip();
    voiceAndPictures->imageIds = QStringList{QStringLiteral("portal.640.480.0.1")};
    const auto pictures = commentMessageWithText(QStringLiteral("3001"));
    pictures->imageIds = QStringList{QStringLiteral("portal.640.480.0.1"), QStringLiteral("portal.480.640.0.2")};
    const auto emptyList = commentMessageWithText(QStringLiteral("3001"));
    // The list is set but holds no ids, unlike the plain text message below whose list is never
    // set. Both have to end up as text rows.
    emptyList->imageIds = QStringList();
    const auto text = commentMessageWithText(QStringLiteral("3001"));

    // Each height comes from the class that draws the row, except for voice, which is a fixed 75
    // even when pictures come with it.
    const struct {
        const char *name;
        std::shared_ptr<JurvanNewMessage> message;
        DetailCellKind kind;
        qreal height;
    } cases[] = {
        {"voice and pictures", voiceAndPictures, DetailCellKind::Voice, 75},
        {"pictures", pictures, DetailCellKind::Image, CheckCommentImageCell::heightWithMessage(*pictures)},
        {"an empty picture list", emptyList, DetailCellKind::Text, CheckCommentCell::heightWithMessage(*emptyList)},
        {"text", text, DetailCellKind::Text, CheckCommentCell::heightWithMessage(*text)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MessageDetailViewController::cellKind(*c.message), c.kind) << c.name;
        EXPECT_EQ(MessageDetailViewController::rowHeight(*c.message), c.height) << c.name;
    }
    // Spells out the sum: the text, a fixed 55, then each picture with 5 after it. The picture
    // heights are what a width of 250 gives when rounded up: 250 × 480 / 640 = 187.5 gives 188,
    // and 250 × 640 / 480 = 333.3 gives 334. Without the text this comes to 587.
    EXPECT_EQ(CheckCommentImageCell::heightWithMessage(*pictures),
              CheckCommentCell::textHeight(pictures->msg) + 55 + 188 + 5 + 334 + 5);
}

TEST_F(MessageDetailViewControllerTest, TheShownRowIsTheMessagesKindAtItsClassHeight)
{
    const auto message = commentMessageWithText(QStringLiteral("3001"));
    message->audioMsg = clip();
    message->imageIds = QStringList{QStringLiteral("portal.640.480.0.1")};
    open(message);
    EXPECT_EQ(detail->navigationBar()->title(), QStringLiteral("查看评论"));
    const QList<pf::TableViewCell *> cells = detail->tableView()->visibleCells();
    // Stops the test here when no row is shown, since first() on an empty list is not allowed.
    ASSERT_EQ(cells.size(), 1);
    EXPECT_TRUE(qobject_cast<CheckCommentVoiceCell *>(cells.first())) << "voice wins over pictures";
    EXPECT_EQ(cells.first()->frame().height(), 75);
    EXPECT_TRUE(reading());
    // The table ends where the toolbar begins, so the row can't run underneath it.
    EXPECT_EQ(detail->tableView()->frame().bottom(), detail->toolbar()->frame().top());
}

TEST_F(MessageDetailViewControllerTest, ATextReplyGoesOutAsAReplyToTheMessage)
{
    open(commentMessageWithText(QStringLiteral("3001")));
    detail->toolbarDidClickReplyButton(detail->toolbar());
    ASSERT_TRUE(waitUntil([&] { return replying(); }));
    EXPECT_EQ(detail->textView()->placeHolderLable()->text(), QStringLiteral("回复 @小明:"));
    EXPECT_TRUE(detail->tap()->isEnabled());

    // Return on an empty bar sends nothing and leaves the bar open.
    send(QString());
    uitest::settle();
    // Nothing may have gone out by now; the check after settling also catches a request that would
    // start late.
    EXPECT_EQ(repliesSent(), 0);
    EXPECT_TRUE(replying());

    // A tap on the page puts the bar away, keeping what was typed; "回复" brings it back.
    detail->textView()->setText(QStringLiteral("你好"));
    uitest::Finger finger(window());
    finger.down(QPointF(160, 250)); // above the keyboard, below the row
    finger.up();
    ASSERT_TRUE(waitUntil([&] { return reading(); }));
    EXPECT_FALSE(detail->tap()->isEnabled());
    EXPECT_EQ(detail->textView()->text(), QStringLiteral("你好"));
    detail->toolbarDidClickReplyButton(detail->toolbar());
    // Waits for the tap recognizer as well as the bar, because it is switched on while replying
    // and off while reading.
    ASSERT_TRUE(waitUntil([&] { return replying() && detail->tap()->isEnabled(); }));

    send(QStringLiteral("你好"));
    // Read without waiting: the uploading toast has to be up as soon as send() returns, and the
    // bar is emptied then too, not when the upload succeeds.
    EXPECT_EQ(toastText(), MessageDetailViewController::UploadingText);
    EXPECT_TRUE(detail->textView()->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageDetailViewController::SucceededText; }));
    EXPECT_TRUE(reading());
    const auto sent = server.requests().to("/api/article/comment");
    // One request in all, so neither the return on the empty bar nor the draft put away by the tap
    // was sent.
    ASSERT_EQ(sent.size(), 1);
    // The typed 你好 goes out behind a prefix naming the message's author. The prefix has no @ and a
    // full-width colon, unlike the placeholder in the bar.
    EXPECT_EQ(sent.first().param(QStringLiteral("text")), QStringLiteral("回复 小明：你好"));
    // The message's own id travels as commentId, which ties the reply to that comment and not just
    // to the article.
    EXPECT_EQ(sent.first().param(QStringLiteral("commentId")), QStringLiteral("7701"));
    EXPECT_EQ(sent.first().param(QStringLiteral("articleId")), QStringLiteral("3001"));
}

TEST_F(MessageDetailViewControllerTest, AVoiceReplyGoesOutInTenthsAndATooShortOneStaysReplying)
{
    open(commentMessageWithText(QStringLiteral("3001")));
    detail->toolbarDidClickReplyButton(detail->toolbar());
    ASSERT_TRUE(waitUntil([&] { return replying(); }));

    // A clip of zero length is refused and the bar stays open for another try. The next call has a
    // length of 3 but no name, and is refused with the same text.
    detail->textViewDidStopWithAudioFileURL(detail->textView(), recording(), QStringLiteral("detail-reply.caf"), 0);
    EXPECT_EQ(toastText(), CommentUploadSession::TooShortText);
    EXPECT_TRUE(replying());
    detail->textViewDidStopWithAudioFileURL(detail->textView(), recording(), QString(), 3);
    EXPECT_EQ(toastText(), CommentUploadSession::TooShortText) << "a clip without a name";

    detail->textViewDidStopWithAudioFileURL(detail->textView(), recording(), QStringLiteral("detail-reply.caf"), 2.37f);
    EXPECT_TRUE(reading());
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageDetailViewController::SucceededText; }));
    const auto uploads = server.requests().to("/api/audio/upload");
    ASSERT_EQ(uploads.size(), 1);
    // The length is cut to whole tenths, not rounded: 2.37 s is 23.7 tenths and goes out as 23.
    // The single upload also shows that the two refused clips never reached the server.
    EXPECT_EQ(uploads.first().param(QStringLiteral("len")), QStringLiteral("23"));
    EXPECT_EQ(uploads.first().param(QStringLiteral("commentId")), QStringLiteral("7701"));
}

// Another page's failed upload is that page's to re-send: this page offers nothing for it.
TEST_F(MessageDetailViewControllerTest, OnlyItsOwnFailedRepliesAskToBeSentAgain)
{
    open(commentMessageWithText(QStringLiteral("3302")));
    // A session on the same article but made outside the page. Sharing the article id means the
    // page can't tell its own failures apart by article alone.
    CommentUploadSession elsewhere(QStringLiteral("3302"), {});
    ASSERT_EQ(elsewhere.sendText(QStringLiteral("别处的评论"), nullptr), CommentUploadSession::SendResult::Started);
    ASSERT_TRUE(waitUntil([&] { return elsewhere.rowState() == CommentUploadSession::RowState::Failed; }));
    // Settling gives the page the chance to react to the failure, so that finding no alert
    // afterwards means something.
    uitest::settle();
    EXPECT_FALSE(shownAlert()) << "another page's task";
    EXPECT_EQ(repliesSent(), 1);

    detail->toolbarDidClickReplyButton(detail->toolbar());
    ASSERT_TRUE(waitUntil([&] { return replying(); }));
    send(QStringLiteral("顶"));
    ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->title(), QString());
    EXPECT_EQ(shownAlert()->message(), QStringLiteral("“该帖已锁定，不能评论”\n是否重传"));
    // The other session's comment and this page's reply, both refused by the locked article.
    EXPECT_EQ(repliesSent(), 2);

    // "确定" sends the same reply again.
    shownAlert()->dismissWithClickedButtonIndex(shownAlert()->firstOtherButtonIndex(), false);
    // Both conditions are needed: the third request shows the re-send, and the new alert shows
    // that it was refused again and that the page asks once more.
    ASSERT_TRUE(waitUntil([&] { return repliesSent() == 3 && shownAlert() != nullptr; }));
    const auto sent = server.requests().to("/api/article/comment");
    // The prefix appears once, so a re-send repeats the finished text and does not wrap it again.
    EXPECT_EQ(sent.last().param(QStringLiteral("text")), QStringLiteral("回复 小明：顶"));
    EXPECT_EQ(elsewhere.rowState(), CommentUploadSession::RowState::Failed) << "the other page's task is left alone";

    // "取消" drops it: a new reply may go out.
    shownAlert()->dismissWithClickedButtonIndex(0, false);
    uitest::settle();
    EXPECT_EQ(detail->uploads()->rowState(), CommentUploadSession::RowState::None);
    EXPECT_EQ(repliesSent(), 3);
}

TEST_F(MessageDetailViewControllerTest, TheSourceAndThePicturesOpenFromThePage)
{
    // Declared before the registrations and so destroyed after them, because the lambda keeps a
    // reference to this list. Its size tells how many times the screen was asked for.
    QList<QPointer<OpenedScreen>> opened;
    ScopedScreenRegistrations registrations;
    registrations.registerClass(QStringLiteral("PostDetailViewController"), [&opened](const ScreenRequest &) {
        auto screen = std::make_unique<OpenedScreen>();
        // The watcher is stored before ownership leaves with the returned pointer, and it turns
        // null once the screen is deleted.
        opened.append(screen.get());
        return screen;
    });

    // A comment on a forum post opens the post's page without a request.
    auto onPost = commentMessageWithText(QString());
    // The article made with the message has no id, so it is the post set here that leads to the
    // post's page instead of the missing-article alert.
    onPost->contrib = std::make_shared<JurvanPost>();
    onPost->imageIds = QStringList{QStringLiteral("portal.640.480.0.1"), QStringLiteral("portal.480.640.0.2")};
    open(onPost);
    // The row's pictures come first, so that only a request the button makes would count.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    const qsizetype before = server.requests().all().size();
    detail->toolbarDidClickOpenSourceButton(detail->toolbar());
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1 && top() == opened.first(); }));
    EXPECT_EQ(opened.first()->title(), QStringLiteral("帖子详情"));
    EXPECT_EQ(server.requests().all().size(), before);
    detail->navigationController()->popViewController(false);
    uitest::settle();

    // A picture index past the pictures opens nothing; a picture opens the album at it.
    detail->checkCommentImageCell(nullptr, 2);
    uitest::settle();
    EXPECT_EQ(top(), detail.data());
    detail->checkCommentImageCell(nullptr, 1);
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<messageAlbumViewController *>(top()) != nullptr; }));
    auto *album = qobject_cast<messageAlbumViewController *>(top());
    EXPECT_EQ(album->pictures().size(), 2);
    EXPECT_EQ(album->currentPageIndex(), 1);
    // Other areas reach the album by its class name.
    EXPECT_TRUE(ViewControllerRegistry::containsClass(QStringLiteral("messageAlbumViewController")));
}

TEST_F(MessageDetailViewControllerTest, AnArticleIsFetchedAndOpenedOnlyWithAnId)
{
    QList<QPointer<OpenedScreen>> opened;
    ScopedScreenRegistrations registrations;
    registrations.registerClass(QStringLiteral("ArticleDetailViewController"), [&opened](const ScreenRequest &) {
        auto screen = std::make_unique<OpenedScreen>();
        opened.append(screen.get());
        return screen;
    });

    // No id means no request: the page answers with an alert, which is dismissed before the next
    // page is opened.
    open(commentMessageWithText(QString()));
    detail->toolbarDidClickOpenSourceButton(detail->toolbar());
    ASSERT_TRUE(waitUntil([&] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->title(), MessageDetailViewController::NoArticleText);
    EXPECT_TRUE(server.requests().to("/api/article/body").isEmpty());
    shownAlert()->dismissWithClickedButtonIndex(0, false);

    open(commentMessageWithText(QStringLiteral("3001")));
    detail->toolbarDidClickOpenSourceButton(detail->toolbar());
    // The fetching toast is up as soon as the button call returns, and it must have gone or
    // changed by the time the article's screen is on top.
    EXPECT_EQ(toastText(), MessageDetailViewController::FetchingText);
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1 && top() == opened.first(); }));
    EXPECT_EQ(server.requests().to("/api/article/body").size(), 1);
    EXPECT_NE(toastText(), MessageDetailViewController::FetchingText);
}

// The portal's comment messages, each with its row (the four pictures drawn to
// build/tests/screenshots/): voice (with text and pictures), four pictures of
// every shape, text with an empty picture list, a picture without text, voice alone.
TEST_F(MessageDetailViewControllerTest, ThePortalsCommentMessagesEachGetTheirRow)
{
    // Signs in over the account from the constructor, because the messages listed below belong to
    // this one.
    signIn(QStringLiteral("chake"));
    const auto messages = commentMessages();
    const struct {
        const char *id;
        DetailCellKind kind;
        // Compared for picture rows only; a voice row may carry pictures too, and its entry is
        // simply left empty.
        QList<qreal> pictureHeights;
    } cases[] = {
        {"9901", DetailCellKind::Voice, {}},
        {"9902", DetailCellKind::Image, {500, 63, 250, 250}},
        {"9903", DetailCellKind::Text, {}},
        {"9904", DetailCellKind::Image, {188}},
        {"9905", DetailCellKind::Voice, {}},
    };
    for (const auto &c : cases) {
        const auto message = messages.value(QString::fromLatin1(c.id));
        // An id missing from the map gives a null pointer, so the test has to stop here before it
        // is dereferenced.
        ASSERT_TRUE(message) << c.id;
        EXPECT_EQ(MessageDetailViewController::cellKind(*message), c.kind) << c.id;
        QList<qreal> heights;
        for (const QString &imageId : message->imageIds.value_or(QStringList()))
            heights.append(CheckCommentImageView::imageHeight(imageId));
        if (c.kind == DetailCellKind::Image)
            EXPECT_EQ(heights, c.pictureHeights) << c.id;
    }

    // The four pictures shown one under another, the row as high as its class says.
    open(messages.value(QStringLiteral("9902")));
    // value(0) gives null when no row is shown, and the cast passes that on to the check below
    // instead of crashing.
    auto *cell = qobject_cast<CheckCommentImageCell *>(detail->tableView()->visibleCells().value(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->frame().height(), CheckCommentImageCell::heightWithMessage(*messages.value(QStringLiteral("9902"))));
    EXPECT_EQ(cell->imageCommentContentView()->imageViews().size(), 4);
    // The gap of 5 lies between pictures and not after the last: 1063 for the four pictures plus
    // 15 for three gaps, 1078 in all.
    EXPECT_EQ(cell->imageCommentContentView()->frame().height(), 500 + 63 + 250 + 250 + 3 * 5);
    const QList<pf::ImageView *> pictures = cell->imageCommentContentView()->imageViews();
    // The pictures load on their own time, so the screenshot waits until each view has its image.
    EXPECT_TRUE(waitUntil([&] {
        return std::all_of(pictures.begin(), pictures.end(), [](pf::ImageView *view) { return !view->image().isNull(); });
    })) << "every picture came, the one without a size too";
    uitest::settle();
    writeShot(QStringLiteral("message-detail-portal-pictures"));

    // The voice on a post is answered on the post.
    open(messages.value(QStringLiteral("9901")));
    detail->toolbarDidClickReplyButton(detail->toolbar());
    ASSERT_TRUE(waitUntil([&] { return replying(); }));
    send(QStringLiteral("收到，谢谢"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageDetailViewController::SucceededText; }));
    const auto sent = server.requests().lastTo("/api/article/comment");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param(QStringLiteral("commentId")), QStringLiteral("9901"));
    EXPECT_EQ(sent->param(QStringLiteral("text")), QStringLiteral("回复 南山骑行者：收到，谢谢"));
}
