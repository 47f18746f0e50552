#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/RotationAnimation.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewAnimation.h"
#include "SkinColours.h"
#include "UICategories/CAAnimationExtension.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICategories/UIGestureRecognizerIdentifier.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICategories/UIImageWithColor.h"
#include "UICategories/UIViewExtensions.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

TEST(UIViewExtensionsTest, FadingOutAHiddenViewShowsItFadesItAndHidesItAtFullAlpha)
{
    uitest::ImmediateAnimations immediate;
    pf::View view(QRectF(0, 0, 10, 10));
    view.setHidden(true);
    QStringList events;
    UIViewExtensions::setHidden(&view, true, true, [&] { events << QStringLiteral("done"); });
    EXPECT_FALSE(view.isHidden()) << "visible while it fades";
    EXPECT_DOUBLE_EQ(view.alpha(), 0);
    uitest::settle();
    EXPECT_TRUE(view.isHidden());
    EXPECT_DOUBLE_EQ(view.alpha(), 1);
    EXPECT_EQ(events, QStringList{"done"});

    UIViewExtensions::setHidden(&view, false, true, [&] { events << QStringLiteral("shown"); });
    uitest::settle();
    EXPECT_FALSE(view.isHidden());
    EXPECT_DOUBLE_EQ(view.alpha(), 1);
    EXPECT_EQ(events, QStringList({"done", "shown"}));
}

TEST(UIViewExtensionsTest, WithoutAnimationTheFlagIsSetAndTheCompletionRunsAtOnce)
{
    pf::View view(QRectF(0, 0, 10, 10));
    int completions = 0;
    UIViewExtensions::setHidden(&view, true, false, [&] { ++completions; });
    EXPECT_TRUE(view.isHidden());
    EXPECT_EQ(completions, 1);
}

TEST(UIViewExtensionsTest, InterruptedFadeRunsNoCompletion)
{
    const uitest::ManualAnimationClock clock;
    pf::View view(QRectF(0, 0, 10, 10));
    int completions = 0;
    UIViewExtensions::setHidden(&view, true, true, [&] { ++completions; });
    view.setAlpha(0.5);
    pf::AnimationDriver::advanceBy(qint64(UIViewExtensions::kFadeDuration * 1000) + 100);
    uitest::settle();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(view.isHidden());
    EXPECT_DOUBLE_EQ(view.alpha(), 0.5);
}

// A fade's completion runs a turn after its end. A fade the other way started in between (the
// reply that stops a search arriving as the search's fades end) has the last word: the view is
// not hidden behind it.
TEST(UIViewExtensionsTest, AFadeStartedAsTheLastOneEndsHasTheLastWord)
{
    const uitest::ManualAnimationClock clock;
    const qint64 fadeMs = qint64(UIViewExtensions::kFadeDuration * 1000) + 100;
    pf::View view(QRectF(0, 0, 10, 10));
    QStringList events;
    UIViewExtensions::setHidden(&view, true, true, [&] { events << QStringLiteral("hidden"); });
    pf::AnimationDriver::advanceBy(fadeMs);
    UIViewExtensions::setHidden(&view, false, true, [&] { events << QStringLiteral("shown"); });
    uitest::settle();
    pf::AnimationDriver::advanceBy(fadeMs);
    uitest::settle();
    EXPECT_FALSE(view.isHidden());
    EXPECT_DOUBLE_EQ(view.alpha(), 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("shown")});
}

TEST(UIImageWithColorTest, OnePointOfTheColour)
{
    const pf::Image image = UIImageWithColor::imageWithColor(QColor(10, 20, 30));
    EXPECT_EQ(image.size(), QSizeF(1, 1));
    EXPECT_EQ(image.scale(), 1);
    EXPECT_EQ(image.bitmap().pixelColor(0, 0), QColor(10, 20, 30));
}

TEST(JurvanSeparatorTest, TakesTheSkinsHairlineColour)
{
    SkinColours skin;
    JurvanSeparator separator(QRectF(15, 43.5, 305, 0.5));
    EXPECT_EQ(separator.backgroundColor(), SkinColours::Hairline);
    EXPECT_EQ(separator.frame(), QRectF(15, 43.5, 305, 0.5));
}

TEST(SmallCategoriesTest, ItalicFontIdentifierAndEndlessTurn)
{
    const QFont font = UIFontItalicFont::italic(QFont(QStringLiteral("Noto Sans CJK SC"), 14));
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.pointSizeF(), 14);

    pf::View view(QRectF(0, 0, 20, 20));
    auto *tap = new pf::TapGestureRecognizer;
    view.addGestureRecognizer(tap);
    EXPECT_FALSE(UIGestureRecognizerIdentifier::gestureRecognizerIdentifier(tap).isValid());
    UIGestureRecognizerIdentifier::setGestureRecognizerIdentifier(tap, QStringLiteral("avatar"));
    EXPECT_EQ(UIGestureRecognizerIdentifier::gestureRecognizerIdentifier(tap), QVariant(QStringLiteral("avatar")));

    CAAnimationExtension::activityIndicatorAnimation(&view, QStringLiteral("spin"));
    EXPECT_TRUE(pf::RotationAnimation::has(&view, QStringLiteral("spin")));
    pf::RotationAnimation::remove(&view, QStringLiteral("spin"));
    EXPECT_EQ(CAAnimationExtension::activityIndicatorAnimation(nullptr, QStringLiteral("spin")), nullptr);
}

class ImageViewSetImageTest : public ::testing::Test
{
protected:
    // Loads started here go nowhere but the loopback.
    void SetUp() override
    {
        previousImageHost = WelmAppHostInfo::info().imageHost();
        WelmAppHostInfo::info().setImageHost(QStringLiteral("127.0.0.1:9"));
    }
    void TearDown() override { WelmAppHostInfo::info().setImageHost(previousImageHost); }

    QString previousImageHost;
    pf::ImageView imageView{QRectF(0, 0, 80, 60)};
    pf::Image placeholder = UIImageWithColor::imageWithColor(Qt::gray);
    pf::Image picture = UIImageWithColor::imageWithColor(Qt::green);
};

TEST_F(ImageViewSetImageTest, ImageIsShownAndNoImageLeavesThePlaceholder)
{
    UIImageViewExtensions::setImage(&imageView, picture, 80, 60, placeholder);
    EXPECT_EQ(imageView.image().bitmap(), picture.bitmap());
    UIImageViewExtensions::setImage(&imageView, pf::Image(), 80, 60, placeholder);
    EXPECT_EQ(imageView.image().bitmap(), placeholder.bitmap());
}

TEST_F(ImageViewSetImageTest, ServerImagesAreAskedForAtTheWholePointsShown)
{
    const QString id = QStringLiteral("FgTq3.640.480.0.52881");
    UIImageViewExtensions::setImage(&imageView, id, 80.7, 60.2, placeholder);
    EXPECT_EQ(imageView.remoteImage().url(), ImageURLs::imageURLWithImageId(id, 80, 60));
    EXPECT_EQ(imageView.image().bitmap(), placeholder.bitmap());

    auto record = std::make_shared<JurvanImage>();
    record->imageId = QStringLiteral("Kq9Zr.800.600.0.1234");
    UIImageViewExtensions::setImage(&imageView, record, 40, 30, placeholder);
    EXPECT_EQ(imageView.remoteImage().url(), ImageURLs::imageURLWithImageId(record->imageId, 40, 30));
}

TEST_F(ImageViewSetImageTest, DraftPictureShowsItsLocalPictureUntilUploaded)
{
    auto draft = JurvanDraftImage::withOriginImage(picture.bitmap());
    UIImageViewExtensions::setImage(&imageView, draft, 80, 60, placeholder);
    EXPECT_EQ(imageView.image().bitmap(), picture.bitmap());

    auto uploaded = std::make_shared<JurvanDraftImage>();
    uploaded->imageId = QStringLiteral("FgTq3.640.480.0.52881");
    UIImageViewExtensions::setImage(&imageView, uploaded, 80, 60, placeholder);
    EXPECT_EQ(imageView.remoteImage().url(), ImageURLs::imageURLWithImageId(uploaded->imageId, 80, 0))
        << "a draft picture without a local copy comes at the view's width";
}

TEST_F(ImageViewSetImageTest, AnyOtherRecordLeavesThePlaceholder)
{
    UIImageViewExtensions::setImage(&imageView, picture, 80, 60, placeholder);
    UIImageViewExtensions::setImage(&imageView, std::make_shared<JurvanUser>(), 80, 60, placeholder);
    EXPECT_EQ(imageView.image().bitmap(), placeholder.bitmap());
    UIImageViewExtensions::setImage(&imageView, pf::CodingPtr(), 80, 60, placeholder);
    EXPECT_EQ(imageView.image().bitmap(), placeholder.bitmap());
    EXPECT_TRUE(imageView.remoteImage().url().isEmpty());
}

} // namespace
