// The conversation's message row: heights by kind, the layout they promise, the archive's
// screenful measured with them, and every gesture reported through the notification centre.
#include "ChatCellTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Popover/JurvanPopoverView.h"
#include "UICommon/Voice/AudioMessageView.h"
#include "ViewControllers/Public/ChatMessageView.h"
#include "ViewControllers/Public/PublicMessageCell.h"
#include "support/AudioSamples.h"

#include <QDirIterator>
#include <QJsonArray>

namespace {

using namespace chatcelltest;

// Lays out message rows in the test window and works them through simulated touches. show() gives
// the row its frame and message, centreOf() finds where to touch, longPress() opens the menu, and
// the two members keep time and animations under the test's control for as long as it runs.
class PublicMessageCellTest : public ChatCellTest
{
protected:
    // A row of the message's direction at the top of the shown window, as tall as its height.
    PublicMessageCell *show(const std::shared_ptr<JurvanPublic> &shown, bool separator = false,
                            const QString &name = QString())
    {
        const int dir = int(*shown->dir);
        auto *cell = new PublicMessageCell(dir, QStringLiteral("cell_%1").arg(dir));
        // Height and content get the same separator and name, as the table would do it. A name of
        // " " is not null, so its 20 points are reserved. Each row shown lands at y 64, so a test
        // showing several in turn puts one over the other; where rows are touched one after
        // another, the old one is deleted first.
        cell->setFrame(QRectF(0, 64, 320, PublicMessageCell::heightForPublicMessage(*shown, separator, !name.isNull())));
        window().addSubview(cell);
        cell->setPublicMessage(shown, separator, name);
        uitest::show(window());
        return cell;
    }
    QPointF centreOf(pf::View *view) { return view->convertPointTo(view->bounds().center(), nullptr); }

    // The menu of a long press on the view, held past the recogniser's half second.
    QStringList longPress(pf::View *view)
    {
        uitest::Finger finger(window());
        finger.down(centreOf(view));
        // The manual clock is moved on while the finger is down; lifting it first would end the
        // press too early for the menu.
        time.advance(600);
        finger.up();
        uitest::settle();
        // Two parents up from the bubble is the cell. Should a view of another type sit there, the
        // cast gives null and the empty list fails the caller's comparison.
        auto *cell = qobject_cast<PublicMessageCell *>(view->parentWidget()->parentWidget());
        return cell ? cell->menuTitles() : QStringList();
    }

    ManualTime time;
    uitest::ImmediateAnimations animations;
};

TEST_F(PublicMessageCellTest, PicturesAreFittedIntoAHundredPointsAtHalfTheirPixels)
{
    // Half the pixels first, then scaled down to fit: 1000 × 500 gives 500 × 250 and then 100 ×
    // 50, 300 × 800 gives 150 × 400 and then 37.5 × 100. 150 × 120 becomes 75 × 60 and is not
    // enlarged. A zero on either side gives the full 100 × 100.
    const struct {
        QSizeF pixels;
        QSizeF points;
    } cases[] = {
        {{1000, 500}, {100, 50}}, {{150, 120}, {75, 60}}, {{0, 0}, {100, 100}}, {{400, 0}, {100, 100}}, {{300, 800}, {37.5, 100}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(ChatMessageView::constrainedSizeForImageSize(each.pixels), each.points) << each.pixels.width();
}

// Each kind's row height as the class operations give it, and the bubble a shown row lays out
// inside it.
TEST_F(PublicMessageCellTest, RowHeightsByKindHoldTheirBubbles)
{
    const auto bubble = JurvanEmoticonManager::globalEmoticons().bundleWithId(QStringLiteral("1"));
    ASSERT_TRUE(bubble);
    const qreal bubbleSide = qreal(bubble->emoticonHeight());
    // For pictures and stickers the plain height is the image's height, 10 for the bubble around
    // it and 15 for the row; the sticker of an unknown set counts as 100 high, so 110 + 15. Voice
    // rows are 56 whatever the length: a bubble of 41 and the same 15.
    const struct {
        const char *kind;
        std::shared_ptr<JurvanPublic> shown;
        qreal plain; // without separator or name
    } cases[] = {
        {"picture 1000 x 500", message(Received, Picture, QStringLiteral("portal.1000.500.0.1")), 50 + 10 + 15},
        {"picture 150 x 120", message(Sent, Picture, QStringLiteral("portal.150.120.0.2")), 60 + 10 + 15},
        {"picture without size", message(Received, Picture, QStringLiteral("portal")), 100 + 10 + 15},
        {"sticker of a local set", sticker(Received, QStringLiteral("1"), QStringLiteral("[开心]")), bubbleSide + 10 + 15},
        {"sticker of an unknown set", sticker(Sent, QStringLiteral("yunxi.faces"), QStringLiteral("wave.gif")), 110 + 15},
        {"voice", voice(Received, QStringLiteral("9304"), 13), 56},
        {"voice sent", voice(Sent, QStringLiteral("9305"), 95), 56},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.kind);
        const JurvanPublic &shown = *each.shown;
        EXPECT_EQ(PublicMessageCell::heightForPublicMessage(shown), each.plain);
        // A separator adds 25 and a name 20, independently: the 1000 × 500 picture goes from 75 to
        // 100, to 95, or to 120 with both.
        EXPECT_EQ(PublicMessageCell::heightForPublicMessage(shown, true), each.plain + 25);
        EXPECT_EQ(PublicMessageCell::heightForPublicMessage(shown, true, true), each.plain + 45);
        EXPECT_EQ(PublicMessageCell::heightForPublicMessage(shown, false, true), each.plain + 20);
        PublicMessageCell *cell = show(each.shown, true);
        pf::View *shownBubble = shown.type == Voice ? static_cast<pf::View *>(cell->audioView()) : cell->messageView();
        EXPECT_FALSE(shownBubble->isHidden());
        // Top margin 10 plus the separator's 25. For the 1000 × 500 picture the bubble is 60 high
        // and runs from 35 to 95, inside a row of 100.
        EXPECT_EQ(shownBubble->frame().top(), 35);
        EXPECT_LE(shownBubble->frame().bottom(), cell->frame().height());
        delete cell;
    }
}

// A text row is the text's height + 32 (its bubble 25 wider and 14 taller than the text), the
// same whichever side it hangs from and however long the text.
TEST_F(PublicMessageCellTest, TextRowsMeasureWhatTheBubbleShows)
{
    const QString texts[] = {QStringLiteral("好"), QStringLiteral("阿明，最近跑步还坚持吗？[微笑]周六一起去茶文化节吧，地点在老街口的茶馆，早上九点集合。"),
                             QStringLiteral("官网 https://yunxi.example.com/tea 电话 13800138000")};
    for (const QString &text : texts) {
        for (int dir : {Sent, Received}) {
            SCOPED_TRACE(text.toStdString() + (dir == Sent ? " sent" : " received"));
            const auto shown = message(dir, Text, text);
            PublicMessageCell *cell = show(shown, false, dir == Received ? QStringLiteral("老街茶客") : QString());
            const RLBEmojiLabel *label = cell->messageView()->emojiLabel();
            const qreal name = dir == Received ? 20 : 0;
            // The height from the class operation is compared with the label really laid out. A
            // label 20 high gives a bubble of 34 and a row of 52, and the name adds its 20 on
            // received rows.
            EXPECT_EQ(PublicMessageCell::heightForPublicMessage(*shown, false, dir == Received), label->frame().height() + 32 + name);
            EXPECT_EQ(cell->messageView()->suggestSize(), label->frame().size() + QSizeF(25, 14));
            EXPECT_EQ(cell->messageView()->frame().size(), cell->messageView()->suggestSize());
            if (dir == Sent)
                EXPECT_EQ(cell->messageView()->frame().right(), 260);
            else
                EXPECT_EQ(cell->messageView()->frame().left(), 60);
            delete cell;
        }
    }
}

TEST_F(PublicMessageCellTest, NoticeRowsIgnoreSeparatorAndName)
{
    const auto notice = message(Notice, Text, QStringLiteral("对方已通过你的好友请求，现在可以聊天了。这一行足够长，会在公告框里折成两行显示"));
    const qreal plain = PublicMessageCell::heightForPublicMessage(*notice);
    EXPECT_EQ(PublicMessageCell::heightForPublicMessage(*notice, true, true), plain);
    PublicMessageCell *cell = show(notice, true, QStringLiteral("老街茶客"));
    EXPECT_EQ(cell->messageLabel()->text(), notice->message);
    EXPECT_GT(cell->messageLabel()->frame().height(), 20); // two lines
    // The box is the label plus 20 and starts at 10, so 5 points stay below it: a label 40 high
    // gives a box from 10 to 70 and a row of 75.
    EXPECT_EQ(plain, cell->messageLabel()->frame().height() + 35);
    EXPECT_EQ(cell->labelBack()->frame(), QRectF(35, 10, 250, cell->messageLabel()->frame().height() + 20));
}

// The archive adds up row heights until they exceed the screen less the bar: with the rows
// registered at start-up, a screenful of short texts is as many rows as that takes.
TEST_F(PublicMessageCellTest, TheArchiveFillsAScreenfulWithTheseRowHeights)
{
    QJsonArray stored;
    // Forty messages, newest first, have to be more than a screenful; with fewer the count would
    // show the size of the array instead of the budget.
    for (int id = 40; id >= 1; --id)
        stored.append(QJsonObject{{"id", 70000 + id}, {"type", 0}, {"dir", 1}, {"message", QStringLiteral("好的")}, {"userId", "2003"}});
    const auto screenful = JurvanSDLibraryPublics::publicsWithArray(stored, QStringLiteral("t7000"));
    ASSERT_FALSE(screenful.isEmpty());
    const qreal row = PublicMessageCell::heightForPublicMessage(*screenful.first());
    EXPECT_EQ(row, ChatMessageView::heightForPublicMessage(*screenful.first()) + 15);
    // Rows are added until the sum passes the budget, so the row that passes it counts too. With a
    // budget of 450 and rows of 60, seven make 420 and the eighth 480: 7 + 1 = 8.
    EXPECT_EQ(screenful.size(), qsizetype(JurvanSDLibraryPublics::screenHeightBudget() / row) + 1);
    JurvanSDLibraryPublics::removeLocalMessagesWithTaskId(QStringLiteral("t7000"));
}

TEST_F(PublicMessageCellTest, SeparatorShowsThePostTimeBetweenItsRules)
{
    const auto shown = message(Received, Text, QStringLiteral("周六一起去茶文化节吧"));
    PublicMessageCell *cell = show(shown, true);
    const pf::Label *label = cell->separatorLabel();
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("2024/06/01 09:00")); // Asia/Shanghai
    // The label starts 3 points after the left rule ends at 72, and the right rule starts 3 after
    // the label, ending 15 short of the row's 320.
    EXPECT_EQ(label->frame().left(), 75);
    EXPECT_EQ(cell->separatorLeftRule()->frame().right(), 72);
    EXPECT_EQ(cell->separatorRightRule()->frame().left(), label->frame().right() + 3);
    EXPECT_EQ(cell->separatorRightRule()->frame().right(), 320 - 15);
    EXPECT_EQ(cell->messageView()->frame().top(), 35);

    // The same message is given again with no separator: the time and the rule have to go, and the
    // bubble moves up by 25, from 35 to 10.
    cell->setPublicMessage(shown, false);
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(cell->separatorRightRule()->isHidden());
    EXPECT_EQ(cell->messageView()->frame().top(), 10);
}

TEST_F(PublicMessageCellTest, TheSameMessageIsLaidOutAgainOnlyWithoutAnEqualName)
{
    const auto shown = message(Received, Text, QStringLiteral("第一版"));
    PublicMessageCell *cell = show(shown, false, QStringLiteral("老街茶客"));
    // The text changes inside the same object, so a skipped layout shows itself by the old words.
    // With an equal name, setPublicMessage leaves the row as it is; a caller changing a named
    // message in place gets no redraw from it.
    shown->message = QStringLiteral("第二版");
    cell->setPublicMessage(shown, false, QStringLiteral("老街茶客"));
    EXPECT_EQ(cell->messageView()->emojiLabel()->originText(), QStringLiteral("第一版"));
    cell->setPublicMessage(shown, false);
    EXPECT_TRUE(cell->nameLabel()->isHidden());
    // The bubble skips a message it already shows; a cell laid out again still places it.
    EXPECT_EQ(cell->messageView()->frame().top(), 10);
}

TEST_F(PublicMessageCellTest, UploadProgressCoversThePartNotYetSent)
{
    auto picture = message(Sent, Picture, QStringLiteral("local.640.480.0.1"));
    picture->isLocalResource = true;
    picture->performingStatus = 1;
    PublicMessageCell *cell = show(picture);
    pf::ImageView *image = cell->messageView()->postImage();
    // The cover hangs from the top and is as high as the share still to send: a picture 80 high
    // has 40 covered at 0.5 and 20 at 0.75.
    cell->setUploadProgress(0.5);
    pf::View *cover = image->viewWithTag(ChatMessageView::UploadOverlayTag);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->frame(), QRectF(0, 0, image->bounds().width(), image->bounds().height() / 2));
    EXPECT_EQ(static_cast<pf::Label *>(cover->viewWithTag(ChatMessageView::UploadPercentTag))->text(), QStringLiteral("50%"));
    cell->setUploadProgress(0.75);
    EXPECT_EQ(image->viewWithTag(ChatMessageView::UploadOverlayTag)->frame().height(), image->bounds().height() / 4);
    for (qreal done : {1.0, -0.1}) {
        // Each value needs a cover to take away, so 0.2 puts one up first. Both 1.0 and a negative
        // progress remove it, and it is looked for after settle().
        cell->setUploadProgress(0.2);
        cell->setUploadProgress(done);
        uitest::settle();
        EXPECT_FALSE(image->viewWithTag(ChatMessageView::UploadOverlayTag)) << done;
    }

    // Received pictures and other kinds are never covered.
    PublicMessageCell *received = show(message(Received, Picture, QStringLiteral("portal.640.480.0.205")));
    received->setUploadProgress(0.5);
    EXPECT_FALSE(received->messageView()->postImage()->viewWithTag(ChatMessageView::UploadOverlayTag));
}

TEST_F(PublicMessageCellTest, RetryMarkFollowsTheSendAndReportsItsTap)
{
    // Made before the touch, as it records what is posted from then on. It listens to the whole
    // list of cell notifications, so comparing the names also shows that none of the others was
    // posted.
    PostedNotifications posted(everyCellNotification());
    auto failed = message(Sent, Text, QStringLiteral("发不出去的消息"));
    failed->performingStatus = 2;
    PublicMessageCell *cell = show(failed);
    pf::ImageView *mark = cell->reUploadImageView();
    ASSERT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->frame(), QRectF(cell->messageView()->frame().left() - 33, 15, 23, 23));

    // The tap hides the mark before the status has changed: performingStatus is still 2 here.
    uitest::Finger(window()).tap(centreOf(mark));
    EXPECT_TRUE(mark->isHidden());
    ASSERT_EQ(posted.names(), QStringList{PublicCellRetryTappedNotification});
    EXPECT_EQ(posted.seen.first().object().value<QObject *>(), cell);

    // The same object comes back with another status. The row has no name, so it is laid out again
    // and the mark follows: hidden at 1, back at 2.
    failed->performingStatus = 1;
    cell->setPublicMessage(failed, false);
    EXPECT_TRUE(mark->isHidden());
    failed->performingStatus = 2;
    cell->setPublicMessage(failed, false);
    EXPECT_FALSE(mark->isHidden());

    auto failedVoice = voice(Sent, QStringLiteral("9305"), 13);
    failedVoice->performingStatus = 2;
    PublicMessageCell *voiceCell = show(failedVoice);
    EXPECT_EQ(voiceCell->reUploadImageView()->frame().topLeft(), QPointF(160 - 33, 15));
}

// Long presses offer "删除", and "复制" for plain text only; the rows chosen report the cell.
TEST_F(PublicMessageCellTest, LongPressMenusByKindReportTheChosenItem)
{
    const struct {
        const char *kind;
        std::shared_ptr<JurvanPublic> shown;
        QStringList titles;
    } cases[] = {
        {"text", message(Received, Text, QStringLiteral("可以复制的话")), {QStringLiteral("删除"), QStringLiteral("复制")}},
        {"sticker", sticker(Sent, QStringLiteral("1"), QStringLiteral("[开心]")), {QStringLiteral("删除")}},
        {"picture", message(Received, Picture, QStringLiteral("portal.640.480.0.205")), {QStringLiteral("删除")}},
        {"voice", voice(Sent, QStringLiteral("9305"), 13), {QStringLiteral("删除")}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.kind);
        PublicMessageCell *cell = show(each.shown);
        pf::View *bubble = each.shown->type == Voice ? static_cast<pf::View *>(cell->audioView()) : cell->messageView();
        EXPECT_EQ(longPress(bubble), each.titles);
        ASSERT_TRUE(cell->menu());
        EXPECT_TRUE(cell->menu()->isDescendantOf(&window()));
        // Goes from the last item to the first. The menu opened for the title check serves the
        // first pass; choosing an item closes it, so the text's second pass presses again.
        for (qsizetype row = each.titles.size() - 1; row >= 0; --row) {
            PostedNotifications posted(everyCellNotification());
            if (!cell->menu())
                longPress(bubble);
            pf::TableViewCell *item = cell->menu()->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, int(row)));
            ASSERT_TRUE(item);
            uitest::Finger(window()).tap(centreOf(item));
            uitest::settle();
            EXPECT_FALSE(cell->menu());
            const QString expected = row == 0 ? PublicCellDeleteMenuTappedNotification : PublicCellCopyMenuTappedNotification;
            ASSERT_EQ(posted.names(), QStringList{expected});
            EXPECT_EQ(posted.seen.first().object().value<QObject *>(), cell);
        }
        delete cell;
    }
}

TEST_F(PublicMessageCellTest, TapsOnPicturesAvatarsLinksAndNumbersArePosted)
{
    PostedNotifications posted(everyCellNotification());
    const auto picture = message(Received, Picture, QStringLiteral("portal.640.480.0.205"));
    PublicMessageCell *pictureCell = show(picture);
    uitest::Finger(window()).tap(centreOf(pictureCell->messageView()->postImage()));
    ASSERT_EQ(posted.names(), QStringList{PublicMessageCellImageTappedNotification});
    // What a notification carries differs: a picture's tap the message, an avatar's the cell, a
    // link's the URL and a number's the text of the number. Receivers have to read the object by
    // these types.
    EXPECT_EQ(posted.seen.first().object().value<pf::CodingPtr>(), pf::CodingPtr(picture));
    uitest::Finger(window()).tap(centreOf(pictureCell->userAvatar()));
    EXPECT_EQ(posted.names().last(), kPublicCellAvatarTappedNotification);
    EXPECT_EQ(posted.seen.last().object().value<QObject *>(), pictureCell);
    delete pictureCell;

    posted.seen.clear();
    // A sticker is drawn by the same postImage() view as a picture, but its tap has to stay
    // silent.
    PublicMessageCell *stickerCell = show(sticker(Received, QStringLiteral("1"), QStringLiteral("[开心]")));
    uitest::Finger(window()).tap(centreOf(stickerCell->messageView()->postImage()));
    EXPECT_TRUE(posted.seen.isEmpty());
    delete stickerCell;

    const auto text = message(Received, Text, QStringLiteral("官网 https://yunxi.example.com/tea 电话 13800138000"));
    PublicMessageCell *textCell = show(text);
    RLBEmojiLabel *label = textCell->messageView()->emojiLabel();
    // Links may be found some time after the text is set, so their boxes are asked for once both
    // are there.
    ASSERT_TRUE(waitUntil([label] { return label->links().size() == 2; }));
    for (const auto &link : label->links()) {
        const QRectF box = label->boundingRectForCharacterRange(link->range);
        uitest::Finger(window()).tap(label->convertPointTo(box.center(), nullptr));
    }
    ASSERT_EQ(posted.names(), (QStringList{PublicMessageCellLinkTappedNotification, PublicMessageCellTelTappedNotification}));
    EXPECT_EQ(posted.seen.at(0).object().toUrl(), QUrl(QStringLiteral("https://yunxi.example.com/tea")));
    EXPECT_EQ(posted.seen.at(1).object().toString(), QStringLiteral("13800138000"));
}

TEST_F(PublicMessageCellTest, NameRefreshOnlyForTheSender)
{
    const auto shown = message(Received, Text, QStringLiteral("大桥今天通车了"));
    shown->publicUserId = QStringLiteral("2004");
    // A blank name keeps the name line in the layout until the real one arrives; with a null name
    // the row would not listen.
    PublicMessageCell *cell = show(shown, false, QStringLiteral(" "));
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2004");
    user->userName = QStringLiteral("南山骑行者");
    const QVariantMap info{{QStringLiteral("user"), QVariant::fromValue(pf::CodingPtr(user))}};
    auto &center = pf::NotificationCenter::defaultCenter();
    // The notification's object decides, not the user inside info: both posts carry user 2004, and
    // the one sent for 2003 is ignored.
    center.post(PublicCellRefreshUserNameNotification, QStringLiteral("2003"), info);
    EXPECT_EQ(cell->nameLabel()->text(), QStringLiteral(" "));
    center.post(PublicCellRefreshUserNameNotification, QStringLiteral("2004"), info);
    EXPECT_EQ(cell->nameLabel()->text(), QStringLiteral("南山骑行者"));
    EXPECT_EQ(cell->messageView()->frame().top(), cell->nameLabel()->frame().bottom() + 5);
    EXPECT_EQ(cell->avatarHolder()->frame().top(), cell->nameLabel()->frame().top());

    // A row shown without a name stops listening.
    cell->setPublicMessage(shown, false);
    // info holds the same user object, so the new name travels with the next post. The text is
    // compared because the hidden label keeps its last one.
    user->userName = QStringLiteral("改过的名字");
    center.post(PublicCellRefreshUserNameNotification, QStringLiteral("2004"), info);
    EXPECT_EQ(cell->nameLabel()->text(), QStringLiteral("南山骑行者"));
}

// A voice clip is a file named by its message: a name that is no plain file name is neither
// fetched nor looked for outside the voice folder, and the bubble stops at once.
TEST_F(PublicMessageCellTest, AVoiceNamedOutsideItsFolderIsNeverFetched)
{
    PublicMessageCell *cell = show(voice(Received, QStringLiteral("../../Preferences/escape"), 13));
    AudioMessageView *bubble = cell->audioView();
    uitest::Finger(window()).tap(centreOf(bubble));
    EXPECT_TRUE(waitUntil([bubble] { return !bubble->isPlaying(); }));
    EXPECT_TRUE(requestedPaths().isEmpty());
    // The whole data folder is searched, since a name starting with ../../ would land outside the
    // voice folder; the pattern accepts any ending.
    QDirIterator files(pf::AppFolders::dataRoot(), {QStringLiteral("escape*")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext());
}

// Stickers of sets the device lacks come from the server once, decoded off the GUI thread, and
// animate; a sticker whose texts would climb out of the sticker path is never fetched.
TEST_F(PublicMessageCellTest, UnknownStickersAreFetchedOnceAndAnimate)
{
    // Each pair has a dot segment as set or icon, which would change the path it is put into.
    // Nothing is checked here: the list of requests further down has no place for them.
    for (const auto &[bundleId, icon] : {std::pair{QStringLiteral(".."), QStringLiteral("wave.gif")},
                                         std::pair{QStringLiteral("yunxi.faces"), QStringLiteral("..")},
                                         std::pair{QStringLiteral("."), QStringLiteral("clap.gif")}})
        show(sticker(Received, bundleId, icon));
    PublicMessageCell *first = show(sticker(Received, QStringLiteral("yunxi.faces"), QStringLiteral("wave.gif")));
    PublicMessageCell *second = show(sticker(Sent, QStringLiteral("yunxi.faces"), QStringLiteral("wave.gif")));
    for (PublicMessageCell *cell : {first, second}) {
        pf::ImageView *image = cell->messageView()->postImage();
        ASSERT_TRUE(waitUntil([image] { return image->animationImages().size() == 2; }));
        EXPECT_TRUE(image->isAnimating());
        EXPECT_EQ(image->frame().size(), QSizeF(100, 100));
        EXPECT_TRUE(cell->messageView()->backgroundImageView()->isHidden());
    }
    // Compared as a whole list, so a second fetch of wave.gif or one for a dot segment would fail
    // it.
    EXPECT_EQ(requestedPaths(), QStringList{QStringLiteral("/api/sticker/yunxi.faces/wave.gif")});
    // Shown again, it draws at once, without a blank turn.
    PublicMessageCell *again = show(sticker(Received, QStringLiteral("yunxi.faces"), QStringLiteral("wave.gif")));
    // No wait comes before this check: the frames have to be there when show() returns.
    EXPECT_EQ(again->messageView()->postImage()->animationImages().size(), 2);
}

} // namespace
