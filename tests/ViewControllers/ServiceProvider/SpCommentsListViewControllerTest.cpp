/*
 * Runs a provider's comment screen against the sample server: the list and its footers, text and
 * picture comments, and voice clips. The fixture listens for two notifications, the screen's own,
 * whose comments it collects, and the one for article comments, which it only counts. A posting
 * test signs in, opens a provider, drives the comment bar and waits for `announced` to grow; then
 * it reads the server's request log and the table. That wait matters because posting ends only
 * after the server's reply.
 */
#include "ViewControllers/ServiceProvider/SpCommentsTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "sample/ReplyHold.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using spcommentstest::SpCommentsTest;
using Screen = SpCommentsListViewController;
using sample::Fault;

class SpCommentsListViewControllerTest : public SpCommentsTest
{
protected:
    SpCommentsListViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, SpCommentsListViewControllerDidCommentNotification, [this](const pf::Notification &n) {
                // The stored comment comes as the notification's object. One of another type would
                // be added as null and fail the comparisons made later.
                announced.append(std::dynamic_pointer_cast<JurvanAudioComment>(n.object().value<pf::CodingPtr>()));
            });
        pf::NotificationCenter::defaultCenter().addObserver(&observer, kCommentPostedNotification,
                                                            [this](const pf::Notification &) { ++articleAnnouncements; });
    }

    // Scrolls first, since a table may have no cell for a row that is out of sight. Returns null
    // when there is no such cell or it is of another kind.
    CommentWithReplyTableViewCell *cellAt(Screen *screen, int row)
    {
        screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return qobject_cast<CommentWithReplyTableViewCell *>(
            screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }

    // A recorded clip as the recorder leaves it in the caches.
    QUrl recordedClip(const QString &name)
    {
        const QString path = files.filePath(name);
        QFile clip(path);
        EXPECT_TRUE(clip.open(QIODevice::WriteOnly));
        // The iLBC header line followed by 500 filler bytes. The content is never played; the
        // upload test only checks that the header arrives.
        clip.write(QByteArray("#!iLBC30\n") + QByteArray(500, '\x2a'));
        return QUrl::fromLocalFile(path);
    }

    QObject observer;
    QList<std::shared_ptr<JurvanAudioComment>> announced;
    // A provider's comments are no article's: no article page may count them.
    int articleAnnouncements = 0;
    // Holds the clips and is deleted with the fixture, along with any clip still in it.
    QTemporaryDir files;
};

TEST_F(SpCommentsListViewControllerTest, ListsTheProvidersCommentsOldestFirstInTheShopsLookUntilTheServerEndsThem)
{
    Screen *screen = open(QStringLiteral("901"));
    EXPECT_EQ(screen->title(), QStringLiteral("评论"));
    const auto first = server.requests().lastTo("/api/article/cmt");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->param("articleId"), QStringLiteral("901"));
    EXPECT_EQ(first->param("type"), QStringLiteral("0"));
    EXPECT_EQ(first->param("sort"), QStringLiteral("1"));
    // No maxId, because a first page has no earlier comment to continue from.
    EXPECT_FALSE(first->hasParam("maxId"));
    EXPECT_FALSE(first->hasParam("author"));
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 7);

    // `kind` is the class name of the cell, so the table also checks that a voice comment and a
    // written one get different cells.
    struct Case
    {
        int row;
        const char *commentId;
        const char *kind;
        QString place;
        int level;
    };
    const Case cases[] = {
        {0, "7960", "ForumShopAudioCommentCell", QStringLiteral("溪口乡"), 6},
        {1, "7961", "ForumShopImageTextCommentCell", QStringLiteral("南山镇"), 4}, // three pictures
        {2, "7962", "ForumShopImageTextCommentCell", QStringLiteral("城关镇"), 2},
        {6, "7966", "ForumShopImageTextCommentCell", QString(), 0}, // an author the reply does not hold
    };
    for (const Case &c : cases) {
        CommentWithReplyTableViewCell *cell = cellAt(screen, c.row);
        ASSERT_TRUE(cell) << c.row;
        EXPECT_EQ(cell->comment()->commentId, QString::fromLatin1(c.commentId));
        EXPECT_STREQ(cell->metaObject()->className(), c.kind);
        EXPECT_EQ(cell->comment()->commentUserRegionName, c.place) << c.row;
        EXPECT_EQ(cell->comment()->userLevel, c.level) << c.row;
    }
    // Row 3 answers another comment, so it names the author it quotes.
    EXPECT_TRUE(uitest::showsTexts(cellAt(screen, 3), {QStringLiteral("引用“绿萝妈妈”的评论:")}));

    // Goes to the last of the seven rows, where the end of the list is reached.
    cellAt(screen, 6);
    EXPECT_EQ(screen->footer(), Screen::Footer::NoMore);
    EXPECT_EQ(footerText(screen), QStringLiteral("没有更多评论了"));
    EXPECT_FALSE(footerHasTopLine(screen));
    // Counted just before the extra call, so the comparison measures that call alone.
    const qsizetype requests = server.requests().to("/api/article/cmt").size();
    screen->getMoreComment();
    uitest::settle();
    EXPECT_EQ(server.requests().to("/api/article/cmt").size(), requests) << "a first page that is the last asks no more";
}

// A provider without comments says so under a line; a failed first page shows no footer, and a
// first comment turns the empty footer into the end of the list.
TEST_F(SpCommentsListViewControllerTest, AnEmptyListSaysSoUntilTheFirstCommentComes)
{
    // Set before the screen opens, so it is the very first page that fails.
    server.faults().inject("/api/article/cmt", Fault::of(Fault::Kind::ServerError));
    Screen *failed = open(QStringLiteral("901"));
    EXPECT_EQ(toastText(), Screen::LoadFailedText);
    EXPECT_EQ(failed->tableView()->tableFooterView(), nullptr);
    // Cleared before the second screen opens, or its list would fail as well and show no footer.
    server.faults().clearAll();

    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("902"));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(screen->footer(), Screen::Footer::Empty);
    EXPECT_EQ(footerText(screen), QStringLiteral("没有回帖"));
    EXPECT_TRUE(footerHasTopLine(screen));

    screen->commentBar()->textBar()->setText(QStringLiteral("师傅手艺不错"));
    screen->commentBar()->sendButtonTapped();
    // The announcement marks the end of posting. If it does not come, the toast is printed, as it
    // holds the screen's own reason.
    ASSERT_TRUE(waitUntil([&] { return announced.size() == 1; })) << toastText().toStdString();
    cellAt(screen, 0);
    EXPECT_EQ(screen->footer(), Screen::Footer::NoMore);
    EXPECT_EQ(footerText(screen), QStringLiteral("没有更多评论了"));
}

// Pictures without text go out as a type-2 comment on the provider; a second tap while it is on
// its way sends nothing.
TEST_F(SpCommentsListViewControllerTest, ATextOrPictureCommentGoesOutOnceAsTypeTwoAndClearsTheDraft)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("901"));
    ForumCommentBar *bar = screen->commentBar();
    // Spaces alone count as no comment, and the user is asked to write one.
    bar->textBar()->setText(QStringLiteral("  "));
    bar->sendButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("请输入评论"));

    QImage photo(120, 90, QImage::Format_RGB32);
    photo.fill(QColor(90, 160, 210));
    auto picture = JurvanDraftImage::withOriginImage(photo);
    // The picture already has its stored id, and that id is what the `images` value must hold
    // below.
    picture->imageId = QStringLiteral("spup.640.480.0.1");
    bar->imagePickerViewControllerDidSelectWithImages(nullptr, {picture});
    // The second comment in the list is "7961", which must come back as the commentId of the
    // request.
    screen->replyToComment(screen->comments().comments().at(1));
    {
        // Holds the server's reply back, so the first post is surely still under way when the
        // second tap comes. Without it the reply could arrive first and the tap would find nothing
        // to refuse.
        sample::ReplyHold posting(server, QStringLiteral("/api/article/comment"));
        bar->sendButtonTapped();
        EXPECT_EQ(toastText(), QStringLiteral("正在上传评论..."));
        ASSERT_TRUE(waitUntil([&] { return server.requests().to("/api/article/comment").size() == 1; }));
        bar->sendButtonTapped();
        EXPECT_EQ(toastText(), CommentUploadSession::BusyText);
        // Only now can the post finish; waiting for the announcement any earlier would run into
        // the timeout.
        posting.release();
        ASSERT_TRUE(waitUntil([&] { return announced.size() == 1; })) << toastText().toStdString();
    }
    // Counted again after the post is done, so a second tap that was merely delayed would show
    // here.
    EXPECT_EQ(server.requests().to("/api/article/comment").size(), 1);
    const auto sent = server.requests().lastTo("/api/article/comment");
    EXPECT_EQ(sent->param("articleId"), QStringLiteral("901"));
    EXPECT_EQ(sent->param("type"), QStringLiteral("2"));
    EXPECT_EQ(sent->param("commentId"), QStringLiteral("7961"));
    EXPECT_EQ(sent->param("images"), QStringLiteral("spup.640.480.0.1"));
    EXPECT_EQ(sent->param("share"), QStringLiteral("0"));
    EXPECT_EQ(toastText(), QStringLiteral("评论上传成功"));
    // Seven comments from the server and the new one, which is the same object that was announced.
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 8);
    EXPECT_EQ(screen->comments().comments().last(), announced.first());
    // The draft is cleared completely: no picture count, no reply target, and the hint for a plain
    // comment is back.
    EXPECT_TRUE(bar->imageCountBadge()->isHidden());
    EXPECT_FALSE(bar->state().replyTarget());
    EXPECT_EQ(bar->textBar()->placeHolderLable()->text(), QStringLiteral("发表评论…"));
    EXPECT_EQ(articleAnnouncements, 0);
}

// The clip travels as the multipart part "data" in iLBC. A plain clip names no comment ("0"), a
// reply its target's id; the length is in tenths, cut; the clip is kept under the stored
// comment's id, so it plays from the device, and the row shows the user's own place. A clip
// that does not reach the server says so and keeps the reply target.
TEST_F(SpCommentsListViewControllerTest, AVoiceCommentGoesOutAsTypeOneInTenthsAndPlaysFromTheKeptClip)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("901"));
    ForumCommentBar *bar = screen->commentBar();
    const QUrl plain = recordedClip(QStringLiteral("plain.caf"));
    // 3.47 seconds are 34.7 tenths, and the fraction is cut, so `len` is 34 and not 35.
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, plain, QStringLiteral("plain.caf"), 3.47f);
    ASSERT_TRUE(waitUntil([&] { return announced.size() == 1; })) << toastText().toStdString();
    auto sent = server.requests().lastTo("/api/audio/upload");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param("type"), QStringLiteral("1"));
    EXPECT_EQ(sent->param("len"), QStringLiteral("34"));
    EXPECT_EQ(sent->param("articleId"), QStringLiteral("901"));
    EXPECT_EQ(sent->param("commentId"), QStringLiteral("0"));
    const auto clip = sent->part(QStringLiteral("data"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->fileName, QStringLiteral("plain.caf"));
    EXPECT_EQ(clip->contentType, QStringLiteral("audio/ilbc"));
    EXPECT_TRUE(clip->data.startsWith("#!iLBC30\n"));
    EXPECT_EQ(toastText(), QStringLiteral("评论成功"));
    const auto stored = announced.first();
    EXPECT_TRUE(stored->isAudio);
    EXPECT_EQ(stored->commentUserRegionName, QStringLiteral("城关镇")) << "the user's own place";
    EXPECT_EQ(screen->comments().comments().last(), stored);
    const QString kept = JurvanSDLibraryAudio::audioFileURLForID(stored->commentId).toLocalFile();
    // Waited for, since the clip may reach its final place slightly after the announcement. The
    // original must then be gone: it is moved, not copied.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(kept); }));
    EXPECT_FALSE(QFile::exists(plain.toLocalFile()));

    // The fourth comment in the list is "7963", the id expected once the reply gets through.
    const auto answered = screen->comments().comments().at(3);
    screen->replyToComment(answered);
    server.faults().inject("/api/audio/upload", Fault::of(Fault::Kind::ServerError));
    const QUrl reply = recordedClip(QStringLiteral("reply.caf"));
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, reply, QStringLiteral("reply.caf"), 2.0f);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("上传评论失败，请重试"); }))
        << toastText().toStdString();
    EXPECT_EQ(bar->state().replyTarget(), answered) << "a failed clip keeps the reply target";
    server.faults().clearAll();
    // The same file is sent again, so a failed upload must leave the clip in place. No new reply
    // target is chosen either: the kept one supplies the commentId.
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, reply, QStringLiteral("reply.caf"), 2.0f);
    ASSERT_TRUE(waitUntil([&] { return announced.size() == 2; }));
    sent = server.requests().lastTo("/api/audio/upload");
    EXPECT_EQ(sent->param("commentId"), QStringLiteral("7963"));
    EXPECT_EQ(sent->param("len"), QStringLiteral("20"));
    // Success clears the target that the failure had kept.
    EXPECT_FALSE(bar->state().replyTarget());
    // The seven listed comments and two clips; the failed attempt added no row.
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 9);
    EXPECT_EQ(articleAnnouncements, 0);
}

} // namespace
