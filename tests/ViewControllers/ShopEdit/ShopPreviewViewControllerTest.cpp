// The shop preview against the sample portal: what it shows of a draft, publishing a new shop
// (its picture sent once, the create announcement, no second shop), an edit (the update
// announcement, the change kept by the server), and refusals and failed pictures (the server's
// text, a retry that sends only what is missing).
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"
#include "ViewControllers/Coupon/CouponTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Seller/ShopEdit/ShopPreviewPublisher.h"
#include "ViewControllers/Seller/ShopEdit/ShopPreviewViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"
#include "sample/ReplyHold.h"

namespace {

using sample::Fault;
using Preview = ShopPreviewViewController;

// Builds a picture as the user would have just picked it: a plain 64 by 48 bitmap with no server
// id. Such a picture has to be uploaded before the shop is sent, so the number of picked()
// pictures in a draft decides the upload counts expected below.
std::shared_ptr<JurvanDraftImage> picked(Qt::GlobalColor colour)
{
    QImage bitmap(64, 48, QImage::Format_RGB32);
    bitmap.fill(colour);
    return JurvanDraftImage::withOriginImage(bitmap);
}

// The counterpart of picked(): an id and no bitmap. The server already holds such a picture, so
// publishing refers to it by id and uploads nothing.
std::shared_ptr<JurvanImage> onServer(const QString &imageId)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    return image;
}

// A new shop as the editor fills it for aming, with a newly picked shop picture.
std::shared_ptr<JurvanFormDraft> newShopDraft(const QString &title)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->title = title;
    shop->memo = QStringLiteral("每日清晨进货，当季水果新鲜到店。");
    shop->type = 2;
    shop->clipId = QStringLiteral("102");
    shop->clipName = QStringLiteral("便民服务");
    shop->openTime = QStringLiteral("08:00");
    shop->closeTime = QStringLiteral("21:30");
    shop->msg = true;
    shop->lat = QStringLiteral("27.837200");
    shop->lng = QStringLiteral("119.658100");
    // A fixed moment instead of the current time, so that nothing drawn from it changes between
    // runs. The update time in editedShopDraft() lies 86400 seconds, one day, after it.
    shop->createTime = QDateTime::fromSecsSinceEpoch(1765670400);
    shop->owner = std::make_shared<JurvanFormContact>();
    shop->owner->name = QStringLiteral("阿明");
    shop->owner->tel = QStringLiteral("13905760001");
    shop->owner->address = QStringLiteral("城南桂花巷12号");
    auto draft = std::make_shared<JurvanFormDraft>();
    draft->virtualForm = shop;
    // Two pictures of this draft need an upload, this one and the second gallery entry; the first
    // gallery entry is on the server already. Tests that count requests to "/" rely on this mix.
    draft->formDraftImage = picked(Qt::darkCyan);
    draft->pics = {onServer(QStringLiteral("shop.640.480.0.13")), picked(Qt::darkYellow)};
    return draft;
}

// aming's shop 6003 as the editor hands it over when the picture was kept.
std::shared_ptr<JurvanFormDraft> editedShopDraft()
{
    // Starts from the new draft and then removes whatever would need an upload: the shop picture
    // becomes null, with imageId naming the kept one, and the gallery shrinks to its server entry.
    // The form id is what ties the draft to an existing shop.
    auto draft = newShopDraft(QStringLiteral("云溪鲜果行·城南店"));
    draft->virtualForm->formId = QStringLiteral("6003");
    draft->virtualForm->imageId = QStringLiteral("shop.640.480.0.3");
    draft->virtualForm->updateTime = QDateTime::fromSecsSinceEpoch(1765756800);
    draft->formDraftImage = nullptr;
    draft->pics = {onServer(QStringLiteral("shop.640.480.0.13"))};
    return draft;
}

// Signs in to the sample server, sends picture uploads there as well and records both success
// announcements. A test usually goes through open(), confirm() and ended(), then compares the
// recorded announcements with the requests the server logged. The upload host, the manual clock
// and the notification centre outlive a single test, so the destructor has to put them back.
class ShopPreviewViewControllerTest : public articletest::ArticleScreenTest
{
protected:
    // One received notification, kept by value so that a test can inspect it after the handler has
    // returned. The shop arrives as a general coding pointer, and tests cast it to JurvanShop.
    struct Announced
    {
        QString name;
        pf::CodingPtr shop;
        QVariantMap userInfo;
    };

    // The old upload host is read in the initializer list because the body overwrites it; the
    // destructor needs this value to restore the setting.
    ShopPreviewViewControllerTest() : m_previousUploadHost(WelmAppHostInfo::info().qnImageUploadHost())
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        coupontest::signInWithPhone(server);
        WelmAppHostInfo::info().setQnImageUploadHost(server.host());
        // The shared upload service must not take a token an earlier test's server gave it.
        static int day = 0;
        // With manual time the timer clock moves by explicit steps. The static counter grows from
        // fixture to fixture, so the first jumps 24 hours, the second 48 and the third 72, each
        // far beyond the one-second token lifetime set on the server.
        pf::Timer::setManualTime(true);
        server.setUploadTokenLifetime(std::chrono::seconds(1));
        pf::Timer::advance(std::chrono::hours(24 * ++day));
        // Both names are observed although a test expects one of them; a wrong or additional
        // announcement then shows up in the list instead of passing unnoticed.
        for (const QString &name :
             {JurvanFormViewControllerDidCreateFormNotification, JurvanFormViewControllerDidUpdateFormNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&m_observer, name, [this, name](const pf::Notification &n) {
                announced.append({name, n.object().value<pf::CodingPtr>(), n.userInfo()});
            });
    }
    // The handlers capture this, so they must be unregistered before the members go away. Open
    // dialogs are closed as well, or an alert left by one test could be found by shownAlert() in
    // the next.
    ~ShopPreviewViewControllerTest() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        pf::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        pf::Timer::setManualTime(false);
        WelmAppHostInfo::info().setQnImageUploadHost(m_previousUploadHost);
    }

    // Made by name and pushed, as the shop editor does.
    Preview *open(const std::shared_ptr<JurvanFormDraft> &draft, int flowType)
    {
        std::unique_ptr<pf::ViewController> made = ScreenByName::make(QStringLiteral("ShopPreviewViewController"));
        // Draft and flow type are set before the push, so the screen has both by the time it is
        // shown. The draft is shared, not copied: tests keep their pointer to change it later or
        // to read what publishing wrote into it.
        EXPECT_TRUE(ScreenByName::set(made.get(), "formDraft", QVariant::fromValue(draft)));
        EXPECT_TRUE(ScreenByName::set(made.get(), "flowType", flowType));
        auto *preview = qobject_cast<Preview *>(made.release());
        EXPECT_NE(preview, nullptr);
        // A plain controller lies underneath, which gives the preview something to go back to when
        // a test leaves it.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(preview, false);
        uitest::settle();
        // Forgets what signing in and opening have requested, so sentTo() counts from this point
        // on.
        server.requests().clear();
        return preview;
    }
    // Fires the button's event directly and does not wait for the outcome; follow it with ended()
    // or a wait of your own. Tests also call it while the button is disabled, to prove that no
    // second attempt starts.
    void confirm(Preview *preview)
    {
        preview->confirmButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    // Waits until the attempt ended: announced, or refused with the alert.
    ::testing::AssertionResult ended(Preview *preview)
    {
        // Besides waiting, this checks that the publisher agrees with the outcome. After a refusal
        // the list is empty and canPublish() must be true; after an announcement the list is
        // filled and canPublish() must be false. An alert shown while the publisher still counts
        // itself as busy therefore fails.
        if (waitUntil([&] { return !announced.isEmpty() || shownAlert(); }) && preview->publisher()->canPublish() ==
                                                                                  announced.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no outcome";
    }
    // Looks through the key window's alerts and skips those not presented, so an alert that still
    // exists after being dismissed is not mistaken for a new one. Null means that none is showing.
    static pf::AlertView *shownAlert()
    {
        for (pf::AlertView *alert : pf::Window::keyWindow()->findChildren<pf::AlertView *>())
            if (alert->isPresented())
                return alert;
        return nullptr;
    }
    // The path is compared as a whole: "/" counts picture uploads and leaves out the calls below
    // "/api/".
    int sentTo(const QString &path) { return int(server.requests().to(path).size()); }
    std::shared_ptr<JurvanShop> fetchShop(const QString &formId)
    {
        // The callback writes into these locals by reference, which is why the function waits for
        // the answer before it goes on.
        QJsonValue found;
        bool answered = false;
        JurvanSDLibraryShops::getFormWithFormId(formId, [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
            found = reply;
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        // Accepts both reply shapes, the shop wrapped in a "form" object or the shop as the reply
        // itself.
        return JurvanShop::fromDictionary(found[QStringLiteral("form")].isObject() ? found[QStringLiteral("form")] : found);
    }
    void shoot(const QString &name)
    {
        // Waits for the window to come to rest, so the picture does not catch a half-finished
        // transition. A failed assertion here leaves shoot() alone; the calling test continues.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }

    uitest::ImmediateAnimations immediate;
    QPointer<JurvanNavigationController> stack;
    // In order of arrival. Tests read an empty list as "nothing was published".
    QList<Announced> announced;

private:
    QString m_previousUploadHost;
    // Serves as the identity both observers are registered under, so a single removeObserver()
    // call drops them together.
    QObject m_observer;
};

TEST_F(ShopPreviewViewControllerTest, ShowsTheDraftAsBuyersWillSeeItOverTheConfirmButton)
{
    Preview *preview = open(newShopDraft(QStringLiteral("溪口鲜果铺")), 3);
    ASSERT_NE(preview, nullptr);
    // The content height is zero until the screen has been laid out; frames read earlier would be
    // meaningless.
    ASSERT_TRUE(waitUntil([&] { return preview->contentView()->contentSize().height() > 0; }));
    EXPECT_EQ(preview->navigationBar()->titleLabel()->text(), Preview::DefaultTitle);
    // The scroll view takes what the 64 pt at the top leave of a 568 pt high screen: 568 - 64 =
    // 504.
    EXPECT_EQ(preview->contentView()->frame(), QRectF(0, 64, 320, 504));
    EXPECT_EQ(preview->shopDetailView()->pictures().size(), 2) << "the draft's gallery, picked and kept";

    // Time band, detail, 25 pt, button, 45 pt, stacked without gaps.
    const qreal detailBottom = preview->shopDetailView()->frame().bottom();
    EXPECT_EQ(preview->timeView()->frame().top(), 0);
    EXPECT_EQ(preview->shopDetailView()->frame().top(), preview->timeView()->frame().bottom());
    // Worked through with a detail view ending at 600: the button starts at 625 and ends at 670,
    // and the content is 715 high, which leaves 45 pt free under the button.
    EXPECT_EQ(preview->confirmButton()->frame(), QRectF(10, detailBottom + 25, 300, 45));
    EXPECT_EQ(preview->contentView()->contentSize(), QSizeF(320, detailBottom + 25 + 45 + 45));
    EXPECT_TRUE(uitest::showsTexts(preview->view(), {QStringLiteral("溪口鲜果铺"), QStringLiteral("营业时间: 08:00-21:30"),
                                                     QStringLiteral("城南桂花巷12号")}));
    shoot(QStringLiteral("shop_preview_create"));

    // Scrolls to the very end, content height less visible height; with 715 of content and 504
    // visible that is an offset of 211. The button can lie below the first screenful, so its title
    // is checked after this.
    preview->contentView()->setContentOffset(
        QPointF(0, preview->contentView()->contentSize().height() - preview->contentView()->bounds().height()), false);
    EXPECT_TRUE(uitest::showsTexts(preview->view(), {Preview::ConfirmTitle}));
    shoot(QStringLiteral("shop_preview_create_bottom"));
}

TEST_F(ShopPreviewViewControllerTest, ANewShopSendsItsPictureOnceAndIsAnnouncedOnce)
{
    const auto draft = newShopDraft(QStringLiteral("溪口鲜果铺"));
    Preview *preview = open(draft, 3);
    confirm(preview);
    EXPECT_FALSE(preview->confirmButton()->isEnabled()) << "off while the attempt runs";
    // A second tap during the running attempt. The counts further down show that it added neither
    // an upload nor a shop.
    confirm(preview);
    ASSERT_TRUE(ended(preview));

    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name, JurvanFormViewControllerDidCreateFormNotification);
    const auto shop = std::dynamic_pointer_cast<JurvanShop>(announced.first().shop);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->title, QStringLiteral("溪口鲜果铺"));
    // The announcement names the preview that sent it, so a receiver can tell which screen to
    // remove, and carries the server's reply next to it.
    EXPECT_EQ(announced.first().userInfo.value(Preview::ViewControllerKey).value<QObject *>(), preview);
    EXPECT_EQ(announced.first().userInfo.value(Preview::UserInfoKey).toMap().value(QStringLiteral("code")).toInt(), 0);
    EXPECT_EQ(sentTo(QStringLiteral("/")), 2) << "the shop picture and the one picked gallery picture";
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/simple")), 1);
    // The id received for the uploaded picture is written back into the draft. The announced shop
    // carries the same id.
    EXPECT_FALSE(draft->virtualForm->imageId.isEmpty());
    EXPECT_EQ(shop->imageId, draft->virtualForm->imageId);

    // Still on screen until the opener moves the stack: a second tap makes no second shop.
    EXPECT_EQ(stack->topViewController(), preview);
    EXPECT_FALSE(preview->confirmButton()->isEnabled());
    confirm(preview);
    uitest::settle();
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/simple")), 1);
    EXPECT_EQ(announced.size(), 1);
}

// A column that reviews new shops: the shop is announced all the same, under review.
TEST_F(ShopPreviewViewControllerTest, AShopGoingToReviewIsAnnouncedWithItsStatus)
{
    const auto draft = newShopDraft(QStringLiteral("溪口鲜果铺"));
    // Replaces the column set by newShopDraft(); the sample server puts new shops of this one
    // under review.
    draft->virtualForm->clipId = QStringLiteral("74001");
    Preview *preview = open(draft, 12);
    confirm(preview);
    ASSERT_TRUE(ended(preview));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name, JurvanFormViewControllerDidCreateFormNotification);
    const auto shop = std::dynamic_pointer_cast<JurvanShop>(announced.first().shop);
    ASSERT_TRUE(shop);
    // The draft never set a status, so the value has to come out of publishing.
    EXPECT_EQ(shop->status, 11);
}

// Checks the mapping by itself, without opening a screen: 3, 12 and 32 count as creating, while 20
// and 0 give the update announcement.
TEST_F(ShopPreviewViewControllerTest, TheFlowTypeChoosesTheAnnouncement)
{
    EXPECT_EQ(ShopPreviewPublisher::successNotificationForFlowType(3), JurvanFormViewControllerDidCreateFormNotification);
    EXPECT_EQ(ShopPreviewPublisher::successNotificationForFlowType(12), JurvanFormViewControllerDidCreateFormNotification);
    EXPECT_EQ(ShopPreviewPublisher::successNotificationForFlowType(32), JurvanFormViewControllerDidCreateFormNotification);
    EXPECT_EQ(ShopPreviewPublisher::successNotificationForFlowType(20), JurvanFormViewControllerDidUpdateFormNotification);
    EXPECT_EQ(ShopPreviewPublisher::successNotificationForFlowType(0), JurvanFormViewControllerDidUpdateFormNotification);
}

TEST_F(ShopPreviewViewControllerTest, AnEditWithAKeptPictureUpdatesTheShopTheServerThenShows)
{
    Preview *preview = open(editedShopDraft(), 20);
    ASSERT_TRUE(waitUntil([&] { return preview->contentView()->contentSize().height() > 0; }));
    EXPECT_TRUE(uitest::showsTexts(preview->view(), {QStringLiteral("云溪鲜果行·城南店")}));
    shoot(QStringLiteral("shop_preview_edit"));

    confirm(preview);
    ASSERT_TRUE(ended(preview));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().name, JurvanFormViewControllerDidUpdateFormNotification);
    EXPECT_EQ(sentTo(QStringLiteral("/")), 0) << "a kept picture is not sent again";
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/updateSimple")), 1);

    // Reads the shop back from the server instead of relying on the announced object, which proves
    // that the edit was stored. The opening hours are those newShopDraft() filled in.
    const auto stored = fetchShop(QStringLiteral("6003"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title, QStringLiteral("云溪鲜果行·城南店"));
    EXPECT_EQ(stored->openTime, QStringLiteral("08:00"));
    EXPECT_EQ(stored->closeTime, QStringLiteral("21:30"));
}

// {"code": 1} is a refusal like any non-zero code: the server's text, no announcement.
TEST_F(ShopPreviewViewControllerTest, ARefusalShowsTheServersTextAndAnnouncesNothing)
{
    // This title already belongs to a shop on the sample server, which is what provokes the
    // refusal.
    const auto draft = newShopDraft(QStringLiteral("云溪鲜果行"));
    Preview *preview = open(draft, 3);
    confirm(preview);
    ASSERT_TRUE(ended(preview));
    EXPECT_TRUE(announced.isEmpty());
    pf::AlertView *alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), Preview::FailedAlertTitle);
    EXPECT_EQ(alert->message(), QStringLiteral("店铺名称已被使用"));
    EXPECT_TRUE(preview->confirmButton()->isEnabled());
    shoot(QStringLiteral("shop_preview_refused"));

    // "再次提交" after the name was changed elsewhere: the shop picture is not sent again.
    const int picturesBefore = sentTo(QStringLiteral("/"));
    // The preview holds the same draft object, so the new title reaches the retry without
    // reopening the screen.
    draft->virtualForm->title = QStringLiteral("溪口鲜果铺");
    alert->dismissWithClickedButtonIndex(alert->firstOtherButtonIndex(), false);
    uitest::settle();
    // Waits for the announcement itself, because ended() would accept another refusal as an
    // outcome too.
    ASSERT_TRUE(waitUntil([&] { return !announced.isEmpty(); }));
    EXPECT_EQ(announced.first().name, JurvanFormViewControllerDidCreateFormNotification);
    EXPECT_EQ(sentTo(QStringLiteral("/")), picturesBefore);
    // One refused request and one accepted.
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/simple")), 2);
}

TEST_F(ShopPreviewViewControllerTest, AFailedShopPictureSendsNoShopAndTheRetrySendsItAgain)
{
    Fault once = Fault::of(Fault::Kind::ServerError);
    // Limits the fault to one upload, so the first attempt fails and the later tap gets through
    // without clearing anything.
    once.times = 1;
    Preview *preview = open(newShopDraft(QStringLiteral("溪口鲜果铺")), 32);
    server.faults().inject(QStringLiteral("/"), once);
    confirm(preview);
    ASSERT_TRUE(ended(preview));
    pf::AlertView *alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QString(""));
    // The shop request depends on the picture's id, so a failed upload must stop the attempt
    // before it.
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/simple")), 0);

    // "取消" leaves the preview usable; the next tap starts from the picture again.
    alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
    uitest::settle();
    confirm(preview);
    ASSERT_TRUE(waitUntil([&] { return !announced.isEmpty(); }));
    EXPECT_EQ(announced.first().name, JurvanFormViewControllerDidCreateFormNotification);
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/simple")), 1);
}

// The preview closed while its picture travels: the attempt ends quietly and nothing is sent.
TEST_F(ShopPreviewViewControllerTest, LeavingWhileThePictureTravelsSendsNoShop)
{
    // Keeps back the upload's reply, so the test can leave at a moment when the picture is
    // certainly under way.
    sample::ReplyHold held(server, QStringLiteral("/"));
    // A QPointer turns null when the preview is destroyed, which the wait below uses to see that
    // the closed screen was really freed.
    QPointer<Preview> preview = open(newShopDraft(QStringLiteral("溪口鲜果铺")), 3);
    confirm(preview);
    // Leaving before the request has reached the server would test a different case, an attempt
    // that had not yet begun to send.
    ASSERT_TRUE(waitUntil([&] { return sentTo(QStringLiteral("/")) >= 1; }));
    preview->navigationLeftButtonTapped();
    uitest::settle();
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !preview; }));
    // Something that must not happen cannot be waited for, so a late shop request or alert gets 50
    // ms to appear before the checks.
    processEventsFor(50);
    EXPECT_EQ(sentTo(QStringLiteral("/api/order/simple")), 0);
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(shownAlert(), nullptr);
}

} // namespace
