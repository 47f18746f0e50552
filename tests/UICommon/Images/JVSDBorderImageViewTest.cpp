#include "UICommon/Images/JVSDBorderImageView.h"

#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/ImageHostFixture.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

namespace {

pf::Image bluePicture()
{
    QImage bitmap(40, 40, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    return pf::Image(bitmap);
}

using JVSDBorderImageViewTest = ShippedResourcesTest;

} // namespace

TEST_F(JVSDBorderImageViewTest, TheBorderIsTheInnerHalfOfATwiceAsWideStroke)
{
    JVSDBorderImageView view(QRectF(0, 0, 62.5, 62.5));
    view.setBorderColor(QColor(204, 204, 204));
    view.setBorderWidth(0.5);
    const QImage border = view.drawBorderImageWithBounds().bitmap();
    EXPECT_EQ(border.size(), QSize(125, 125)); // at the screen's scale
    EXPECT_EQ(border.pixelColor(0, 60), QColor(204, 204, 204));
    EXPECT_EQ(border.pixelColor(1, 60).alpha(), 0);
    EXPECT_EQ(border.pixelColor(60, 60).alpha(), 0);

    view.setBorderWidth(5);
    const QImage thick = view.drawBorderImageWithBounds().bitmap();
    EXPECT_EQ(thick.pixelColor(9, 60), QColor(204, 204, 204));
    EXPECT_EQ(thick.pixelColor(10, 60).alpha(), 0);
}

TEST_F(JVSDBorderImageViewTest, SettingsShowWithTheNextPicture)
{
    JVSDBorderImageView view(QRectF(0, 0, 60, 60));
    EXPECT_EQ(view.borderColor(), QColor(Qt::red));
    EXPECT_EQ(view.borderWidth(), 5);
    EXPECT_EQ(view.shadowOffset(), QSizeF(3, 3));
    EXPECT_EQ(view.imageView(), nullptr);
    EXPECT_TRUE(view.imageId().isNull());

    view.setImage(bluePicture());
    ASSERT_NE(view.imageView(), nullptr);
    EXPECT_EQ(view.imageView()->frame(), QRectF(0, 0, 60, 60));
    EXPECT_EQ(view.image().bitmap().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(view.borderImageView()->image().bitmap().pixelColor(0, 30), QColor(Qt::red));
    EXPECT_EQ(view.pf::View::shadowColor(), QColor(Qt::green));
    EXPECT_EQ(view.pf::View::shadowOpacity(), 1) << "10 is as opaque as a shadow gets";

    view.setBorderColor(Qt::gray);
    view.setShadowColor(Qt::transparent);
    EXPECT_EQ(view.borderImageView()->image().bitmap().pixelColor(0, 30), QColor(Qt::red)) << "not yet";
    view.setClearBackgroundWithBorder();
    EXPECT_TRUE(view.imageView()->isHidden());
    EXPECT_EQ(view.borderImageView()->image().bitmap().pixelColor(0, 30), QColor(Qt::gray));
    EXPECT_EQ(view.pf::View::shadowColor(), QColor(Qt::transparent));
}

namespace {

using JVSDBorderImageViewLoadTest = ImageHostFixture;

} // namespace

TEST_F(JVSDBorderImageViewLoadTest, AnIdIsShownByTheRemoteImageViewUnderTheBorder)
{
    JVSDBorderImageView bordered(QRectF(0, 0, 62.5, 62.5));
    bordered.setImageId(QStringLiteral("portal.200.150.0.3"));
    EXPECT_EQ(bordered.imageId(), QStringLiteral("portal.200.150.0.3"));
    EXPECT_EQ(bordered.imageView()->autoresizingMask(), pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    EXPECT_EQ(bordered.subviews().last(), bordered.borderImageView());
    EXPECT_TRUE(waitUntil([&] { return bordered.imageView()->imageHasDisplayed(); }));
}
