/*
 * Checks the pieces of the compose screen that deal with pictures: the strip to pick one from, the
 * strip's single item, the panel that sets text beside a picture, and the clipped picture itself.
 * Views are built at fixed frames, laid out, and compared with exact rectangles, so a change to a
 * margin shows up here as a number. The strip reports a pick both through its selected image and
 * through its delegate, and the tests follow both.
 */
#include "ShareTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Images/Image.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanClipperImageView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/ShareItemView.h"

namespace {

class ComposeImageViewsTest : public sharetest::ShareTest
{
};

class RecordingStripDelegate : public JurvanShareImageScrollViewDelegate
{
public:
    QList<qsizetype> picked;
    void shareImageScrollViewDidSelectImageAtIndex(JurvanShareImageScrollView *, qsizetype index) override
    {
        picked << index;
    }
};

// Each call paints a new bitmap, so two results have different cache keys even where the colour is
// the same; copies of one result share its key.
pf::Image filled(QColor color)
{
    QImage bitmap(20, 20, QImage::Format_ARGB32);
    bitmap.fill(color);
    return pf::Image(bitmap);
}

} // namespace

TEST_F(ComposeImageViewsTest, StripGeometryAndSelection)
{
    auto *strip = new JurvanShareImageScrollView(QRectF(0, 0, 320, 155), screen());
    EXPECT_EQ(strip->scrollView()->frame(), QRectF(5, 5, 310, 141));
    // The second width is 10 more than the first. The strip below shows the effect: item 0 takes
    // up 120, so the frame around item 1 starts at x 120 while staying 110 wide.
    EXPECT_EQ(ShareItemView::widthWithParentSize(QSizeF(310, 141), false), 110);
    EXPECT_EQ(ShareItemView::widthWithParentSize(QSizeF(310, 141), true), 120);

    RecordingStripDelegate delegate;
    strip->setDelegate(&delegate);
    // Nothing was selected before, so the strip selects the first image by itself.
    strip->setImages({QStringLiteral("a"), QStringLiteral("b")});
    uitest::settle();
    ASSERT_TRUE(strip->selectedImage());
    EXPECT_EQ(std::get<QString>(*strip->selectedImage()), QStringLiteral("a"));
    EXPECT_EQ(strip->selectedIndicator()->frame(), QRectF(0, 0, 110, 141));

    // The scroll view's callback is called directly in place of a tap; row 1 of the path is the
    // index the delegate hears.
    strip->jurvanSimpleScrollViewDidSelectItemAtIndexPath(strip->scrollView(), pf::IndexPath(0, 1));
    EXPECT_EQ(std::get<QString>(*strip->selectedImage()), QStringLiteral("b"));
    EXPECT_EQ(delegate.picked, QList<qsizetype> {1});
    EXPECT_EQ(strip->selectedIndicator()->frame(), QRectF(120, 0, 110, 141));

    // An empty list keeps the selection; a picture not in the list hides the frame.
    strip->setImages({});
    EXPECT_EQ(std::get<QString>(*strip->selectedImage()), QStringLiteral("b"));
    strip->setImages({QStringLiteral("a")});
    strip->setSelectedImage(QStringLiteral("z"));
    EXPECT_EQ(strip->selectedIndicator()->frame().height(), 0);
    // Index 5 is past the end of a one-image list, and the selection must survive the request.
    strip->setScrollToIndex(5, false);
    EXPECT_EQ(std::get<QString>(*strip->selectedImage()), QStringLiteral("z"));
}

TEST_F(ComposeImageViewsTest, ItemPictureKeepsItsAspect)
{
    ShareItemView item(QRectF(0, 0, 120, 141));
    item.layoutIfNeeded();
    // The height of 141 is given and the width follows from the aspect, so the picture may be
    // narrower than its 120-wide item.
    EXPECT_DOUBLE_EQ(item.imageView()->frame().width(), 141 * ShareItemView::kAspect);
}

TEST_F(ComposeImageViewsTest, PanelGivesTheTextTheRoomThePictureLeaves)
{
    auto *panel = new JurvanImagableTextedView(QRectF(0, 64, 320, 124.5), screen());
    panel->layoutIfNeeded();
    // The margins are 10 at the sides and 5 above and below: 320 - 20 = 300 and 124.5 - 10 =
    // 114.5.
    EXPECT_EQ(panel->wrapperView()->frame(), QRectF(10, 5, 300, 114.5));
    EXPECT_EQ(panel->imageView()->frame(), QRectF(0, 2.5, 72, 72));
    // Frames here are relative to the wrapper. The text runs from 95 to its right edge, 95 + 205 =
    // 300; with the picture hidden it takes the full 300.
    EXPECT_EQ(panel->textView()->frame(), QRectF(95, 0, 205, 114.5));
    EXPECT_EQ(panel->textView()->placeholder(), QStringLiteral("随便说说～"));
    panel->setImageViewHidden(true);
    panel->layoutIfNeeded();
    EXPECT_EQ(panel->textView()->frame(), QRectF(0, 0, 300, 114.5));
}

TEST_F(ComposeImageViewsTest, ClipperShowsANewPictureAfterLayout)
{
    JurvanClipperImageView clipper(QRectF(0, 0, 72, 72));
    const pf::Image first = filled(Qt::red);
    clipper.setImage(first);
    clipper.layoutIfNeeded();
    const pf::Image second = filled(Qt::blue);
    clipper.setImage(second);
    // Setting a picture only takes effect at the next layout, so the getter still answers with the
    // first one here. Cache keys tell the two bitmaps apart without comparing pixels.
    EXPECT_EQ(clipper.image().bitmap().cacheKey(), first.bitmap().cacheKey());
    clipper.layoutIfNeeded();
    EXPECT_EQ(clipper.image().bitmap().cacheKey(), second.bitmap().cacheKey());
    // The clip sits 5 in from the right edge, at x 52.5, and its negative y lets it stick out
    // above the picture.
    EXPECT_EQ(clipper.clipperImageView()->frame(), QRectF(72 - 14.5 - 5, -12, 14.5, 33.5));
}

TEST_F(ComposeImageViewsTest, Screenshots)
{
    screen()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
    auto *panel = new JurvanImagableTextedView(QRectF(0, 94, 320, 124.5), screen());
    panel->setImage(filled(QColor(0x6A, 0xA8, 0xD8)));
    panel->setText(QStringLiteral("周末去云溪古镇，推荐这家老店"));
    shoot(QStringLiteral("share_compose_panel.png"));

    auto *strip = new JurvanShareImageScrollView(QRectF(0, 94, 320, 155), screen());
    // An alpha of 204 out of 255 makes the strip 80% opaque, so the panel placed at the same y
    // shows through it.
    strip->setBackgroundColor(QColor(255, 255, 255, 204));
    strip->setImages({filled(QColor(0x6A, 0xA8, 0xD8)), filled(QColor(0xE0, 0x8E, 0x4B)), filled(QColor(0x7C, 0xB3, 0x6B))});
    strip->setScrollToIndex(1, false);
    shoot(QStringLiteral("share_compose_strip.png"));
}
