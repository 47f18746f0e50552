/*
 * Drives the share compose screen against a local server that stands in for both the API and the
 * image host. The fixture points the app at the server and prepares an entity with twenty
 * characters and two pictures; a test adjusts that entity or the selected vendors, presents the
 * screen, types text and taps send. Results are read from the screen, from its toast and from the
 * requests the server recorded. Sending is asynchronous, so those tests wait for isSending() to
 * turn false before they look at the outcome.
 */
#include "ShareTestSupport.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Uploads/JurvanShareCouponUploadTask.h"
#include "Core/Model/JurvanSharableEntity.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanClipperImageView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanImagableTextedView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"
#include "ViewControllers/Shared/Share/JurvanCountedLabel.h"
#include "ViewControllers/Shared/Share/ShareViaBaseViewController.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

namespace {

// A coupon-like thing to share with a fixed text and pictures.
class TestEntity : public JurvanSharableEntity
{
public:
    QString text;
    // No value means the entity offers no pictures at all, which hides the picture view on the
    // screen.
    std::optional<QStringList> images;
    QString sharableEntityId() const override { return QStringLiteral("9001"); }
    // Deliberately null, so that a test can see the screen turn it into an empty but non-null
    // string.
    QString sharableItemId() const override { return QString(); }
    QString sharableText() const override { return text; }
    std::optional<QStringList> sharableImageIds() const override { return images; }
    qint32 shareType() const override { return ShareCoupon; }
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override
    {
        // The coupon kind makes the entity's id travel as couponId in the request.
        return presetShareUploadTask(ShareUploadTaskFactory::Kind::Coupon);
    }
};

class ShareViaBaseViewControllerTest : public sharetest::ShareTest
{
protected:
    // The server is a member and therefore already exists when this body asks for its host.
    ShareViaBaseViewControllerTest()
    {
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        entity->text = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
        entity->images = QStringList {QStringLiteral("img1"), QStringLiteral("img2")};
    }
    // Presents without animation and settles, so the screen has its view when it is returned. The
    // entity is shared with the fixture, and tests change it before calling this.
    ShareViaBaseViewController *open()
    {
        auto *screenController = new ShareViaBaseViewController;
        screenController->setSharableEntity(entity);
        screenController->setTitle(QStringLiteral("分享到新浪微博"));
        window().rootViewController()->presentViewController(screenController, false);
        uitest::settle();
        return screenController;
    }
    void selectVendors(const QStringList &ids)
    {
        // The vendors are saved first because the selection is read back from the saved list; a
        // list saved later would not be in it.
        setVendors(ids);
        SocialVendors::setSelectedVendors(JurvanSDLibraryAccount::getVendors());
    }
    QString toastText(ShareViaBaseViewController *compose) const
    {
        // Finds the toast by its tag in the screen's view. With no toast the result is a null
        // string, which matches none of the expected texts, so it can be polled while waiting.
        auto *label = qobject_cast<pf::Label *>(compose->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }

    LocalServer server;
    std::shared_ptr<TestEntity> entity = std::make_shared<TestEntity>();
};

} // namespace

TEST_F(ShareViaBaseViewControllerTest, CountsWhatIsLeftAndSendsAnOverLongTextWhole)
{
    ShareViaBaseViewController *compose = open();
    EXPECT_EQ(compose->countedLabel()->countLabel()->text(), QStringLiteral("120 字"));
    // The entity's 20 characters count too: 125 + 20 = 145, so 140 - 145 gives -5. Going over the
    // limit does not cut the text, and all 145 are sent.
    compose->textedView()->setText(QString(125, QChar(u'字')));
    compose->reloadRemainderCount();
    EXPECT_EQ(compose->countedLabel()->remainderCount(), -5);
    EXPECT_EQ(compose->shareText().size(), 145);
}

TEST_F(ShareViaBaseViewControllerTest, TaskValues)
{
    // No list gives a null string and an empty list an empty one. Each id is followed by a comma,
    // the last one included.
    EXPECT_TRUE(ShareViaBaseViewController::stringForVendors(std::nullopt).isNull());
    EXPECT_EQ(ShareViaBaseViewController::stringForVendors(QList<QString> {}), QStringLiteral(""));
    EXPECT_EQ(ShareViaBaseViewController::stringForVendors(QList<QString> {"11", "12"}), QStringLiteral("11,12,"));

    entity->text = QStringLiteral("abc");
    ShareViaBaseViewController *compose = open();
    compose->textedView()->setText(QStringLiteral("hi"));
    // The typed text comes first and the entity's text follows with nothing between them.
    EXPECT_EQ(compose->shareText(), QStringLiteral("hiabc"));
    compose->textedView()->setText(QString());
    EXPECT_EQ(compose->shareText(), QStringLiteral("abc"));
    // With no picture requested, the entity's first one is taken.
    EXPECT_EQ(compose->imageId(), QStringLiteral("img1"));
    EXPECT_EQ(compose->entityId(), QStringLiteral("9001"));
    EXPECT_EQ(compose->entityItemId(), QStringLiteral(""));
    // Needs its own check, as QString compares a null string equal to an empty one.
    EXPECT_FALSE(compose->entityItemId().isNull());
}

TEST_F(ShareViaBaseViewControllerTest, RequestedPictureIsPreselected)
{
    // Built by hand instead of through open(), because the requested picture has to be set before
    // the screen is presented.
    auto *compose = new ShareViaBaseViewController;
    compose->setSharableEntity(entity);
    compose->setRequestedImage(QStringLiteral("img2"));
    window().rootViewController()->presentViewController(compose, false);
    uitest::settle();
    EXPECT_EQ(compose->imageId(), QStringLiteral("img2"));
    EXPECT_EQ(std::get<QString>(*compose->imageScrollView()->selectedImage()), QStringLiteral("img2"));

    // The first screen has to go before the root presents another.
    window().rootViewController()->dismissViewController(false);
    uitest::settle();
    entity->images.reset();
    ShareViaBaseViewController *bare = open();
    EXPECT_TRUE(bare->textedView()->imageView()->isHidden());
    EXPECT_EQ(bare->imageId(), QStringLiteral(""));
}

TEST_F(ShareViaBaseViewControllerTest, SendsOnceWhileASendRuns)
{
    selectVendors({QStringLiteral("11")});
    ShareViaBaseViewController *compose = open();
    compose->textedView()->setText(QStringLiteral("好券"));
    compose->navigationRightButtonTapped();
    EXPECT_EQ(toastText(compose), QStringLiteral("努力分享中…"));
    // Tapped again with no wait between, while the first send still runs; the server must
    // therefore see one request.
    compose->navigationRightButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return !compose->isSending(); }));
    const QList<sample::RecordedRequest> sent = server.requests().to(QStringLiteral("/api/share/article"));
    // Stops the test here if the count is wrong, since first() must not be called on an empty
    // list.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().param(QStringLiteral("target")), QStringLiteral("11,"));
    EXPECT_EQ(sent.first().param(QStringLiteral("text")), QStringLiteral("好券") + entity->text);
    EXPECT_EQ(sent.first().param(QStringLiteral("imageId")), QStringLiteral("img1"));
    EXPECT_EQ(sent.first().param(QStringLiteral("couponId")), QStringLiteral("9001"));
    // Waited for separately, since the success toast need not be up at the moment isSending()
    // turns false.
    EXPECT_TRUE(waitUntil([&] { return toastText(compose) == QStringLiteral("分享成功"); }));
    // The page stays open and may send again.
    compose->navigationRightButtonTapped();
    EXPECT_TRUE(compose->isSending());
}

TEST_F(ShareViaBaseViewControllerTest, FailureShowsTheServersWordsAndKeepsTheText)
{
    // Nothing is scripted for the failure here; selecting vendor 12 is what sets this send apart
    // from the successful one, apart from the typed text.
    selectVendors({QStringLiteral("12")});
    ShareViaBaseViewController *compose = open();
    compose->textedView()->setText(QStringLiteral("留着"));
    compose->navigationRightButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return !compose->isSending(); }));
    EXPECT_TRUE(waitUntil([&] { return toastText(compose) == QStringLiteral("腾讯微博授权已过期"); }));
    // A failed send leaves the typed text in place, so it can be sent again without retyping.
    EXPECT_EQ(compose->textedView()->text(), QStringLiteral("留着"));
}

TEST_F(ShareViaBaseViewControllerTest, Screenshots)
{
    uitest::ImmediateAnimations immediate;
    ShareViaBaseViewController *compose = open();
    compose->textedView()->setText(QStringLiteral("这家早餐店的豆浆很香，推荐大家去试试"));
    // Brings the count up to date for the picture: 18 typed and 20 from the entity leave 102.
    compose->reloadRemainderCount();
    shoot(QStringLiteral("share_compose_editing.png"));
    // Calls the delegate method directly in place of a tap on the picture; the screen then
    // switches to choosing one.
    compose->imagableTextedViewDidTapImageView(compose->textedView());
    uitest::settle();
    EXPECT_TRUE(compose->isChoosingPicture());
    shoot(QStringLiteral("share_compose_choosing_picture.png"));
}
