/*
 * Opens sample conversations, writes a picture of each state and checks frames, colours and texts
 * in that same state. Each test opens its conversation through the fixture, moves it by scrolling
 * or by tapping the input bar, and waits for the window to come to rest before a shot is written.
 * The pictures are compared with nothing here, so a changed look fails a test only through the
 * checks beside them. The group test also depends on user details held in the shared
 * JurvanAppStatus, which it clears first.
 */
#include "ViewControllers/Public/PublicViewControllerTestSupport.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Voice/AudioRecordView.h"

namespace {

using ConversationRules = PublicConversationRules;

// Conversations drawn to screenshots/conversation-*.png beside the test program, 320 × 568, each
// state also checked for what it shows.
class PublicViewControllerScreenshotTest : public publictest::PublicViewControllerTest
{
protected:
    // An ASSERT inside a void helper returns from the helper alone: if the window never rests, no
    // picture is written and the test is marked failed, yet the calling test runs on.
    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    static void scrollTo(PublicViewController *screen, qreal y)
    {
        screen->tableView()->setContentOffset(QPointF(0, y));
        uitest::settle();
    }
    // Every row's picture, avatar and sticker loaded, so the shot shows them.
    void waitForPictures()
    {
        // Stickers and pictures say they are loading, so rest means they are drawn.
        ASSERT_TRUE(uitest::waitForRest(&window()));
    }
};

// 老街茶客 (2003): texts both ways, stickers, a picture, two voice clips, a notice and a link.
TEST_F(PublicViewControllerScreenshotTest, APersonConversationWithEveryKindAndTheTip)
{
    PublicViewController *screen = open(QStringLiteral("2003"));
    // Section 0 is the tip and section 1 the messages. The header and row lookups below rely on
    // that, so the test stops here if the tip is missing.
    ASSERT_EQ(screen->numberOfSections(), 2);
    scrollTo(screen, 0);
    waitForPictures();
    shoot(QStringLiteral("conversation-tip"));
    EXPECT_EQ(screen->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    ASSERT_NE(screen->navigationBar()->rightButton(), nullptr);
    EXPECT_FALSE(screen->navigationBar()->rightButton()->currentImage().isNull()) << PublicViewController::MoreImage.toStdString();
    EXPECT_EQ(screen->view()->backgroundColor(), skinColor(SkinPalette::l));
    EXPECT_EQ(screen->tableView()->backgroundColor(), QColor(250, 250, 250));
    EXPECT_EQ(screen->tableView()->frame(), QRectF(0, 64, 320, 568 - 64 - PublicInputBar::kBarHeight));
    EXPECT_EQ(screen->tableView()->rectForHeaderInSection(0), QRectF(0, 0, 320, PublicTipHeader::kHeight));
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(&window(), {QStringLiteral("老街茶客"), QStringLiteral("管理员提示"),
                                               QStringLiteral("阿明，最近跑步还坚持吗？"), QStringLiteral("发送")}));

    // The last row is brought to the bottom without animation, because the checks that follow look
    // only at what is on the screen.
    screen->tableView()->scrollToRowAtIndexPath(
        pf::IndexPath(1, screen->tableView()->numberOfRowsInSection(1) - 1), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    waitForPictures();
    shoot(QStringLiteral("conversation-kinds"));
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(
        &window(), {QStringLiteral("对方已通过你的好友请求"), QStringLiteral("yunxi.example.com"), QStringLiteral("2\"")}));
    // Each visible message becomes one number, type times ten plus direction: type 1 with
    // direction 0 gives 10, type 2 with direction 0 gives 20, type 0 with direction 2 gives 2. A
    // missing value counts as -1, so a message with neither gives -11 and matches none of the
    // three.
    const auto kinds = [&] {
        QSet<int> shown;
        for (pf::TableViewCell *cell : screen->tableView()->visibleCells())
            if (auto *row = qobject_cast<PublicMessageCell *>(cell); row && row->publicMessage())
                shown.insert(int(row->publicMessage()->type.value_or(-1)) * 10 + int(row->publicMessage()->dir.value_or(-1)));
        return shown;
    }();
    EXPECT_TRUE(kinds.contains(10)) << "a picture of one's own";
    EXPECT_TRUE(kinds.contains(20)) << "a voice clip of one's own";
    EXPECT_TRUE(kinds.contains(2)) << "a notice";
}

TEST_F(PublicViewControllerScreenshotTest, BothPanelsTakeTheKeyboardsPlace)
{
    uitest::ImmediateAnimations immediate;
    PublicViewController *screen = open(QStringLiteral("2003"));
    PublicInputBar *bar = screen->inputBar();

    bar->emoticonButtonTapped();
    uitest::settle();
    ASSERT_TRUE(waitUntil([bar] { return bar->isEmoticonSelectorVisible(); }));
    uitest::settle();
    waitForPictures();
    shoot(QStringLiteral("conversation-emoticons"));
    // QRectF's bottom is y plus height, so a panel that touches the lower edge of the screen gives
    // exactly 568.
    EXPECT_EQ(bar->emoticonSelector()->frame().bottom(), 568);
    EXPECT_NEAR(bar->textView()->frame().bottom(), bar->emoticonSelector()->frame().top(), 0.5)
        << "the bar rides on the panel";

    bar->albumButtonTapped();
    uitest::settle();
    // The tap comes while the emoticons are still up, so the wait needs both halves: the tiles
    // shown and the emoticons gone.
    ASSERT_TRUE(waitUntil([bar] { return bar->isIconActionSheetVisible() && !bar->isEmoticonSelectorVisible(); }));
    uitest::settle();
    shoot(QStringLiteral("conversation-tiles"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("表情"), QStringLiteral("相机"), QStringLiteral("相册")}));
    pf::View *camera = bar->iconActionSheet()->tileAt(PublicIconActionSheet::Camera);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->frame(), QRectF(100, 15, 70, 70));
    EXPECT_EQ(bar->iconActionSheet()->frame().bottom(), 568);
    EXPECT_NEAR(bar->textView()->frame().bottom(), bar->iconActionSheet()->frame().top(), 0.5);

    bar->toggleButtonTapped();
    uitest::settle();
    ASSERT_TRUE(waitUntil([bar] { return !bar->isIconActionSheetVisible(); }));
    uitest::settle();
    shoot(QStringLiteral("conversation-voice"));
    EXPECT_FALSE(bar->audioRecordView()->isHidden());
    EXPECT_EQ(bar->textView()->frame().bottom(), 568) << "the bar came down with the panel";
}

TEST_F(PublicViewControllerScreenshotTest, AGroupConversationNamesItsMembers)
{
    // The details are shared by the whole test program. Left over from an earlier test, they would
    // satisfy the wait below at once and prove nothing about this opening.
    JurvanAppStatus::sharedInstance().userInfos.clear();
    PublicViewController *screen = open(QStringLiteral("g601"), ConversationRules::Group, QStringLiteral("云溪新闻爆料群"));
    ASSERT_TRUE(waitUntil([] {
        const auto &users = JurvanAppStatus::sharedInstance().userInfos;
        return users.contains(QStringLiteral("2003")) && users.contains(QStringLiteral("2004")) &&
               users.contains(QStringLiteral("2009"));
    }));
    scrollTo(screen, 0);
    waitForPictures();
    shoot(QStringLiteral("conversation-group"));
    EXPECT_NE(screen->navigationBar()->rightButton(), nullptr);
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(&window(), {QStringLiteral("云溪新闻爆料群"), QStringLiteral("南山骑行者"),
                                               QStringLiteral("大桥今天通车了")}));
}

} // namespace
