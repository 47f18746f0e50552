#include "UICategories/ImageHostFixture.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "UICategories/UIImageViewJurvanImage.h"
#include "support/WaitUntil.h"

namespace {

using UIImageViewJurvanImageTest = ImageHostFixture;

std::shared_ptr<JurvanImage> serverImage(const QString &imageId)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    return image;
}

TEST_F(UIImageViewJurvanImageTest, LoadsTheImageAtTheViewsSize)
{
    struct Case { QRectF frame; QString query; };
    const Case cases[] = {
        {QRectF(0, 0, 100.7, 80.2), QStringLiteral("imageView2/2/w/200/h/160")},
        {QRectF(0, 0, 60, 0), QStringLiteral("imageView2/2/w/120")},
        {QRectF(), QString()},
    };
    for (const Case &c : cases) {
        pf::ImageView sized(c.frame);
        UIImageViewJurvanImage::setJurvanImage(sized, serverImage(QStringLiteral("portal.640.480.0.1")));
        EXPECT_EQ(sized.remoteImage().url().query(), c.query) << c.frame.width();
    }
    UIImageViewJurvanImage::setJurvanImage(view, serverImage(QStringLiteral("portal.640.480.0.1")));
    EXPECT_TRUE(waitUntil([&] { return !view.image().isNull(); }));
}

TEST_F(UIImageViewJurvanImageTest, AnImageWithoutIdLeavesTheViewAlone)
{
    const QImage shown(8, 8, QImage::Format_RGB32);
    view.setImage(shown);
    UIImageViewJurvanImage::setJurvanImage(view, nullptr);
    UIImageViewJurvanImage::setJurvanImage(view, serverImage(QString()));
    UIImageViewJurvanImage::setJurvanImage(view, serverImage(QStringLiteral("")));
    EXPECT_FALSE(view.image().isNull());
    EXPECT_TRUE(view.remoteImage().url().isEmpty());
}

} // namespace
