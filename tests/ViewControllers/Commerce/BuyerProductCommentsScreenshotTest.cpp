/*
 * Draws the product comments screen in the blue theme, writes the pictures and checks the texts
 * and positions that they show. Each test signs in, opens a sample product, waits until nothing
 * moves and only then writes its shot. The frames are checked on the same settled screen, so a
 * failure matches what the picture shows.
 */
#include "ViewControllers/Commerce/ProductCommentsTestSupport.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/ProductCommentCellView.h"
#include "ViewControllers/Commerce/ProductCommentContentInfoCellView.h"
#include "ViewControllers/Commerce/ProductCommentSectionHeader.h"

namespace {

using productcommentstest::ProductCommentsTest;
using Screen = BuyerProductCommentsViewController;

class BuyerProductCommentsScreenshotTest : public ProductCommentsTest
{
protected:
    // The application takes its skin from the portal at start-up; the pictures show that look.
    BuyerProductCommentsScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }

    // Held as a member so that it covers the whole test, from before the constructor's body runs
    // until the fixture is destroyed.
    uitest::ImmediateAnimations immediate;
};

TEST_F(BuyerProductCommentsScreenshotTest, BothSectionsWithTheReplyBar)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8002"));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product-comments-list"));
    for (const char *text : {"全部留言 (3)", "最有用留言", "最新留言", "老街茶客", "茶叶是今年的新茶吗？", "写留言…"})
        EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(screen->view(), {QString::fromUtf8(text)})) << text;
    // The reply bar ends at the bottom of the view and the table ends where the bar begins, so the
    // last row is not hidden behind it.
    const QRectF bar = screen->textView()->frame();
    EXPECT_EQ(bar.height(), Screen::kReplyBarHeight);
    EXPECT_EQ(bar.bottom(), screen->view()->bounds().height());
    EXPECT_EQ(screen->tableView()->frame().bottom(), bar.top());
    // Passes both when the button was never made and when it exists but is in no view.
    EXPECT_TRUE(!screen->textView()->textAudioButton() || !screen->textView()->textAudioButton()->superview())
        << "no voice toggle";

    BuyerProductCommentsTableViewCell *liked = cellOf(screen, QStringLiteral("8995"));
    ASSERT_TRUE(liked);
    pf::Button *like = liked->cellView()->commentContentInfoCellView()->accessoryButton();
    EXPECT_EQ(like->frame().size(), QSizeF(44, 44));
    EXPECT_EQ(like->title(pf::Control::Normal), QStringLiteral("2"));
    // The button's own bounds are converted into the row's coordinates, because its frame is
    // relative to a nested view and could not be compared with the row's width.
    EXPECT_EQ(like->convertRectTo(like->bounds(), liked->cellView()).right(), liked->cellView()->bounds().width() - 10)
        << "at the right of the text, inside the row's insets";
}

TEST_F(BuyerProductCommentsScreenshotTest, ReplyingToAMessageOfAManyPagedProduct)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("8001"));
    // Called directly, without going through the action sheet, to put the bar into its replying
    // state.
    screen->replyToComment(screen->comments().data().first());
    screen->textView()->setText(QStringLiteral("同问，辣吗？"));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("product-comments-replying"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(screen->view(), {QStringLiteral("全部留言 (45)"), QStringLiteral("同问，辣吗？")}));
    // The expected name is read from the comment itself, so the check holds whichever message
    // comes first.
    EXPECT_EQ(screen->textView()->placeHolderLable()->text(),
              QStringLiteral("回复 %1:").arg(screen->comments().data().first()->userName));
}

} // namespace
