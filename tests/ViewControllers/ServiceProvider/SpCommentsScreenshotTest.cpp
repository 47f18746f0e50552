/*
 * Takes the comments page of a provider through four states in one test and saves a picture of
 * each: the loaded list, the reply bar on the keyboard, the bar in voice mode, and a provider
 * without comments. The first three share one screen and build on each other, so their order
 * matters. Before each picture the window is expected to come to rest; the checks mostly follow
 * it.
 */
#include "ViewControllers/ServiceProvider/SpCommentsTestSupport.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentView.h"

namespace {

using spcommentstest::SpCommentsTest;
using Screen = SpCommentsListViewController;

class SpCommentsScreenshotTest : public SpCommentsTest
{
protected:
    uitest::ImmediateAnimations immediate;
};

TEST_F(SpCommentsScreenshotTest, TheListTheKeyboardTheVoiceModeAndTheEmptyProvider)
{
    signIn(QStringLiteral("aming"));
    Screen *screen = open(QStringLiteral("901"));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("sp-comments-list"));
    EXPECT_TRUE(uitest::showsTexts(screen->view(), {QStringLiteral("评论"), QStringLiteral("老街茶客"),
                                                    QStringLiteral("来自溪口乡-老街十八号"), QStringLiteral("南山骑行者"),
                                                    QStringLiteral("1楼"), QStringLiteral("2\""),
                                                    QStringLiteral("发表评论…")}));
    EXPECT_FALSE(screen->view()->findChildren<AudioPlayView *>().isEmpty()) << "the voice comment's bubble";
    EXPECT_FALSE(screen->view()->findChildren<ImageCommentContentView *>().isEmpty()) << "the pictures";
    EXPECT_EQ(screen->view()->backgroundColor(), skinColor(SkinPalette::l));
    EXPECT_EQ(screen->tableView()->frame().top(), Screen::kNavigationBarHeight + Screen::kStandardSpacing);

    ForumCommentBar *bar = screen->commentBar();
    // Index 3 is the fourth comment, 7963, since the sample runs oldest first from 7960. Replying
    // puts its author's name into the placeholder checked below.
    screen->replyToComment(screen->comments().comments().at(3));
    ASSERT_TRUE(waitUntil([] { return pf::SimulatedKeyboard::shared().isVisible(); }));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("sp-comments-keyboard"));
    EXPECT_EQ(bar->textBar()->placeHolderLable()->text(), QStringLiteral("回复 @溪畔阿明:"));
    // The keyboard lies outside the page's view, so its top left corner is converted into the
    // page's coordinates before it is compared with the bar.
    const qreal keyboardTop =
        screen->view()->convertPointFrom(pf::SimulatedKeyboard::shared().frame().topLeft(), nullptr).y();
    EXPECT_EQ(bar->barFrameInPage().bottom(), keyboardTop) << "the bar rides on the keyboard";

    bar->toggleButtonTapped();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("sp-comments-voice"));
    EXPECT_EQ(bar->toggleButton()->tag(), ForumCommentBar::kVoiceModeTag);
    EXPECT_FALSE(bar->audioRecordView()->isHidden());
    EXPECT_TRUE(bar->sendButton()->isHidden());
    // Without the keyboard the bar rests on the bottom edge of the page.
    EXPECT_EQ(bar->barFrameInPage().bottom(), screen->view()->bounds().height());

    // This pushes a second screen; the earlier pointers still mean the first one.
    Screen *empty = open(QStringLiteral("902"));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("sp-comments-empty"));
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(uitest::showsTexts(empty->view(), {QStringLiteral("评论"), Screen::NoCommentsText}));
}

} // namespace
