/*
 * Drives a MessageReplyFlow and its reply bar on a page with a list, against the fixture's test
 * server. The fixture builds the page and table, and each test then makes the flow in one of two
 * styles, gives it a target and calls the bar's handlers directly. Keyboard moves and uploads
 * finish later, so the tests wait on conditions read from frames and toast text, then look into
 * the server's request log. A test calls makeFlow before it uses a helper that goes through bar().
 */
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/FileAudioInput.h"
#include "Platform/Audio/RecordPermission.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"

#include "support/AudioSamples.h"

#include <QDir>
#include <QFile>

namespace {

using articletest::ArticleScreenTest;
using BarState = MessageReplyBar::State;
using Style = MessageReplyFlow::Style;

// Thirty rows of 60 make 1800 of content, so the list has something to scroll when the bar covers
// its lower part.
constexpr int kRows = 30;
constexpr qreal kRowHeight = 60;
// The tag is how the label is found again in a reused cell.
constexpr int kRowLabelTag = 5;

// The user name comes back in the placeholder and in the sent text, and the message id is sent as
// the commentId. The article id decides how the server answers: a reply to 3001 is stored, one to
// 3302 is refused as locked.
std::shared_ptr<JurvanNewMessage> commentMessage(const QString &articleId)
{
    auto message = std::make_shared<JurvanNewMessage>();
    message->messageId = QStringLiteral("7701");
    message->user = std::make_shared<JurvanUser>();
    message->user->userName = QStringLiteral("溪畔阿明");
    message->article = std::make_shared<JurvanArticle>();
    message->article->articleId = articleId;
    return message;
}

// The target for the related lists. Its commentId 8801 is what a clip upload has to carry, and the
// name goes into the placeholder and the text prefix.
std::shared_ptr<JurvanAudioComment> commentBy(const QString &userName)
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = QStringLiteral("8801");
    comment->articleId = QStringLiteral("3001");
    comment->commentUserName = userName;
    return comment;
}

// A message screen: a list of comment rows under the reply bar, a signed-in reader.
class MessageReplyFlowTest : public ArticleScreenTest, public pf::TableViewDataSource
{
protected:
    // The flow is not made here because its style differs from test to test. The page is shown and
    // settled first, so the flow starts on a page that is already laid out.
    MessageReplyFlowTest()
    {
        signIn(QStringLiteral("aming"));
        page = new JVBaseViewController;
        page->view()->setBackgroundColor(skinColor(SkinPalette::l));
        table = new pf::TableView(page->view()->bounds(), pf::TableView::Style::Plain, page->view());
        table->setRowHeight(kRowHeight);
        table->setDataSource(this);
        showRoot(new JurvanNavigationController(page));
        uitest::settle();
    }
    // The keyboard is shared by the whole process, so a text view that still has the focus gives
    // it up here; otherwise the next test could start with the keyboard showing. The flow is null
    // when a test never made one.
    ~MessageReplyFlowTest() override
    {
        if (flow && bar()->textView()->isFirstResponder())
            bar()->textView()->resignFirstResponder();
        uitest::settle();
    }

    // Settling lets the bar's first layout finish before a test reads its frames.
    void makeFlow(Style style)
    {
        flow = new MessageReplyFlow(page, table, style, page);
        uitest::settle();
    }

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return kRows; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *view, const pf::IndexPath &indexPath) override
    {
        // Cells are made under the same identifier they are asked for by, so a row that scrolls
        // out can serve another one.
        auto *cell = view->dequeueReusableCell(QStringLiteral("row"));
        if (!cell) {
            cell = new pf::TableViewCell(QStringLiteral("row"));
            auto *label = new pf::Label(QRectF(15, 0, 290, kRowHeight), cell);
            label->setTag(kRowLabelTag);
            label->setFont(pf::Font::system(15));
        }
        // The text is set outside the creation branch, because a reused cell still shows its
        // former row. The number is one above the zero-based row: row 3 reads 4.
        if (auto *label = qobject_cast<pf::Label *>(cell->viewWithTag(kRowLabelTag)))
            label->setText(QStringLiteral("溪畔阿明 评论了你：周末一起去看花 %1").arg(indexPath.row() + 1));
        return cell;
    }

    MessageReplyBar *bar() const { return flow->bar(); }
    qreal pageBottom() const { return page->view()->bounds().height(); }
    // The text view's bottom edge stands for the bar's, and is compared directly with heights in
    // the page's coordinates.
    qreal barBottom() const { return bar()->textView()->frame().bottom(); }
    qreal keyboardTop() const
    {
        // The keyboard's frame is not in the page's coordinates, so its top corner is converted
        // before it is compared with the bar.
        return page->view()->convertPointFrom(pf::SimulatedKeyboard::shared().frame().topLeft(), nullptr).y();
    }
    // The exact comparison fails while the bar or the keyboard is still on its way, which makes
    // this usable as a waitUntil condition.
    bool barOnKeyboard() const { return pf::SimulatedKeyboard::shared().isVisible() && barBottom() == keyboardTop(); }
    // Three things must hold together: the keyboard is gone, the panel has risen by its full
    // height, and the bar rests on the panel's top edge.
    bool barOnPanel() const
    {
        return !pf::SimulatedKeyboard::shared().isVisible() &&
               bar()->emoticonSelector()->frame().top() == pageBottom() - JurvanEmoticonSelector::kHeight &&
               barBottom() == bar()->emoticonSelector()->frame().top();
    }
    // This says nothing about the emoticon panel, so a test that leaves the panel has to check its
    // visibility as well.
    bool barAtBottom() const { return !pf::SimulatedKeyboard::shared().isVisible() && barBottom() == pageBottom(); }
    // Returns without waiting, so a caller can check the toast and state that the tap itself
    // produced before the server answers.
    void send(const QString &text)
    {
        bar()->textView()->setText(text);
        bar()->sendButtonTapped();
    }
    // Writes 600 filler bytes, not real audio; the tests hand over the clip's length separately.
    // Each call overwrites the same file, and the QFile closes it on return, so the bytes are on
    // disk before the URL is used.
    QUrl recording()
    {
        const QString path = QDir(pf::AppFolders::temporaryPath()).filePath(QStringLiteral("reply.caf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(600, 'c'));
        return QUrl::fromLocalFile(path);
    }
    // Adds up both upload paths, so a reply counts whether it went out as text or as a clip.
    qsizetype uploadsSent()
    {
        return server.requests().to("/api/article/comment").size() + server.requests().to("/api/audio/upload").size();
    }
    QString shownAlertTitle()
    {
        // Searches from the last subview back, so the alert added last wins; with no alert
        // presented the title is empty.
        const QList<pf::View *> views = window().subviews();
        for (auto it = views.crbegin(); it != views.crend(); ++it) {
            if (auto *alert = qobject_cast<pf::AlertView *>(*it); alert && alert->isPresented())
                return alert->title();
        }
        return QString();
    }

    uitest::ImmediateAnimations immediate;
    // These objects can go away with the page, and a QPointer then turns null, which is what the
    // destructor's check of the flow relies on.
    QPointer<JVBaseViewController> page;
    QPointer<pf::TableView> table;
    QPointer<MessageReplyFlow> flow;
};

// Walks the bar from idle to the keyboard, to the emoticon panel and back, then from the panel to
// voice and back to the keyboard. Each step waits for the geometry first and checks the state
// after it.
TEST_F(MessageReplyFlowTest, TheBarRidesTheKeyboardAndTheEmoticonPanel)
{
    makeFlow(Style::MessageCentre);
    EXPECT_EQ(bar()->state(), BarState::Idle);
    EXPECT_TRUE(bar()->textView()->isHidden());
    EXPECT_FALSE(bar()->isEmoticonSelectorVisible());
    // The closed panel waits just below the page, its top on the page's bottom edge.
    EXPECT_EQ(bar()->emoticonSelector()->frame().top(), pageBottom());

    flow->setTargetMessage(commentMessage(QStringLiteral("3001")));
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    EXPECT_EQ(bar()->state(), BarState::TextKeyboard);
    EXPECT_EQ(bar()->textView()->placeHolderLable()->text(), QStringLiteral("回复 @溪畔阿明:"));
    // The toggle button tells its two modes apart by tag and by width: 60 in the text state, 25 in
    // the voice state.
    EXPECT_EQ(bar()->toggleButton()->tag(), MessageReplyBar::kTextStateTag);
    EXPECT_EQ(bar()->toggleButton()->frame().width(), 60);

    bar()->emoticonButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barOnPanel(); })) << barBottom();
    EXPECT_EQ(bar()->state(), BarState::TextEmoticons);

    bar()->emoticonButtonTapped();
    // Both conditions are needed, since the keyboard comes up while the panel goes away.
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard() && !bar()->isEmoticonSelectorVisible(); }));
    EXPECT_EQ(bar()->state(), BarState::TextKeyboard);

    // To voice from the panel: the panel goes down and takes the bar with it.
    bar()->emoticonButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barOnPanel(); }));
    bar()->toggleButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barAtBottom() && !bar()->isEmoticonSelectorVisible(); })) << barBottom();
    EXPECT_EQ(bar()->state(), BarState::Voice);
    EXPECT_EQ(bar()->toggleButton()->tag(), MessageReplyBar::kVoiceStateTag);
    EXPECT_EQ(bar()->toggleButton()->frame().width(), 25);
    // In the voice state the text view has the plain bar height.
    EXPECT_EQ(bar()->textView()->frame().height(), MessageReplyBar::kBarHeight);
    EXPECT_FALSE(bar()->audioRecordView()->isHidden());
    EXPECT_FALSE(flow->rowTapped()) << "a row tap leaves the voice state alone";

    bar()->toggleButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    EXPECT_EQ(bar()->state(), BarState::TextKeyboard);
    EXPECT_TRUE(bar()->audioRecordView()->isHidden());
}

TEST_F(MessageReplyFlowTest, TheAnsweredRowStaysAboveTheBarAndARowTapPutsTheBarAway)
{
    makeFlow(Style::MessageCentre);
    // Section 0, row 8. Eight rows of 60 lie above it, so it runs from 480 to 540 in the content.
    const pf::IndexPath answered(0, 8);
    // The selection is what marks the answered row, as no index path is handed to the flow.
    // ScrollPosition::None keeps the table still here, so a later scroll is the flow's doing.
    table->selectRowAtIndexPath(answered, false, pf::TableView::ScrollPosition::None);
    flow->setTargetMessage(commentMessage(QStringLiteral("3001")));
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    // The bottom inset equals the stretch of table from the bar's top edge down, which the bar and
    // keyboard cover.
    EXPECT_EQ(table->contentInset().bottom(), table->frame().bottom() - bar()->textView()->frame().top());
    const QRectF row = table->rectForRowAtIndexPath(answered);
    // The lowest content position still in view: the offset plus the table's height, less the
    // covered part. Row 8 ends at 540, so this has to be at least 540.
    const qreal visibleBottom = table->contentOffset().y() + table->bounds().height() - table->contentInset().bottom();
    EXPECT_LE(row.bottom(), visibleBottom);
    EXPECT_GE(row.top(), table->contentOffset().y());

    bar()->textView()->setText(QStringLiteral("还没写完"));
    // True means the tap was used up by putting the bar away, so the row itself should not act on
    // it.
    EXPECT_TRUE(flow->rowTapped());
    ASSERT_TRUE(waitUntil([&] { return !pf::SimulatedKeyboard::shared().isVisible(); }));
    uitest::settle();
    EXPECT_EQ(bar()->state(), BarState::Idle);
    EXPECT_EQ(table->contentInset().bottom(), 0);
    EXPECT_FALSE(flow->rowTapped()) << "nothing left to put away: the row acts";

    // No new target is set: putting the bar away kept the old one along with the typed text.
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    EXPECT_EQ(bar()->textView()->text(), QStringLiteral("还没写完")) << "the typed text waits for the next reply";
}

TEST_F(MessageReplyFlowTest, EmoticonsGoInAtTheCaretAndComeOutWhole)
{
    makeFlow(Style::MessageCentre);
    JVSDTextView *text = bar()->textView();
    text->setText(QStringLiteral("好看"));
    // A range of length 0 at position 1 is a caret between the two characters, so the emoticon
    // lands between them, wrapped in square brackets.
    text->setSelectedRange(pf::TextRange{1, 0});
    bar()->emoticonSelectorDidSelectEmoticonText(bar()->emoticonSelector(), QStringLiteral("微笑"));
    EXPECT_EQ(text->text(), QStringLiteral("好[微笑]看"));
    // An empty emoticon name must insert nothing, not even a pair of brackets.
    bar()->emoticonSelectorDidSelectEmoticonText(bar()->emoticonSelector(), QString());
    EXPECT_EQ(text->text(), QStringLiteral("好[微笑]看"));
    text->setText(QStringLiteral("好看[微笑]"));
    // One backspace removes the whole four-character token, taking the text from six characters to
    // two.
    bar()->emoticonSelectorDidSelectBackSpace(bar()->emoticonSelector());
    EXPECT_EQ(text->text(), QStringLiteral("好看"));
}

TEST_F(MessageReplyFlowTest, TheCentreSendsAReplyAndPutsTheBarAwayAtOnce)
{
    makeFlow(Style::MessageCentre);
    // Without a target the centre shows an alert and leaves the bar closed.
    flow->startReply();
    EXPECT_EQ(shownAlertTitle(), MessageReplyFlow::NoTargetText);
    EXPECT_EQ(bar()->state(), BarState::Idle);

    flow->setTargetMessage(commentMessage(QStringLiteral("3001")));
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    // Spaces and a line break alone count as empty. The single request checked at the end also
    // shows that this attempt sent nothing.
    send(QStringLiteral("  \n"));
    EXPECT_EQ(toastText(), CommentUploadSession::EmptyText);
    EXPECT_EQ(bar()->state(), BarState::TextKeyboard) << "a blank reply keeps the bar";

    send(QStringLiteral("谢谢[微笑]"));
    // These checks come before the wait because the success toast replaces the uploading one. In
    // this style the bar closes and empties as soon as the upload starts, not when it ends.
    EXPECT_EQ(toastText(), MessageReplyFlow::UploadingText);
    EXPECT_EQ(bar()->state(), BarState::Idle);
    EXPECT_TRUE(bar()->textView()->text().isEmpty());
    EXPECT_TRUE(bar()->textView()->placeHolderLable()->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageReplyFlow::SucceededText; }));
    EXPECT_FALSE(flow->hasTarget());
    const auto sent = server.requests().to("/api/article/comment");
    ASSERT_EQ(sent.size(), 1);
    // The sent text starts with the addressed name, without the @ that the placeholder shows and
    // with a full-width colon.
    EXPECT_EQ(sent.first().param(QStringLiteral("text")), QStringLiteral("回复 溪畔阿明：谢谢[微笑]"));
    EXPECT_EQ(sent.first().param(QStringLiteral("commentId")), QStringLiteral("7701"));
}

TEST_F(MessageReplyFlowTest, OnlyItsOwnUploadsReachTheScreen)
{
    makeFlow(Style::MessageCentre);
    // Kept in a variable so the later checks can compare pointers: the flow must still hold this
    // very message, not an equal one.
    const auto target = commentMessage(QStringLiteral("3302"));
    flow->setTargetMessage(target);

    // Another screen's reply succeeds: this screen's target and toast stay as they were.
    CommentUploadSession elsewhere(QStringLiteral("3001"), {});
    ASSERT_EQ(elsewhere.sendText(QStringLiteral("别处的回复"), nullptr), CommentUploadSession::SendResult::Started);
    ASSERT_TRUE(waitUntil([&] { return elsewhere.rowState() == CommentUploadSession::RowState::None; }));
    // Gives a wrongly delivered result time to reach the flow before the target and toast are
    // checked.
    uitest::settle();
    EXPECT_EQ(flow->targetMessage(), target);
    EXPECT_NE(toastText(), MessageReplyFlow::SucceededText);

    // Its own refused reply shows the server's words and keeps the target for another try.
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    // The server refuses comments on article 3302, so this reply fails with the server's own text.
    send(QStringLiteral("顶"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("该帖已锁定，不能评论"); }));
    EXPECT_EQ(flow->targetMessage(), target);
    EXPECT_EQ(bar()->textView()->text(), QStringLiteral("顶")) << "the typed reply waits for the next try";
    EXPECT_EQ(flow->uploads()->rowState(), CommentUploadSession::RowState::None) << "the next reply may go out";
}

// A reply whose answer and look are both lost comes back into the bar; the next send looks for
// it again instead of sending it anew.
TEST_F(MessageReplyFlowTest, AReplyWhoseLookFailedIsLookedForAgainByTheNextSend)
{
    using sample::Fault;
    makeFlow(Style::MessageCentre);
    flow->setTargetMessage(commentMessage(QStringLiteral("3007")));
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    // The first fault stores the reply but drops the answer, once. The second makes the comment
    // list fail until the faults are cleared, so the session cannot find out whether the reply
    // arrived.
    server.faults().inject("/api/article/comment", Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    server.faults().inject("/api/article/comments", Fault::of(Fault::Kind::ServerError));
    send(QStringLiteral("回得上吗"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == CommentUploadSession::UncheckedText; }));
    EXPECT_EQ(bar()->textView()->text(), QStringLiteral("回得上吗")) << "the reply waits in the bar";
    EXPECT_TRUE(flow->hasTarget());

    server.faults().clearAll();
    // The text is not typed again; the tap sends what came back into the bar. The log must still
    // hold just the one upload from the first try.
    bar()->sendButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageReplyFlow::SucceededText; }));
    EXPECT_EQ(uploadsSent(), 1) << "looked again, not sent again";
    EXPECT_FALSE(flow->hasTarget());
}

// The related lists: no busy toast, the bar stays until the reply is stored; a clip needs a comment.
TEST_F(MessageReplyFlowTest, ListsKeepTheBarUntilTheReplySucceedsAndRecordOnlyForAComment)
{
    makeFlow(Style::RelatedList);
    // A null comment still opens the bar but leaves the flow without a target, so neither text nor
    // a clip may go out.
    flow->replyToComment(nullptr);
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    EXPECT_FALSE(flow->hasTarget());
    send(QStringLiteral("没有目标"));
    bar()->toggleButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barAtBottom(); }));
    EXPECT_FALSE(bar()->audioRecordViewShouldStartRecord(bar()->audioRecordView()));
    EXPECT_EQ(toastText(), MessageReplyFlow::NoTargetText);
    // An upload would start later if at all, so the test lets 200 ms pass before it counts none.
    processEventsFor(200);
    EXPECT_EQ(uploadsSent(), 0);

    flow->replyToComment(commentBy(QStringLiteral("小鱼爱吃面")));
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    EXPECT_EQ(bar()->textView()->placeHolderLable()->text(), QStringLiteral("回复 @小鱼爱吃面:"));
    send(QStringLiteral("好的"));
    EXPECT_EQ(bar()->state(), BarState::TextKeyboard) << "no busy toast, the bar waits for the result";
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageReplyFlow::SucceededText; }));
    EXPECT_EQ(bar()->state(), BarState::Idle);
    EXPECT_FALSE(flow->hasTarget());
    EXPECT_EQ(server.requests().lastTo("/api/article/comment")->param(QStringLiteral("text")),
              QStringLiteral("回复 小鱼爱吃面：好的"));

    // The success above cleared the target, so the comment is set again before the clip.
    flow->replyToComment(commentBy(QStringLiteral("小鱼爱吃面")));
    bar()->toggleButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barAtBottom(); }));
    EXPECT_TRUE(bar()->audioRecordViewShouldStartRecord(bar()->audioRecordView()));
    // A clip of length 0 is turned down with a toast, and the bar stays in the voice state for
    // another try.
    bar()->audioRecordViewDidStopWithAudioFileURL(bar()->audioRecordView(), recording(), QStringLiteral("reply.caf"), 0);
    EXPECT_EQ(toastText(), CommentUploadSession::TooShortText);
    EXPECT_EQ(bar()->state(), BarState::Voice);
    bar()->audioRecordViewDidStopWithAudioFileURL(bar()->audioRecordView(), recording(), QStringLiteral("reply.caf"),
                                                  2.37f);
    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageReplyFlow::SucceededText; }));
    const auto clip = server.requests().lastTo("/api/audio/upload");
    ASSERT_TRUE(clip);
    // The length goes out in tenths of a second, cut and not rounded: 2.37 seconds are 23.7 tenths
    // and are sent as 23.
    EXPECT_EQ(clip->param(QStringLiteral("len")), QStringLiteral("23"));
    EXPECT_EQ(clip->param(QStringLiteral("commentId")), QStringLiteral("8801"));
}

// The microphone is a file of speech; holding the recorder records it.
class MessageReplyRecordingTest : public MessageReplyFlowTest
{
protected:
    MessageReplyRecordingTest()
    {
        pf::AudioSession &session = pf::AudioSession::sharedInstance();
        session.setRecordPermission(std::make_unique<pf::FixedRecordPermission>(true, pf::RecordPermission::Granted, true));
        const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
        // The lambda holds its own copy of the samples, so they outlive this constructor, and each
        // call makes a new input from them.
        session.setInputFactory([speech] { return std::make_unique<pf::FileAudioInput>(speech); });
    }
    // The audio session is shared, so the factory and permission set above are taken out again;
    // otherwise later tests would record from the speech file. This runs before the base
    // destructor.
    ~MessageReplyRecordingTest() override
    {
        pf::AudioSession &session = pf::AudioSession::sharedInstance();
        session.setInputFactory({});
        session.setRecordPermission(nullptr);
    }

    ManualTime time;
};

TEST_F(MessageReplyRecordingTest, AHeldRecordingAnswersTheMessage)
{
    makeFlow(Style::MessageCentre);
    flow->setTargetMessage(commentMessage(QStringLiteral("3001")));
    flow->startReply();
    bar()->toggleButtonTapped();
    uitest::settle();
    AudioRecordView *recorder = bar()->audioRecordView();
    uitest::Finger finger(window());
    // The finger works in window coordinates, so the recorder's centre is converted from its own.
    finger.down(recorder->convertPointTo(recorder->bounds().center(), nullptr));
    // Holds for 2500 ms, then lets another 400 ms pass after the release for the recording to end.
    time.advance(2500);
    finger.up();
    time.advance(400);

    ASSERT_TRUE(waitUntil([&] { return toastText() == MessageReplyFlow::SucceededText; })) << toastText().toStdString();
    EXPECT_EQ(bar()->state(), BarState::Idle);
    EXPECT_FALSE(flow->hasTarget());
    const auto clip = server.requests().lastTo("/api/audio/upload");
    ASSERT_TRUE(clip);
    const int tenths = clip->param(QStringLiteral("len")).toInt();
    // 2500 ms are 25 tenths. The upper bound of 28 leaves room for a little more sound recorded
    // around the release.
    EXPECT_GE(tenths, 25);
    EXPECT_LE(tenths, 28);
    EXPECT_EQ(clip->param(QStringLiteral("articleId")), QStringLiteral("3001"));
    EXPECT_EQ(clip->param(QStringLiteral("commentId")), QStringLiteral("7701"));
    const auto data = clip->part(QStringLiteral("data"));
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->data.isEmpty());
}

// The bar's states drawn for people to look at.
TEST_F(MessageReplyFlowTest, Screenshots)
{
    makeFlow(Style::MessageCentre);
    // Row 3 is the one that reads 4, which the text check below looks for.
    table->selectRowAtIndexPath(pf::IndexPath(0, 3), false, pf::TableView::ScrollPosition::None);
    flow->setTargetMessage(commentMessage(QStringLiteral("3001")));
    flow->startReply();
    ASSERT_TRUE(waitUntil([&] { return barOnKeyboard(); }));
    writeShot(QStringLiteral("message-reply-bar-prompt"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("回复 @溪畔阿明:"), MessageReplyBar::SendTitle,
                                                 QStringLiteral("周末一起去看花 4")}));

    bar()->textView()->setText(QStringLiteral("谢谢你的评论，周末见[微笑]"));
    // Each picture is written after settling, so it shows a finished layout and not a step of the
    // change.
    uitest::settle();
    writeShot(QStringLiteral("message-reply-bar-text"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("谢谢你的评论"), MessageReplyBar::SendTitle}));

    bar()->emoticonButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barOnPanel(); }));
    uitest::settle();
    writeShot(QStringLiteral("message-reply-bar-emoticons"));
    EXPECT_TRUE(bar()->isEmoticonSelectorVisible());
    EXPECT_EQ(barBottom(), pageBottom() - JurvanEmoticonSelector::kHeight);

    bar()->toggleButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return barAtBottom(); }));
    uitest::settle();
    writeShot(QStringLiteral("message-reply-bar-voice"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("按住开始录音")}));
    // The send button's title must be gone in the voice state, where there is no text to send.
    EXPECT_FALSE(uitest::showsTexts(page->view(), {MessageReplyBar::SendTitle}));
    EXPECT_EQ(bar()->textView()->frame().height(), MessageReplyBar::kBarHeight);
}

} // namespace
