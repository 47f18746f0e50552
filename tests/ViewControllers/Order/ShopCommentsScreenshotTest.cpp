/*
 * Draws a sample shop's comment screen to image files and checks its texts and layout at each
 * stop. One test walks through the states in order: the loaded list, the composer with pictures
 * and then with emoticons, and a shop without comments. The window is given time to come to rest
 * before each shot, so the checks around a shot read the state it shows.
 */
#include "ViewControllers/Order/ShopCommentsTestSupport.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"

namespace {

using shopcommentstest::ShopCommentsTest;
using Screen = ShopCommentsListViewController;

// Makes a plain picture for the composer. A QImage built from a size starts with uninitialised
// pixels, so without the fill the shot would differ from run to run. The hue tells the pictures
// apart.
pf::CodingPtr picked(const QString &imageId, int hue)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 150, 210));
    auto picture = JurvanDraftImage::withOriginImage(image);
    picture->imageId = imageId;
    return picture;
}

class ShopCommentsScreenshotTest : public ShopCommentsTest
{
protected:
    uitest::ImmediateAnimations immediate;
};

TEST_F(ShopCommentsScreenshotTest, TheListTheComposerAndTheEmptyShop)
{
    Screen *screen = open(QStringLiteral("6001"));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-comments-list"));
    EXPECT_TRUE(uitest::showsTexts(screen->view(), {QStringLiteral("评论"), QStringLiteral("溪畔阿明"),
                                                    QStringLiteral("引用“小鱼爱吃面”的评论:"), QStringLiteral("来自城关镇"),
                                                    QStringLiteral("发表评论…")}));
    EXPECT_FALSE(screen->view()->findChildren<AudioPlayView *>().isEmpty());
    EXPECT_EQ(screen->tableView()->frame().top(), Screen::kNavigationBarHeight + Screen::kStandardSpacing);
    EXPECT_EQ(screen->view()->backgroundColor(), skinColor(SkinPalette::l));

    // The pictures go in before the album button is tapped, so the shot shows both the three
    // thumbnails and the open panel with its count of 3.
    ForumCommentBar *bar = screen->commentBar();
    bar->imagePickerViewControllerDidSelectWithImages(
        nullptr, {picked(QStringLiteral("i.1.1"), 20), picked(QStringLiteral("i.2.2"), 140), picked(QStringLiteral("i.3.3"), 260)});
    bar->albumButtonTapped();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-comments-composer-pictures"));
    EXPECT_TRUE(uitest::showsTexts(screen->view(), {QStringLiteral("表情"), QStringLiteral("相机"), QStringLiteral("相册"),
                                                    QStringLiteral("3"), QStringLiteral("评论")}));
    EXPECT_EQ(bar->imageScrollView()->subviews().size(), 3);
    EXPECT_EQ(bar->barFrameInPage().bottom(), screen->view()->bounds().height() - 216);

    // Swaps what lies under the bar: the emoticon selector appears and the icon sheet has to go.
    bar->iconTileTapped(0);
    uitest::settle();
    writeShot(QStringLiteral("shop-comments-composer-emoticons"));
    EXPECT_FALSE(bar->emoticonSelector()->isHidden());
    EXPECT_TRUE(bar->iconActionSheet()->isHidden());

    // This screen is pushed over the first one, so the checks from here on must use its own
    // pointer and not the earlier screen.
    Screen *empty = open(QStringLiteral("6006"));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("shop-comments-empty"));
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(uitest::showsTexts(empty->view(), {QStringLiteral("评论"), QStringLiteral("发表评论…")}));
    EXPECT_FALSE(uitest::showsTexts(empty->view(), {Screen::NoMoreText}));
}

} // namespace
