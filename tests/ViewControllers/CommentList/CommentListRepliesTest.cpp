#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/FacadeBase/UncertainSend.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include "support/LostAnswer.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <optional>

namespace {

using articletest::ArticleScreenTest;
using UploadRowState = CommentUploadSession::RowState;

// The reply bar and the upload row of the comment list, a signed-in reader on article 3101
// (three comments).
class CommentListRepliesTest : public ArticleScreenTest
{
protected:
    CommentListRepliesTest()
    {
        signIn(QStringLiteral("aming"));
        pf::NotificationCenter::defaultCenter().addObserver(&observer, kCommentPostedNotification,
                                                            [this](const pf::Notification &n) { posted.append(n); });
        page = new CommentListViewController;
        page->setArticleId(QStringLiteral("3101"));
        page->setCommentsCount(3);
        navigation = new JurvanNavigationController(page);
        showRoot(navigation);
        uitest::settle();
        EXPECT_TRUE(waitUntil([this] { return page->comments().size() == 3; }));
        JVSDUtilitiesToast::removeToastFromParentView();
    }
    ~CommentListRepliesTest() override { pf::NotificationCenter::defaultCenter().removeObserver(&observer); }

    void send(const QString &text)
    {
        page->textView()->setText(text);
        page->textViewDidReturn(page->textView());
        uitest::settle();
    }
    JVSDCommentListCell *row(int index) const
    {
        return qobject_cast<JVSDCommentListCell *>(page->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, index)));
    }
    static void tapButton(JVSDCommentListCell *cell, const QString &notification)
    {
        pf::NotificationCenter::defaultCenter().post(notification, QVariant::fromValue(static_cast<QObject *>(cell)));
        uitest::settle();
    }
    QStringList sentTexts()
    {
        QStringList texts;
        for (const auto &request : server.requests().to(QStringLiteral("/api/article/comment")))
            texts.append(request.param(QStringLiteral("text")));
        return texts;
    }

    // The article's comments with this text, as the server lists them.
    int copiesOnServer(const QString &text)
    {
        std::optional<int> copies;
        JurvanSDLibraryEntityComments::getArticleCommentsWithArticleId(
            QStringLiteral("3101"), QString(), QString(), QString(), QString(),
            [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                int count = 0;
                for (const QJsonValue &comment : reply.toArray())
                    count += comment[QStringLiteral("text")].toString() == text;
                copies = count;
            });
        EXPECT_TRUE(waitUntil([&] { return copies.has_value(); }));
        return copies.value_or(-1);
    }
    int shownCopies(const QString &text) const
    {
        int count = 0;
        for (const auto &comment : page->comments())
            count += comment->commentText == text;
        return count;
    }

    QObject observer;
    QList<pf::Notification> posted;
    CommentListViewController *page = nullptr;
    QPointer<JurvanNavigationController> navigation;
};

} // namespace

TEST_F(CommentListRepliesTest, AReplyShowsASendingRowThatGivesWayToTheNewComment)
{
    auto answered = std::make_shared<JurvanAudioComment>(*page->comments().at(1));
    page->replyComment(answered);
    // The server takes its time, so that the row is seen sending.
    server.faults().inject("/api/article/comment", sample::Fault::delayed(std::chrono::milliseconds(1500)).limitedTo(1));
    EXPECT_EQ(page->textView()->placeHolderLable()->text(), QStringLiteral("回复 @%1:").arg(answered->commentUserName));

    send(QStringLiteral("说得对"));
    ASSERT_TRUE(page->hasUploadRow());
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 4);
    ASSERT_TRUE(row(0));
    EXPECT_EQ(row(0)->style(), JVSDCommentListCell::UploaderStyle);
    EXPECT_FALSE(page->replyTarget()) << "the bar is cleared after sending";
    EXPECT_EQ(page->textView()->text(), QString());
    send(QStringLiteral("再来一条"));
    EXPECT_EQ(toastText(), QStringLiteral("等待上传中…"));
    JVSDUtilitiesToast::removeToastFromParentView();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_TRUE(page->hasUploadRow());
    writeShot(QStringLiteral("comment-list-sending"));

    ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }, 3000));
    uitest::settle();
    EXPECT_EQ(sentTexts(), QStringList{QStringLiteral("回复 %1：说得对").arg(answered->commentUserName)});
    EXPECT_EQ(server.requests().to(QStringLiteral("/api/article/comment")).last().param(QStringLiteral("commentId")),
              answered->commentId);
    EXPECT_EQ(page->comments().size(), 4);
    EXPECT_NE(page->comments().first()->commentText, CommentListViewController::UploaderMarker);
    EXPECT_EQ(page->commentsCount(), 4);
    EXPECT_EQ(page->navigationBar()->titleLabel()->text(), QStringLiteral("评论 (4)"));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().userInfo().value(kCommentPostedArticleIdKey).toString(), QStringLiteral("3101"));
}

// A second line grows the bar; once the reply is sent and the keyboard has gone, the bar is one
// line high at the bottom again.
TEST_F(CommentListRepliesTest, ASentTwoLineReplyLeavesTheBarOneLineHigh)
{
    JurvanReplyTextView *bar = page->textView();
    bar->becomeFirstResponder();
    ASSERT_TRUE(uitest::waitForRest(&window())) << "the bar is on the keys before the user types";
    bar->setText(QStringLiteral("一"));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    const qreal oneLine = bar->frame().height();
    bar->setText(QStringLiteral("第一行\n第二行"));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    ASSERT_GT(bar->frame().height(), oneLine);

    page->textViewDidReturn(bar);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(bar->frame().height(), oneLine) << "one line high again";
    EXPECT_EQ(bar->frame().bottom(), page->view()->bounds().bottom());
    ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }, 3000));
}

TEST_F(CommentListRepliesTest, AFailedRowIsResentOrCancelledOnlyByItsOwnButtons)
{
    server.faults().inject("/api/article/comment", sample::Fault::of(sample::Fault::Kind::ServerError));
    send(QStringLiteral("老街的青石板真好看"));
    ASSERT_TRUE(waitUntil([this] { return page->uploadSession()->rowState() == UploadRowState::Failed; }, 3000));
    uitest::settle();
    ASSERT_TRUE(row(0));
    EXPECT_FALSE(toastText().isEmpty()) << "the task's message";
    EXPECT_EQ(row(0)->task(), page->uploadSession()->task());
    JVSDUtilitiesToast::removeToastFromParentView();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("comment-list-failed"));

    // Another page's upload row says nothing to this one.
    JVSDCommentListCell foreign(JVSDCommentListCell::UploaderStyle, CommentListViewController::UploaderCellIdentifier);
    tapButton(&foreign, JVSDCommentListCell::kJVSDCommentListUploaderCancelNotification);
    EXPECT_TRUE(page->hasUploadRow());

    server.faults().clearAll();
    tapButton(row(0), JVSDCommentListCell::kJVSDCommentListUploaderReuploadNotification);
    EXPECT_EQ(page->uploadSession()->rowState(), UploadRowState::Sending);
    ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }, 3000));
    EXPECT_EQ(sentTexts().size(), 2) << "the same text sent again";

    server.faults().inject("/api/article/comment", sample::Fault::of(sample::Fault::Kind::ServerError));
    send(QStringLiteral("第二条"));
    ASSERT_TRUE(waitUntil([this] { return page->uploadSession()->rowState() == UploadRowState::Failed; }, 3000));
    uitest::settle();
    tapButton(row(0), JVSDCommentListCell::kJVSDCommentListUploaderCancelNotification);
    EXPECT_FALSE(page->hasUploadRow());
    EXPECT_EQ(page->comments().size(), 4);
    EXPECT_EQ(page->uploadSession()->rowState(), UploadRowState::None);
}

// The answer to a comment is lost (dropped, 500, never): the page looks among the article's
// comments before its row may be sent again. A stored copy is the comment sent, so the row gives
// way to it; one the server never stored fails the row as before, and its re-upload sends it.
TEST_F(CommentListRepliesTest, ACommentWhoseAnswerIsLostIsLookedForBeforeItsRowIsSentAgain)
{
    using sample::Fault;
    const struct {
        LostAnswer lost;
        QString text;
        bool stored;
    } cases[] = {
        {LostAnswerDropped, QStringLiteral("掉线也只一条"), true},
        {LostAnswerServerError, QStringLiteral("出错也只一条"), true},
        {LostAnswerSilent, QStringLiteral("没回音也只一条"), true},
        {{"dropped before storing", Fault::Kind::DropConnection}, QStringLiteral("没存下的一条"), false},
    };
    const QString path = QStringLiteral("/api/article/comment");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lost.moment);
        const LostAnswerClock clock(c.lost, server, path);
        const qsizetype before = sentTexts().size();
        server.faults().inject(path, Fault::of(c.lost.fault).limitedTo(1));
        send(c.text);
        ASSERT_TRUE(clock.outwait(UncertainSend::kAnswerBound));
        if (!c.stored) {
            ASSERT_TRUE(waitUntil([this] { return page->uploadSession()->rowState() == UploadRowState::Failed; }));
            uitest::settle();
            EXPECT_EQ(toastText(), QStringLiteral("评论失败"));
            tapButton(row(0), JVSDCommentListCell::kJVSDCommentListUploaderReuploadNotification);
        }
        ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }, 5000)) << toastText().toStdString();
        uitest::settle();
        EXPECT_EQ(sentTexts().size(), before + (c.stored ? 1 : 2));
        EXPECT_EQ(shownCopies(c.text), 1);
        EXPECT_EQ(copiesOnServer(c.text), 1);
    }
}

// When the look cannot be made either, the row stays failed and says so; its re-upload looks
// again and sends nothing.
TEST_F(CommentListRepliesTest, AFailedRowWhoseLookFailedLooksAgainOnReupload)
{
    using sample::Fault;
    const QString text = QStringLiteral("确认不了的一条");
    server.faults().inject("/api/article/comment", Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    server.faults().inject("/api/article/comments", Fault::of(Fault::Kind::ServerError));
    send(text);
    ASSERT_TRUE(waitUntil([this] { return page->uploadSession()->rowState() == UploadRowState::Failed; }));
    uitest::settle();
    EXPECT_EQ(toastText(), CommentUploadSession::UncheckedText);
    ASSERT_TRUE(row(0));
    server.faults().clearAll();
    tapButton(row(0), JVSDCommentListCell::kJVSDCommentListUploaderReuploadNotification);
    ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }));
    uitest::settle();
    EXPECT_EQ(sentTexts(), QStringList{text}) << "looked again, not sent again";
    EXPECT_EQ(shownCopies(text), 1);
    EXPECT_EQ(copiesOnServer(text), 1);
}

TEST_F(CommentListRepliesTest, AResultThatLandsWhileThePageIsHiddenIsKept)
{
    send(QStringLiteral("先发出去"));
    ASSERT_TRUE(page->hasUploadRow());
    navigation->pushViewController(new CommentListViewController, false);
    uitest::settle();
    ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }, 3000));
    navigation->popViewController(false);
    uitest::settle();
    EXPECT_EQ(page->comments().size(), 4);
    EXPECT_EQ(page->commentsCount(), 4);
}

TEST_F(CommentListRepliesTest, EmptyTextsShortRecordingsAndBlockedAuthorsSendNothing)
{
    send(QStringLiteral("  \n"));
    EXPECT_EQ(toastText(), QStringLiteral("请输入评论"));
    page->textViewDidStopWithAudioFileURL(page->textView(), QUrl(), QStringLiteral("a.caf"), 0.0f);
    uitest::settle();
    EXPECT_EQ(toastText(), QStringLiteral("录音时间太短，请重新录制"));

    auto blocker = std::make_shared<JurvanAudioComment>(*page->comments().first());
    blocker->blockedByOther = 1;
    page->replyComment(blocker);
    EXPECT_EQ(toastText(), QStringLiteral("你已被对方屏蔽，无法回复"));
    EXPECT_FALSE(page->replyTarget());
    EXPECT_FALSE(page->hasUploadRow());
    EXPECT_TRUE(sentTexts().isEmpty());
}

TEST_F(CommentListRepliesTest, AVoiceAnswerGoesWithItsLengthInTenthsOfASecond)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("recording.caf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("caff-voice");
    file.close();

    page->replyComment(page->comments().first());
    page->textViewDidStartAudioRecord(page->textView());
    page->textViewDidStopWithAudioFileURL(page->textView(), QUrl::fromLocalFile(path), QStringLiteral("recording.caf"),
                                          3.47f);
    ASSERT_TRUE(page->hasUploadRow());
    EXPECT_FALSE(page->textViewShouldStartAudioRecord(page->textView())) << "one upload at a time";
    ASSERT_TRUE(waitUntil([this] { return !page->hasUploadRow(); }, 3000));
    const auto sent = server.requests().to(QStringLiteral("/api/audio/upload"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().param(QStringLiteral("len")), QStringLiteral("34"));
    EXPECT_EQ(sent.first().param(QStringLiteral("commentId")), page->comments().at(1)->commentId);
    EXPECT_EQ(page->commentsCount(), 4);
}
