#include "UICommon/Containers/JVSDCornerSuperView.h"

#include "Platform/UI/Controls/ImageView.h"
#include "UIUtils/Images/JVSDImageCache.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

TEST(JVSDCornerSuperViewTest, ContentStaysBelowTheCornerPieces)
{
    JVSDCornerSuperView container(QRectF(0, 0, 300, 100));
    for (pf::ImageView *corner : {container.topLeftCorner(), container.bottomRightCorner()})
        EXPECT_EQ(corner->frame(), QRectF());
    auto *content = new pf::View(QRectF(0, 0, 300, 100), &container);
    EXPECT_EQ(container.subviews().last(), container.bottomRightCorner());
    EXPECT_EQ(container.contentSubviews(), QList<pf::View *>({content}));
    EXPECT_TRUE(container.isMaskView(container.topRightCorner()));
    EXPECT_FALSE(container.isMaskView(nullptr));
}

TEST(JVSDCornerSuperViewTest, PlacesThePiecesOfTheStyle)
{
    JVSDCornerSuperView container(QRectF(0, 0, 300, 100));
    container.setCornerStyle(1);
    container.setCornerRadius(8);
    container.setCornerColor(Qt::white);
    container.showCorner();
    ASSERT_TRUE(waitUntil([&] { return !container.topRightCorner()->image().isNull(); }));
    EXPECT_EQ(container.topLeftCorner()->frame(), QRectF(0, 0, 8, 8));
    EXPECT_EQ(container.topRightCorner()->frame(), QRectF(292, 0, 8, 8));
    EXPECT_TRUE(container.bottomLeftCorner()->isHidden());
    EXPECT_EQ(container.topRightCorner()->image().orientation(), pf::Image::Orientation::Right);

    container.setCornerStyle(6);
    container.setCornerImageWithLeftTopImage(container.topLeftCorner()->image());
    EXPECT_FALSE(container.topLeftCorner()->isHidden()); // other styles leave the pieces
    container.setCornerStyle(3);
    container.setCornerImageWithLeftTopImage(container.topLeftCorner()->image());
    EXPECT_TRUE(container.topLeftCorner()->isHidden());
}

TEST(JVSDCornerSuperViewTest, TheCornerRegionIsOutsideTheRounding)
{
    const pf::Image corner = JVSDCornerSuperView::topLeftCornerImage(10, Qt::red, 2);
    ASSERT_EQ(corner.bitmap().size(), QSize(20, 20));
    EXPECT_EQ(corner.bitmap().pixelColor(0, 0).alpha(), 255);
    EXPECT_EQ(corner.bitmap().pixelColor(19, 19).alpha(), 0);
}

TEST(JVSDCornerSuperViewTest, ViewsWithOneKeyShareOneDrawing)
{
    const QString key = QStringLiteral("test-corner-%1").arg(quintptr(this), 0, 16);
    JVSDCornerSuperView first(QRectF(0, 0, 100, 40));
    first.setCornerRadius(6);
    first.setCornerColor(Qt::white);
    first.showCornerWithKey(key);
    ASSERT_TRUE(waitUntil([&] { return !first.topLeftCorner()->image().isNull(); }));
    JVSDCornerSuperView second(QRectF(0, 0, 100, 40));
    second.setCornerRadius(6);
    second.setCornerColor(Qt::black); // not part of the key
    second.showCornerWithKey(key);
    EXPECT_EQ(second.topLeftCorner()->image().bitmap(), first.topLeftCorner()->image().bitmap()); // at once
    EXPECT_EQ(JVSDCornerSuperView::cornerCacheKey(QStringLiteral("k"), 6), QStringLiteral("k{6, 6}"));
}

TEST(JVSDCornerSuperViewTest, TheShadowSurroundsTheViewWithTheShapeCutOut)
{
    pf::View superview(QRectF(0, 0, 320, 200));
    auto *container = new JVSDCornerSuperView(QRectF(50, 60, 100, 40), &superview);
    container->setCornerRadius(6);
    container->setShadowOffset(QSizeF(0, 2), 4, QColor(0, 0, 0, 120));
    ASSERT_TRUE(waitUntil([&] { return container->shadowView() != nullptr; }));
    EXPECT_EQ(container->shadowView()->frame(), QRectF(30, 40, 140, 80));
    EXPECT_EQ(container->shadowView()->superview(), &superview);
    const QImage shadow = container->shadowView()->image().bitmap();
    EXPECT_EQ(shadow.size(), QSize(280, 160));
    EXPECT_EQ(shadow.pixelColor(140, 80).alpha(), 0); // the shape itself is cut out
    EXPECT_GT(shadow.pixelColor(140, 126).alpha(), 0); // below it, the shadow
}

} // namespace
