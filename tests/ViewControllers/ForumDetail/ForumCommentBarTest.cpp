/*
 * Drives the real comment bar on a shown page against a local sample server, and checks both what
 * the user sees and what reaches the server. The fixture is also the bar's delegate, so each
 * accepted comment lands in posted. Sends are answered later, so tests wait for a toast or for
 * posted to grow before they look at the request log and the draft. Results of the picker and
 * camera are handed straight to the bar's callbacks, and injected server faults provide failed and
 * lost answers. A derived fixture replaces the microphone with a speech file for the test that
 * holds the record button.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/FileAudioInput.h"
#include "Platform/Audio/RecordPermission.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/ForumDetail/FeedForumAlbumViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/FacadeBase/UncertainSend.h"
#include "support/AudioSamples.h"
#include "support/LostAnswer.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <optional>

namespace {

using articletest::ArticleScreenTest;
using Panel = ForumCommentBarState::Panel;
using sample::Fault;

// A plain 120 × 90 picture. The hue must stay within 0 to 359, the range QColor::fromHsv takes;
// the largest used here is 330.
QImage shot(int hue)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 150, 210));
    return image;
}

// A picture already on the server: sending it uploads nothing.
pf::CodingPtr uploadedPicture(const QString &imageId, int hue)
{
    auto picture = JurvanDraftImage::withOriginImage(shot(hue));
    picture->imageId = imageId;
    return picture;
}

// Sets just what a reply needs: the id, which goes out as commentId, and the name, which the
// placeholder shows. The blocked flag is left alone, so the bar takes the reply.
std::shared_ptr<JurvanAudioComment> commentFloor(const QString &commentId, const QString &userName)
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = commentId;
    comment->commentUserName = userName;
    return comment;
}

// The bar on a plain page over board post 3301, a signed-in reader.
class ForumCommentBarTest : public ArticleScreenTest, public ForumCommentBarDelegate
{
protected:
    // The order counts: the reader is signed in before anything is shown, and the page is on
    // screen and settled before the bar is built on it.
    ForumCommentBarTest()
    {
        signIn(QStringLiteral("aming"));
        page = new JVBaseViewController;
        page->view()->setBackgroundColor(skinColor(SkinPalette::l));
        showRoot(new JurvanNavigationController(page));
        uitest::settle();
        bar = makeBar(QStringLiteral("3301"));
    }
    // Gives up the keyboard while the window and page still exist. The simulated keyboard is one
    // shared object, so one left up could reach into the next test. The bar may already be gone,
    // hence the null check.
    ~ForumCommentBarTest() override
    {
        if (bar && bar->textBar()->isFirstResponder())
            bar->textBar()->resignFirstResponder();
        uitest::settle();
    }

    // Every bar made here reports to this fixture, so two can be on the page at once and the
    // delegate's first argument tells them apart.
    ForumCommentBar *makeBar(const QString &articleId)
    {
        auto *made = new ForumCommentBar(page, articleId);
        made->setDelegate(this);
        uitest::settle();
        return made;
    }

    // Nothing else fills posted, so its size is the number of comments the bars have announced as
    // accepted, in order of arrival.
    void forumCommentBarDidPostComment(ForumCommentBar *from, const std::shared_ptr<JurvanAudioComment> &comment) override
    {
        posted.append({from, comment});
    }

    // This and the next two are in the page view's own coordinates, so they compare directly: a
    // bar on a panel has barBottom() == pageBottom() - 216.
    qreal pageBottom() const { return page->view()->bounds().height(); }
    qreal barBottom() const { return bar->barFrameInPage().bottom(); }
    qreal keyboardTopInPage() const
    {
        return page->view()->convertPointFrom(pf::SimulatedKeyboard::shared().frame().topLeft(), nullptr).y();
    }
    // A null view stands for the window. uitest::Finger works on the window, so points in the page
    // pass through here before a tap.
    QPointF windowPoint(const QPointF &inPage) const
    {
        return page->view()->convertPointTo(inPage, nullptr);
    }
    // Replaces the text in the bar and calls the send handler directly instead of tapping the
    // button. The answer comes later, so callers that expect one must wait for it.
    void send(ForumCommentBar *from, const QString &text)
    {
        from->textBar()->setText(text);
        from->sendButtonTapped();
    }
    // Runs on over the whole test and includes refused requests, so tests with several sends
    // compare with a count taken beforehand.
    int countTo(const QString &path) { return int(server.requests().to(path).size()); }
    // Empty when no request reached the path, so comparing with a real value also fails if nothing
    // was sent.
    QString lastParam(const QString &path, const QString &name)
    {
        const auto request = server.requests().lastTo(path);
        return request ? request->param(name) : QString();
    }
    // The floors of the post with this text, as the server lists them.
    int copiesOn(const QString &articleId, const QString &text)
    {
        // Empty until the reply arrives, which is what the wait below watches. The final -1 tells
        // a reply that never came from a post that holds no such floor.
        std::optional<int> copies;
        JurvanSDLibraryEntityComments::getForumArticleCommentsWithArticleId(
            articleId, QString(), QString(), QString(), QStringLiteral("0"),
            [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                // A reply without an items array counts as 0, since toArray() then gives an empty
                // array.
                int count = 0;
                for (const QJsonValue &floor : reply[QStringLiteral("items")].toArray())
                    count += floor[QStringLiteral("text")].toString() == text;
                copies = count;
            });
        EXPECT_TRUE(waitUntil([&] { return copies.has_value(); }));
        return copies.value_or(-1);
    }
    // Either the page or its navigation controller may be the presenter, so both are asked.
    // qobject_cast gives null for no controller as well as for one of another class, so a null
    // result means that no album is up.
    FeedForumAlbumViewController *shownAlbum() const
    {
        for (pf::ViewController *presenter : {static_cast<pf::ViewController *>(page.data()),
                                              static_cast<pf::ViewController *>(page->navigationController())}) {
            if (auto *album = qobject_cast<FeedForumAlbumViewController *>(presenter->presentedViewController()))
                return album;
        }
        return nullptr;
    }

    // Being a member, it exists before the constructor body shows the page and until after the
    // destructor body has settled.
    uitest::ImmediateAnimations immediate;
    // QPointers, so both turn null when their objects are deleted elsewhere; the fixture itself
    // deletes neither.
    QPointer<JVBaseViewController> page;
    QPointer<ForumCommentBar> bar;
    QList<std::pair<ForumCommentBar *, std::shared_ptr<JurvanAudioComment>>> posted;
};

// One bar goes through keyboard, picture panel, emoticons, voice and keyboard again. Each block
// starts from the state the one before left, so they can't be reordered.
TEST_F(ForumCommentBarTest, PanelsAndTheKeyboardCarryTheBar)
{
    EXPECT_EQ(barBottom(), pageBottom());
    EXPECT_EQ(bar->toggleButton()->tag(), ForumCommentBar::kTextModeTag);
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("回帖"), QStringLiteral("输入评论…")}));

    bar->commentOnPost();
    uitest::settle();
    // The keyboard's height is not assumed: the bar must sit exactly on its top edge. The check
    // against pageBottom() afterwards makes sure that the two did not simply meet at the bottom of
    // the page.
    ASSERT_TRUE(waitUntil([] { return pf::SimulatedKeyboard::shared().isVisible(); }));
    ASSERT_TRUE(waitUntil([&] { return barBottom() == keyboardTopInPage(); }));
    EXPECT_LT(barBottom(), pageBottom());

    // The field loses focus here, yet the bar must stay raised: the keyboard leaving to make room
    // for a panel is not a dismissal.
    bar->albumButtonTapped();
    uitest::settle();
    EXPECT_EQ(bar->state().panel(), Panel::Pictures);
    EXPECT_FALSE(bar->textBar()->isFirstResponder());
    ASSERT_TRUE(waitUntil([&] { return barBottom() == pageBottom() - 216; }));
    EXPECT_TRUE(uitest::showsTexts(page->view(), ForumCommentBar::TileTitles));

    bar->albumButtonTapped();
    uitest::settle();
    EXPECT_EQ(barBottom(), pageBottom() - 216) << "a second tap changes nothing";

    // Tile 0 is the emoticon tile. The selector takes the place of the tile sheet at the same lift
    // of 216, so the bar doesn't move.
    bar->iconTileTapped(0);
    uitest::settle();
    EXPECT_FALSE(bar->emoticonSelector()->isHidden());
    EXPECT_TRUE(bar->iconActionSheet()->isHidden());
    EXPECT_EQ(barBottom(), pageBottom() - 216);

    // Voice mode lowers whichever panel is up, here the emoticons, and puts the record view in
    // place of typing and sending.
    bar->toggleButtonTapped();
    uitest::settle();
    EXPECT_EQ(bar->toggleButton()->tag(), ForumCommentBar::kVoiceModeTag);
    EXPECT_EQ(bar->toggleButton()->frame().width(), 25) << "the album button is out of reach";
    EXPECT_FALSE(bar->audioRecordView()->isHidden());
    EXPECT_TRUE(bar->sendButton()->isHidden());
    EXPECT_EQ(barBottom(), pageBottom());

    // Going back to text focuses the field by itself, with no tap on it.
    bar->toggleButtonTapped();
    uitest::settle();
    EXPECT_EQ(bar->toggleButton()->tag(), ForumCommentBar::kTextModeTag);
    EXPECT_TRUE(bar->audioRecordView()->isHidden());
    EXPECT_TRUE(bar->textBar()->isFirstResponder());
}

TEST_F(ForumCommentBarTest, ATapOnThePanelKeepsItAndATapElsewhereLowersIt)
{
    const auto floor = commentFloor(QStringLiteral("61007"), QStringLiteral("小鱼爱吃面"));
    // The reply raises the keyboard and the album button then swaps it for the panel. The floor
    // must survive that swap, which the placeholder shows.
    bar->replyToComment(floor);
    bar->albumButtonTapped();
    uitest::settle();
    ASSERT_TRUE(waitUntil([&] { return barBottom() == pageBottom() - 216; }));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("回复 @小鱼爱吃面:")}));

    uitest::Finger finger(window());
    // 30 above the page's bottom is inside the panel's 216. The next tap, at (160, 120), is high
    // on the page, clear of both panel and bar.
    finger.tap(windowPoint(QPointF(300, pageBottom() - 30)));
    uitest::settle();
    EXPECT_EQ(bar->state().panel(), Panel::Pictures);

    finger.tap(windowPoint(QPointF(160, 120)));
    uitest::settle();
    EXPECT_EQ(bar->state().panel(), Panel::None);
    EXPECT_EQ(barBottom(), pageBottom());
    EXPECT_FALSE(bar->state().replyTarget()) << "nothing typed: the floor is forgotten";
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("输入评论…")}));

    // The same reply again, now with text in the field: lowering the keyboard must keep the floor,
    // or the unfinished words would later go out as a comment on the post itself.
    bar->replyToComment(floor);
    bar->textBar()->setText(QStringLiteral("还没写完"));
    bar->dismissKeyboard();
    EXPECT_EQ(bar->state().replyTarget(), floor);
}

// Heights are compared with each other rather than with fixed numbers, so the test doesn't depend
// on the font's line height. The bottom edge is checked after each change too, because a bar that
// grew downward would pass the height checks and yet slide behind the keyboard.
TEST_F(ForumCommentBarTest, TwoLinesGrowTheBarUpwardAndAThirdDoesNot)
{
    bar->commentOnPost();
    ASSERT_TRUE(waitUntil([&] { return barBottom() == keyboardTopInPage(); }));
    const qreal oneLine = bar->barFrameInPage().height();
    bar->textBar()->setText(QStringLiteral("第一行\n第二行"));
    uitest::settle();
    const qreal twoLines = bar->barFrameInPage().height();
    EXPECT_GT(twoLines, oneLine);
    EXPECT_EQ(barBottom(), keyboardTopInPage());
    bar->textBar()->setText(QStringLiteral("第一行\n第二行\n第三行"));
    uitest::settle();
    EXPECT_EQ(bar->barFrameInPage().height(), twoLines);
    EXPECT_EQ(barBottom(), keyboardTopInPage());
}

// The floors scrolling under the bar must not show through it.
TEST_F(ForumCommentBarTest, TheBarIsOpaque)
{
    // A strong colour behind the bar: even a slightly transparent background would mix with the
    // red and miss the exact skin colour.
    page->view()->setBackgroundColor(Qt::red);
    uitest::settle();
    // At scale 1 a position in the window is also the pixel's position in the picture.
    const QImage drawn = pf::ViewRenderer::render(&window(), 1);
    const QRectF barInWindow = page->view()->convertRectTo(bar->barFrameInPage(), nullptr);
    // Left of the toggle, on the bar's own background.
    const QPoint spot = (barInWindow.topLeft() + QPointF(3, barInWindow.height() / 2)).toPoint();
    EXPECT_EQ(drawn.pixelColor(spot), skinColor(SkinPalette::m));
}

TEST_F(ForumCommentBarTest, AnAcceptedReplyWithPicturesClearsTheDraft)
{
    bar->replyToComment(commentFloor(QStringLiteral("61007"), QStringLiteral("小鱼爱吃面")));
    // Both pictures have their ids already, so none is uploaded. The ids go out in the order
    // picked, joined by semicolons: i.120.90;i.64.48.
    bar->imagePickerViewControllerDidSelectWithImages(
        nullptr, {uploadedPicture(QStringLiteral("i.120.90"), 20), uploadedPicture(QStringLiteral("i.64.48"), 200)});
    // The uploading toast is checked straight after the send, without a wait, because the sent
    // toast takes its place once the answer is in.
    send(bar, QStringLiteral("楼主的照片真好"));
    EXPECT_EQ(toastText(), ForumCommentBar::UploadingText);

    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; }));
    EXPECT_EQ(posted.first().first, bar.data());
    EXPECT_EQ(posted.first().second->commentText, QStringLiteral("楼主的照片真好"));
    const QString path = QStringLiteral("/api/article/comment");
    EXPECT_EQ(lastParam(path, QStringLiteral("commentId")), QStringLiteral("61007"));
    EXPECT_EQ(lastParam(path, QStringLiteral("images")), QStringLiteral("i.120.90;i.64.48"));
    EXPECT_EQ(lastParam(path, QStringLiteral("text")), QStringLiteral("楼主的照片真好"));

    EXPECT_EQ(toastText(), ForumCommentBar::SentText);
    // Text, pictures, floor, badge and panel must all be reset together; a part left behind would
    // go out with the next comment.
    EXPECT_TRUE(bar->textBar()->text().isEmpty());
    EXPECT_TRUE(bar->state().pictures().isEmpty());
    EXPECT_FALSE(bar->state().replyTarget());
    EXPECT_TRUE(bar->imageCountBadge()->isHidden());
    EXPECT_EQ(bar->state().panel(), Panel::None);
}

// Each case must send exactly one request, announce nothing to the delegate and leave text,
// pictures, floor and badge as they were, so that the user can simply try again.
TEST_F(ForumCommentBarTest, ARefusedOrFailedCommentKeepsTheDraft)
{
    struct Case
    {
        const char *name;
        QString articleId;
        std::optional<Fault> fault;
        QString toast;
    };
    // The first two are refused by the server itself because of the post; the last two use a good
    // post and an injected fault. The four toasts must differ: the wait below compares texts, so a
    // toast left over from the case before would end it too early.
    const Case cases[] = {
        {"locked post", "3302", std::nullopt, "该帖已锁定，不能评论"},
        {"unknown post", "999999", std::nullopt, "文章不存在"},
        {"accepted without a comment", "3301", Fault::sized(Fault::Kind::HugeBody, 64), "评论失败请重试"},
        {"server error", "3301", Fault::of(Fault::Kind::ServerError), "评论上传失败请重试"},
    };
    const auto floor = commentFloor(QStringLiteral("61007"), QStringLiteral("小鱼爱吃面"));
    const pf::CodingPtr picture = uploadedPicture(QStringLiteral("i.120.90"), 40);
    for (const Case &c : cases) {
        // A fault without a limit stays in force until cleared, so the previous case's must go
        // before this one starts.
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/article/comment"), *c.fault);
        // A bar gets its post when it is made, so each case needs a bar of its own.
        ForumCommentBar *sender = makeBar(c.articleId);
        sender->replyToComment(floor);
        sender->imagePickerViewControllerDidSelectWithImages(nullptr, {picture});
        const int before = countTo(QStringLiteral("/api/article/comment"));
        send(sender, QStringLiteral("留个言"));
        ASSERT_TRUE(waitUntil([&] { return toastText() == c.toast; })) << c.name << ": " << toastText().toStdString();

        EXPECT_EQ(countTo(QStringLiteral("/api/article/comment")), before + 1) << c.name;
        EXPECT_TRUE(posted.isEmpty()) << c.name;
        EXPECT_EQ(sender->textBar()->text(), QStringLiteral("留个言")) << c.name;
        EXPECT_EQ(sender->state().pictures(), QList<pf::CodingPtr>{picture}) << c.name;
        EXPECT_EQ(sender->state().replyTarget(), floor) << c.name;
        EXPECT_FALSE(sender->imageCountBadge()->isHidden()) << c.name;
        delete sender;
    }

    server.faults().clearAll();
    bar->imagePickerViewControllerDidSelectWithImages(nullptr, {picture});
    // limitedTo(1) fails just the first send. The bar must not stay stuck as if still sending, or
    // the second send would never reach the server.
    server.faults().inject(QStringLiteral("/api/article/comment"), Fault::of(Fault::Kind::ServerError).limitedTo(1));
    send(bar, QStringLiteral("再试一次"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == CommentUploadSession::PictureCommentFailedText; }));
    send(bar, QStringLiteral("再试一次"));
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; })) << "a send after a failure starts anew";
}

// The answer to a floor is lost (dropped, 500, never): the bar looks among the post's floors
// before anything else. The floor found is the one sent, so the draft goes; one the server never
// stored leaves the draft, and the next send sends it. The post holds it once either way.
TEST_F(ForumCommentBarTest, AFloorWhoseAnswerIsLostIsLookedForBeforeItIsSentAgain)
{
    // stored tells whether the server keeps the floor although its answer is lost, and so picks
    // the branch in the loop. The texts differ, so copiesOn counts the floors of one case only.
    const struct {
        LostAnswer lost;
        QString text;
        bool stored;
    } cases[] = {
        {LostAnswerDropped, QStringLiteral("掉线也只一楼"), true},
        {LostAnswerServerError, QStringLiteral("出错也只一楼"), true},
        {LostAnswerSilent, QStringLiteral("没回音也只一楼"), true},
        {{"dropped before storing", Fault::Kind::DropConnection}, QStringLiteral("没存下的一楼"), false},
    };
    const QString path = QStringLiteral("/api/article/comment");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lost.moment);
        const LostAnswerClock clock(c.lost, server, path);
        // posted and the request log run on over all four cases, so both are measured as growth
        // from here.
        const qsizetype announced = posted.size();
        const int before = countTo(path);
        // Limited to one request, so that the second send of the case that was not stored gets
        // through.
        server.faults().inject(path, Fault::of(c.lost.fault).limitedTo(1));
        send(bar, c.text);
        // The silent case never gets an answer, so the bar gives up only at
        // UncertainSend::kAnswerBound. The test has to get past that bound before it can expect
        // the look.
        ASSERT_TRUE(clock.outwait(UncertainSend::kAnswerBound));
        // When the floor was stored, the look finds it and announces it without a second send. The
        // extra tap then meets an empty bar and must add no request.
        if (c.stored) {
            ASSERT_TRUE(waitUntil([&] { return posted.size() == announced + 1; })) << toastText().toStdString();
            bar->sendButtonTapped(); // the user's next tap finds the bar empty
        } else {
            ASSERT_TRUE(waitUntil([&] { return toastText() == CommentUploadSession::PictureCommentFailedText; }));
            EXPECT_EQ(bar->textBar()->text(), c.text) << "the draft stays";
            bar->sendButtonTapped(); // the user's next tap sends it
            ASSERT_TRUE(waitUntil([&] { return posted.size() == announced + 1; })) << toastText().toStdString();
        }
        uitest::settle();
        EXPECT_EQ(posted.last().second->commentText, c.text);
        EXPECT_TRUE(bar->textBar()->text().isEmpty());
        // Requests and floors are counted apart. A stored floor takes 1 request and one that was
        // not stored takes 2, but the post holds 1 copy in both cases.
        EXPECT_EQ(countTo(path), before + (c.stored ? 1 : 2));
        EXPECT_EQ(copiesOn(QStringLiteral("3301"), c.text), 1);
    }
}

// A floor whose answer and look are both lost keeps the draft; the next send looks again
// instead of sending it anew.
TEST_F(ForumCommentBarTest, AFloorWhoseLookFailedIsLookedForAgainByTheNextSend)
{
    const QString path = QStringLiteral("/api/article/comment");
    server.faults().inject(path, Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    // With the floor list failing as well, the bar can't learn whether its comment was stored.
    // This fault has no limit, so it lasts until clearAll() below.
    server.faults().inject(QStringLiteral("/api/article/cmt"), Fault::of(Fault::Kind::ServerError));
    send(bar, QStringLiteral("确认不了"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == CommentUploadSession::UncheckedText; }));
    EXPECT_EQ(bar->textBar()->text(), QStringLiteral("确认不了")) << "the draft stays until it is known sent";
    server.faults().clearAll();
    // Taken after the first send, so an unchanged count at the end proves that the second tap only
    // looked.
    const int sends = countTo(path);
    bar->sendButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; })) << toastText().toStdString();
    EXPECT_EQ(posted.last().second->commentText, QStringLiteral("确认不了"));
    EXPECT_TRUE(bar->textBar()->text().isEmpty());
    EXPECT_EQ(countTo(path), sends) << "looked again, not sent again";
    EXPECT_EQ(copiesOn(QStringLiteral("3301"), QStringLiteral("确认不了")), 1);
}

// Both bars share the page, the delegate and the server. If the idle one took the answer for its
// own, it would clear its draft as after a send, which the last check would catch.
TEST_F(ForumCommentBarTest, OnlyTheBarThatSentHearsOfItsComment)
{
    ForumCommentBar *other = makeBar(QStringLiteral("3303"));
    bar->textBar()->setText(QStringLiteral("我的草稿"));
    send(other, QStringLiteral("另一页的评论"));
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; }));
    EXPECT_EQ(posted.first().first, other);
    EXPECT_EQ(bar->textBar()->text(), QStringLiteral("我的草稿"));
}

TEST_F(ForumCommentBarTest, NothingToSendOrNoCameraIsSaidSo)
{
    // Blank text without a picture is stopped in the bar itself: the toast is there at once and no
    // request goes out.
    send(bar, QStringLiteral("  \n"));
    EXPECT_EQ(toastText(), ForumCommentBar::EmptyText);
    EXPECT_EQ(countTo(QStringLiteral("/api/article/comment")), 0);

    // With a picture the blank text is accepted, and it goes out untrimmed: both spaces reach the
    // server.
    bar->imagePickerViewControllerDidSelectWithImages(nullptr, {uploadedPicture(QStringLiteral("i.1.1"), 90)});
    send(bar, QStringLiteral("  "));
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; })) << "blank text goes out with a picture";
    EXPECT_EQ(lastParam(QStringLiteral("/api/article/comment"), QStringLiteral("text")), QStringLiteral("  "));

    // The toast can be expected only where there is no camera, so that is asserted first. Tile 1
    // is the camera tile.
    ASSERT_FALSE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerController::SourceType::Camera));
    bar->iconTileTapped(1);
    EXPECT_EQ(toastText(), ForumCommentBar::NoCameraText);
}

TEST_F(ForumCommentBarTest, VoiceCommentsSendTenthsOfASecondAndTheFloorAnswered)
{
    // An accepted clip moves to the new comment's file, so each send has a recording of its own.
    QTemporaryDir files;
    // Writes a small clip under the given name. The length sent to the server comes from the
    // number passed to the bar's callback, not from these bytes.
    const auto record = [&files](const QString &name) {
        const QString path = files.filePath(name);
        QFile clip(path);
        EXPECT_TRUE(clip.open(QIODevice::WriteOnly));
        clip.write(QByteArray("#!iLBC30\n") + QByteArray(500, '\x2a'));
        return path;
    };
    const QString path = record(QStringLiteral("clip.caf"));

    // A length of 0 is refused before any upload, and the clip stays where it is, so the same path
    // serves for the next call.
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, QUrl::fromLocalFile(path), QStringLiteral("clip.caf"), 0);
    EXPECT_EQ(toastText(), ForumCommentBar::TooShortText);
    EXPECT_EQ(countTo(QStringLiteral("/api/audio/upload")), 0);

    bar->textBar()->setText(QStringLiteral("先留着"));
    bar->replyToComment(commentFloor(QStringLiteral("61007"), QStringLiteral("小鱼爱吃面")));
    // The length is given in seconds and sent in whole tenths: 12.34 s is 123.4 tenths and goes
    // out as 123.
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, QUrl::fromLocalFile(path), QStringLiteral("clip.caf"), 12.34f);
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; })) << toastText().toStdString();
    const QString upload = QStringLiteral("/api/audio/upload");
    EXPECT_EQ(lastParam(upload, QStringLiteral("len")), QStringLiteral("123"));
    EXPECT_EQ(lastParam(upload, QStringLiteral("commentId")), QStringLiteral("61007"));
    EXPECT_EQ(lastParam(upload, QStringLiteral("articleId")), QStringLiteral("3301"));
    EXPECT_FALSE(bar->state().replyTarget());
    EXPECT_EQ(bar->textBar()->text(), QStringLiteral("先留着")) << "a voice comment leaves the text";

    // The first clip used up the reply, so this one is a comment on the post itself and carries
    // commentId 0.
    const QString second = record(QStringLiteral("clip2.caf"));
    bar->audioRecordViewDidStopWithAudioFileURL(nullptr, QUrl::fromLocalFile(second), QStringLiteral("clip2.caf"), 3.0f);
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 2; })) << toastText().toStdString();
    EXPECT_EQ(lastParam(upload, QStringLiteral("commentId")), QStringLiteral("0"));
}

TEST_F(ForumCommentBarTest, CameraPhotosJoinPastTheAlbumLimitAndAreSavedAsPhotos)
{
    QTemporaryDir photos;
    pf::PhotoLibrary::setFolder(photos.path());
    // The photo folder is shared by the whole process, so it is reset even when an ASSERT leaves
    // the test early. Declared after photos, this object is destroyed first, so the default is
    // back before the temporary folder is removed.
    const struct DefaultFolderAfterwards
    {
        ~DefaultFolderAfterwards() { pf::PhotoLibrary::setFolder(QString()); }
    } restore;
    QList<pf::CodingPtr> album;
    for (int i = 0; i < ForumCommentBarState::kAlbumLimit; ++i)
        album.append(uploadedPicture(QStringLiteral("i.%1.1").arg(i), i * 30));
    bar->imagePickerViewControllerDidSelectWithImages(nullptr, album);
    // The two photos become the tenth and eleventh pictures. The null image adds nothing and
    // raises the toast instead.
    bar->imagePickerControllerDidFinishPicking(nullptr, shot(300));
    bar->imagePickerControllerDidFinishPicking(nullptr, shot(330));
    bar->imagePickerControllerDidFinishPicking(nullptr, QImage());

    EXPECT_EQ(toastText(), QStringLiteral("对不起，现在仅支持选取图片"));
    ASSERT_EQ(bar->state().pictures().size(), 11);
    EXPECT_TRUE(uitest::showsTexts(bar->imageCountBadge(), {QStringLiteral("11")}));
    // Indices 9 and 10 are the camera's photos, behind the nine from the album. A photo joins the
    // draft at once but gets its file URL only when it has been saved, hence the wait.
    for (int i = 9; i < 11; ++i) {
        const auto photo = std::dynamic_pointer_cast<JurvanDraftImage>(bar->state().pictures().at(i));
        ASSERT_TRUE(photo);
        ASSERT_TRUE(waitUntil([&] { return photo->assetURL().isLocalFile(); })) << i;
        EXPECT_TRUE(pf::PhotoLibrary::photos().contains(photo->assetURL().toLocalFile())) << i;
    }
}

// The microphone is a file of speech; holding the button records it.
class ForumCommentBarRecordingTest : public ForumCommentBarTest
{
protected:
    // The factory holds the samples by value, so they outlive this constructor, and it makes a new
    // input each time it is called.
    ForumCommentBarRecordingTest()
    {
        pf::AudioSession &session = pf::AudioSession::sharedInstance();
        session.setRecordPermission(std::make_unique<pf::FixedRecordPermission>(true, pf::RecordPermission::Granted, true));
        const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
        session.setInputFactory([speech] { return std::make_unique<pf::FileAudioInput>(speech); });
    }
    // The audio session is shared by the whole process, so both replacements are taken out again;
    // otherwise later tests would go on recording from the file.
    ~ForumCommentBarRecordingTest() override
    {
        pf::AudioSession &session = pf::AudioSession::sharedInstance();
        session.setInputFactory({});
        session.setRecordPermission(nullptr);
    }

    // Lets the test set the length of the hold through advance() instead of sleeping.
    ManualTime time;
};

TEST_F(ForumCommentBarRecordingTest, AHeldRecordingGoesOutAsAVoiceFloor)
{
    bar->toggleButtonTapped();
    uitest::settle();
    // The middle of the record view, turned into window coordinates for the finger.
    const QPointF button = bar->audioRecordView()->convertPointTo(bar->audioRecordView()->bounds().center(), nullptr);
    uitest::Finger finger(window());
    finger.down(button);
    // A hold of 2500 ms should give a len of 25 tenths. The check below accepts up to 28, which
    // leaves room for a recording that ends slightly after the release.
    time.advance(2500);
    finger.up();
    time.advance(400);

    ASSERT_TRUE(waitUntil([&] { return posted.size() == 1; })) << toastText().toStdString();
    const auto request = server.requests().lastTo(QStringLiteral("/api/audio/upload"));
    ASSERT_TRUE(request);
    const int tenths = request->param(QStringLiteral("len")).toInt();
    EXPECT_GE(tenths, 25);
    EXPECT_LE(tenths, 28);
    EXPECT_EQ(request->param(QStringLiteral("commentId")), QStringLiteral("0"));
    // The clip comes from a real recording here, so the upload must also carry its bytes and not
    // just its length.
    const auto clip = request->part(QStringLiteral("data"));
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->data.isEmpty());
    EXPECT_EQ(toastText(), ForumCommentBar::SentText);
}

TEST_F(ForumCommentBarTest, TheAlbumTakesOutThePictureItDeletes)
{
    const pf::CodingPtr first = uploadedPicture(QStringLiteral("i.1.1"), 10);
    const pf::CodingPtr second = uploadedPicture(QStringLiteral("i.2.2"), 120);
    bar->imagePickerViewControllerDidSelectWithImages(nullptr, {first, second});
    bar->albumButtonTapped();
    uitest::settle();
    // The strip is 10 wide plus 95 for each thumbnail: two pictures give 200.
    EXPECT_EQ(bar->imageScrollView()->contentSize().width(), 10 + 95 * 2);
    EXPECT_TRUE(uitest::showsTexts(bar->imageCountBadge(), {QStringLiteral("2")}));

    // Index 1 opens the album on the second picture, so the delete must take out second and leave
    // first, in the bar's state as well as in its badge.
    bar->thumbnailTapped(1);
    uitest::settle();
    FeedForumAlbumViewController *album = shownAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->currentPageIndex(), 1);
    album->deleteButtonTapped();
    uitest::settle();
    EXPECT_EQ(bar->state().pictures(), QList<pf::CodingPtr>{first});
    EXPECT_TRUE(uitest::showsTexts(bar->imageCountBadge(), {QStringLiteral("1")}));
    ASSERT_EQ(shownAlbum(), album) << "one picture is left to show";

    // Deleting the last picture closes the album without a further call. That may take a moment,
    // so the test waits until nothing is presented.
    album->deleteButtonTapped();
    uitest::settle();
    EXPECT_TRUE(waitUntil([&] { return shownAlbum() == nullptr; }));
    EXPECT_TRUE(bar->state().pictures().isEmpty());
    EXPECT_TRUE(bar->imageCountBadge()->isHidden());
}

// The bar's states drawn for people to look at.
TEST_F(ForumCommentBarTest, Screenshots)
{
    // The shots build on each other: the reply and its text stay in the bar while pictures,
    // emoticons and voice mode follow.
    bar->replyToComment(commentFloor(QStringLiteral("61007"), QStringLiteral("小鱼爱吃面")));
    bar->textBar()->setText(QStringLiteral("同意楼主，周末一起去[微笑]"));
    // Wait until the bar rests on the keyboard, or the picture could catch it on its way up.
    ASSERT_TRUE(waitUntil([&] { return barBottom() == keyboardTopInPage(); }));
    writeShot(QStringLiteral("forum-comment-bar-keyboard"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("同意楼主"), QStringLiteral("回帖")}));

    bar->imagePickerViewControllerDidSelectWithImages(
        nullptr, {uploadedPicture(QStringLiteral("i.1.1"), 20), uploadedPicture(QStringLiteral("i.2.2"), 140),
                  uploadedPicture(QStringLiteral("i.3.3"), 260)});
    bar->albumButtonTapped();
    uitest::settle();
    writeShot(QStringLiteral("forum-comment-bar-pictures"));
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("表情"), QStringLiteral("相机"), QStringLiteral("相册"),
                                                 QStringLiteral("3")}));
    EXPECT_EQ(bar->imageScrollView()->subviews().size(), 3);
    EXPECT_EQ(bar->iconActionSheet()->backgroundColor(), QColor(250, 250, 250));

    bar->iconTileTapped(0);
    uitest::settle();
    writeShot(QStringLiteral("forum-comment-bar-emoticons"));
    EXPECT_FALSE(bar->emoticonSelector()->isHidden());
    EXPECT_EQ(barBottom(), pageBottom() - 216);

    // The badge is hidden in voice mode although three pictures were picked, and the height
    // returns to 44 whatever the text field holds.
    bar->toggleButtonTapped();
    uitest::settle();
    writeShot(QStringLiteral("forum-comment-bar-voice"));
    EXPECT_EQ(barBottom(), pageBottom());
    EXPECT_EQ(bar->barFrameInPage().height(), 44) << "one line for the hold-to-talk button";
    EXPECT_TRUE(bar->imageCountBadge()->isHidden());
    EXPECT_FALSE(bar->audioRecordView()->isHidden());
    EXPECT_FALSE(uitest::showsTexts(page->view(), {QStringLiteral("回帖")}));
}

} // namespace
