// The create-product pop-up: its two choices laid out across the top, each reporting its index,
// and the mask reporting only the hide request.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScreenTexts.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectItemView.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectView.h"

#include <QTest>

namespace {

// Keeps choices and hide requests apart, so a test can show that a tap caused one and not the
// other. The list also preserves the order of the taps.
class ChoiceRecorder : public CreateProductTypeSelectViewDelegate
{
public:
    void createProductTypeSelectView(CreateProductTypeSelectView *, int index) override { indexes << index; }
    void createProductTypeSelectViewWillHide(CreateProductTypeSelectView *) override { ++hides; }
    QList<int> indexes;
    int hides = 0;
};

class CreateProductTypeSelectViewTest : public forumtest::ForumCellsTest
{
protected:
    // Shown below a 64-point bar, over the rest of the window, as product management places it.
    CreateProductTypeSelectView *showPopup()
    {
        auto *bar = pageBar();
        bar->setTitle(QStringLiteral("商品管理"));
        // The frame is 504 points high: the 568 of the window less the 64 of the bar.
        auto *popup = new CreateProductTypeSelectView(QRectF(0, 64, 320, 568 - 64), root);
        popup->setDelegate(&recorder);
        popup->show();
        // Finishes the layout at once, so that the items have their frames before a test taps or
        // measures them.
        popup->layoutIfNeeded();
        pf::LayoutScheduler::flush();
        return popup;
    }
    // Sends a real mouse click to the window at the mapped position, so the view under that point
    // is found by normal event delivery and the caller need not name it.
    void tap(pf::View *view, QPointF point)
    {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, view->mapTo(&window(), point.toPoint()));
        pf::LayoutScheduler::flush();
    }
    ChoiceRecorder recorder;
};

TEST_F(CreateProductTypeSelectViewTest, ItemsCentreIconAndTitleAsOneGroup)
{
    const struct
    {
        const char *image;
        const char *title;
    } cases[] = {{"create_product_icon", "创建零售商品"}, {"create_groupproduct_icon", "开团"}};
    for (const auto &c : cases) {
        CreateProductTypeSelectItemView item(QString::fromUtf8(c.image), QString::fromUtf8(c.title));
        const QSizeF title = PointRounding::up(item.titleLabel()->sizeThatFits(QSizeF()));
        const QRectF icon = item.imageView()->frame();
        EXPECT_EQ(item.frame(), QRectF(0, 0, 160, 60));
        // Icon, a gap of 10 and title are centred in 160 points. With a title 60 wide the icon
        // starts at (160 - 40 - 60 - 10) / 2 = 25 and ends at 65, the title runs from 75 to 135,
        // and 25 points remain on the right.
        EXPECT_EQ(icon, QRectF((160 - 40 - title.width() - 10) / 2, 10, 40, 40)) << c.title;
        EXPECT_EQ(item.titleLabel()->frame().left(), icon.right() + 10);
        EXPECT_EQ(item.titleLabel()->frame().center().y(), 30);
        EXPECT_EQ(item.titleLabel()->textColor(), QColor(0x43, 0x43, 0x43));
        EXPECT_EQ(item.backgroundColor(), QColor(Qt::white));
        EXPECT_FALSE(item.imageView()->image().isNull()) << c.image << " is among the resources";
    }
}

TEST_F(CreateProductTypeSelectViewTest, EachChoiceReportsItsIndexAndTheMaskOnlyTheHide)
{
    CreateProductTypeSelectView *popup = showPopup();
    // The points 80 and 240 at height 30 are the centres of the two items, which are 160 by 60
    // each.
    tap(popup, QPointF(80, 30));
    tap(popup, QPointF(240, 30));
    EXPECT_EQ(recorder.indexes, (QList<int>{CreateProductTypeSelectView::RetailProductIndex,
                                            CreateProductTypeSelectView::GroupProductIndex}));
    EXPECT_EQ(recorder.hides, 0);

    // A height of 300 is well below the 60-point row of items, so the tap lands on the mask.
    tap(popup, QPointF(160, 300));
    EXPECT_EQ(recorder.hides, 1);
    EXPECT_EQ(recorder.indexes.size(), 2) << "a tap below the choices reports no index";
}

TEST_F(CreateProductTypeSelectViewTest, ScreenshotBelowTheBar)
{
    CreateProductTypeSelectView *popup = showPopup();
    const QImage shot = writeShot(QStringLiteral("create-product-type-popup"));

    EXPECT_TRUE(uitest::showsTexts(popup, {QStringLiteral("创建零售商品"), QStringLiteral("开团")}));
    // Frames here are relative to the pop-up, so the mask starts at 0 and not at 64.
    EXPECT_EQ(popup->maskView()->frame(), QRectF(0, 0, 320, 504)) << "the mask fills the pop-up";
    EXPECT_EQ(popup->productItemView()->frame(), QRectF(0, 0, 160, 60));
    EXPECT_EQ(popup->groupProductItemView()->frame(), QRectF(160, 0, 160, 60));
    // The divider lies on the left edge of the second item and takes no width from either.
    EXPECT_EQ(popup->dividerView()->frame(), QRectF(160, 0, 0.5, 60));
    // The items stay white over the dimmed page, the mask below them darkens it.
    EXPECT_EQ(shot.pixelColor(20, 2 * 64 + 4), QColor(Qt::white));
    // The picture has two pixels to a point, so this reads the point (160, 300) in the dimmed
    // area. The white sample above, at row 2 * 64 + 4, is 2 points below the bar. White has a
    // lightness of 255, so a value under 200 shows real dimming.
    EXPECT_LT(shot.pixelColor(320, 2 * 300).lightness(), 200);
}

} // namespace
