#include "UICategories/ImageHostFixture.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "support/WaitUntil.h"

namespace {

using UIImageViewJurvanDraftImageTest = ImageHostFixture;

TEST_F(UIImageViewJurvanDraftImageTest, ShowsThePictureOnTheDeviceOrClearsTheViewWithoutOne)
{
    const QImage shown(8, 8, QImage::Format_RGB32);
    view.setImage(shown);
    UIImageViewJurvanDraftImage::setImageWithDraftImage(view, nullptr);
    EXPECT_FALSE(view.image().isNull()) << "nothing to show, nothing changes";

    const QImage picked(30, 20, QImage::Format_RGB32);
    auto uploadedToo = JurvanDraftImage::withOriginImage(picked);
    uploadedToo->imageId = QStringLiteral("portal.640.480.0.1");
    UIImageViewJurvanDraftImage::setImageWithDraftImage(view, uploadedToo);
    EXPECT_EQ(view.image().bitmap().size(), picked.size()) << "the device's picture wins over the server's";

    UIImageViewJurvanDraftImage::setImageWithDraftImage(view, std::make_shared<JurvanDraftImage>());
    EXPECT_TRUE(view.image().isNull());
    EXPECT_FALSE(view.remoteImage().isLoading());
}

TEST_F(UIImageViewJurvanDraftImageTest, LoadsAnUploadedPictureAtTheViewsWidth)
{
    auto uploaded = std::make_shared<JurvanDraftImage>();
    uploaded->imageId = QStringLiteral("portal.640.480.0.1");
    UIImageViewJurvanDraftImage::setImageWithDraftImage(view, uploaded);

    EXPECT_EQ(view.remoteImage().url(), ImageURLs::imageURLWithImageId(uploaded->imageId, 100, 0));
    EXPECT_TRUE(view.remoteImage().url().toString().endsWith(QStringLiteral("imageView2/2/w/200")));
    EXPECT_TRUE(waitUntil([&] { return !view.image().isNull(); }));
}

} // namespace
