/*
 * Drives the sharing of a shop through each channel and checks what leaves the app and what the
 * user sees. The fixture presents a bare page, attaches a ShopSharing to it and replaces the outer
 * ends: a local server, a message composer double, a recording URL opener and a usage recorder.
 * Tests call the share panel's delegate methods directly, then follow the results in order: usage
 * record, toast, server record, score toast. Much of this arrives later, so the tests wait for a
 * state before they check that something is absent.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Shared/Share/ShareActionView.h"
#include "ViewControllers/Shared/Share/ShareViaBaseViewController.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"
#include "ViewControllers/Shop/ShopSharing.h"
#include "support/LocalServer.h"
#include "support/MessageComposerDouble.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Makes a new object on each call, so a test can strip or change its copy without touching the one
// the fixture has set.
std::shared_ptr<JurvanShop> shop()
{
    auto made = std::make_shared<JurvanShop>();
    made->formId = QStringLiteral("6001");
    made->title = QStringLiteral("溪口早餐铺");
    made->memo = QStringLiteral("现磨豆浆");
    made->welmUrl = QStringLiteral("http://m.example.org/shop/6001");
    return made;
}

class ShopSharingTest : public sharetest::ShareTest
{
protected:
    ShopSharingTest() : page(new JVBaseViewController), sharing(new ShopSharing(page))
    {
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::MessageComposer::install(composer);
        pf::UrlOpener::shared().setRecording(true);
        UsageTrackRecords::setRecorder([this](const QString &record) { usageRecords << record; });
        window().rootViewController()->presentViewController(page, false);
        uitest::settle();
        sharing->setShop(shop());
    }
    // The composer, the opener, the recorder, the score rules and the toasts are shared by the
    // whole process, so what stays behind here would reach the next test.
    ~ShopSharingTest() override
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        JurvanToast::sharedInstance().dismissAll();
        // The recorder captured this fixture, so it must be removed before the fixture is gone.
        UsageTrackRecords::setRecorder({});
        pf::UrlOpener::shared().setRecording(false);
        pf::MessageComposer::install(nullptr);
        JurvanAppStatus::sharedInstance().setScoreRulesData(QJsonArray());
        window().rootViewController()->dismissViewController(false);
        uitest::settle();
    }

    // Finds the label by its tag under the page's view and gives an empty text when there is none,
    // so tests can wait both for a toast to come and for it to go.
    QString toastText() const
    {
        auto *label = qobject_cast<pf::Label *>(page->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }
    QList<sample::RecordedRequest> shareRecords() { return server.requests().to(QStringLiteral("/api/share/article")); }
    // Without this rule there is no score to announce. Its message and score come back in the
    // toast as the title and "+5".
    static void setShareShopRule()
    {
        JurvanAppStatus::sharedInstance().setScoreRulesData(
            QJsonDocument::fromJson(R"([{"name": "shareShop", "score": 5, "message": "分享店铺"}])").array());
    }
    // Null when no toast is up and also when the one showing is of another kind, because the cast
    // fails.
    static JurvanAlertedToastView *scoreToast()
    {
        return qobject_cast<JurvanAlertedToastView *>(JurvanToast::sharedInstance().view());
    }

    LocalServer server;
    // Both are QPointers, so they turn null rather than dangle if the page or the sharing object
    // is deleted first.
    QPointer<JVBaseViewController> page;
    QPointer<ShopSharing> sharing;
    std::shared_ptr<MessageComposerDouble> composer = std::make_shared<MessageComposerDouble>();
    QStringList usageRecords;
};

TEST_F(ShopSharingTest, TextsPictureAndRecordIdFollowWhatTheShopHas)
{
    // The text message uses a full-width colon after the prefix and the mail an ordinary one; the
    // rest is the same.
    EXPECT_EQ(sharing->smsText(), QStringLiteral("分享店铺：溪口早餐铺 现磨豆浆 http://m.example.org/shop/6001"));
    EXPECT_EQ(sharing->mailText(), QStringLiteral("分享店铺: 溪口早餐铺 现磨豆浆 http://m.example.org/shop/6001"));
    EXPECT_EQ(sharing->recordShopId(), QStringLiteral("6001"));
    EXPECT_EQ(sharing->imageId(), QString());

    // With memo and link empty, the memo's place stays as two spaces in a row and the download
    // page stands in for the link.
    auto bare = shop();
    bare->memo = QString();
    bare->welmUrl = QString();
    bare->pics = {std::make_shared<JurvanImage>(), std::make_shared<JurvanImage>()};
    bare->pics[0]->imageId = QStringLiteral("pic1");
    bare->pics[1]->imageId = QStringLiteral("pic2");
    sharing->setShop(bare, QStringLiteral("6001-by-id"));
    const QString download = AppDownloadPage::appDownURL();
    EXPECT_EQ(sharing->smsText(), QStringLiteral("分享店铺：溪口早餐铺  ") + download);
    EXPECT_EQ(sharing->mailText(), QStringLiteral("分享店铺: 溪口早餐铺  ") + download);
    // Without a picture id of its own, the shop is shown by the first of its pictures.
    EXPECT_EQ(sharing->imageId(), QStringLiteral("pic1"));
    // An id passed along with the shop goes before the shop's own formId, which is still 6001
    // here.
    EXPECT_EQ(sharing->recordShopId(), QStringLiteral("6001-by-id"));

    // The shop is changed after setShop() and the answer follows, so the picture is looked up when
    // asked for, not when the shop is set.
    bare->imageId = QStringLiteral("main");
    EXPECT_EQ(sharing->imageId(), QStringLiteral("main"));
}

TEST_F(ShopSharingTest, ASentTextIsRecordedThenEarnsTheScoreToastOnce)
{
    setShareShopRule();
    sharing->shareActionViewDidSelectSMS(nullptr);
    ASSERT_EQ(composer->presented.size(), 1);
    EXPECT_TRUE(composer->presented.first().body.startsWith(sharing->smsText()));
    ASSERT_EQ(usageRecords.size(), 1);
    // The leading number varies, so only its form is checked. The field before the last 0 is the
    // channel: 1 for a text message, and in the mail and WeChat test 2 and 3.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ 3 7 6001 1 0$")).match(usageRecords.first()).hasMatch())
        << usageRecords.first().toStdString();

    // The sent toast and the server record are waited for separately, as neither has to come
    // first.
    ASSERT_TRUE(waitUntil([this] { return toastText() == ShopSharing::SMSSentText; }));
    ASSERT_TRUE(waitUntil([this] { return shareRecords().size() == 1; }));
    const sample::RecordedRequest sent = shareRecords().first();
    EXPECT_EQ(sent.param(QStringLiteral("articleId")), QStringLiteral("6001"));
    EXPECT_EQ(sent.param(QStringLiteral("itemId")), QStringLiteral("6001"));
    EXPECT_EQ(sent.param(QStringLiteral("target")), QStringLiteral("1"));
    EXPECT_EQ(sent.param(QStringLiteral("type")), QStringLiteral("2"));
    // This has to be checked while the sent toast is still up; the wait below then proves that the
    // score does follow.
    EXPECT_EQ(scoreToast(), nullptr) << "the score waits for the sent toast to go";
    ASSERT_TRUE(waitUntil([] { return scoreToast() != nullptr; }));
    EXPECT_EQ(scoreToast()->titleLabel()->text(), QStringLiteral("分享店铺"));
    EXPECT_EQ(scoreToast()->textLabel()->text(), QStringLiteral("+5"));
    // The score toast is cleared here so that a toast found at the end could only come from the
    // second share.
    JurvanToast::sharedInstance().dismissAll();
    ASSERT_TRUE(waitUntil([] { return !JurvanToast::sharedInstance().isShowingToast(); }));

    // The rule's toast has been shown: a second sent text only records.
    sharing->shareActionViewDidSelectSMS(nullptr);
    ASSERT_TRUE(waitUntil([this] { return shareRecords().size() == 2; }));
    // The score would come after the sent toast, so its absence means something only once that
    // toast has gone.
    ASSERT_TRUE(waitUntil([this] { return toastText().isEmpty(); }, 5000));
    EXPECT_FALSE(JurvanToast::sharedInstance().isShowingToast());
}

TEST_F(ShopSharingTest, AFailedOrCancelledTextIsNeitherRecordedNorScored)
{
    setShareShopRule();
    composer->answer = pf::MessageComposeResult::Failed;
    sharing->shareActionViewDidSelectSMS(nullptr);
    // The failure is awaited before the answer changes, so the first share has run its course by
    // then.
    ASSERT_TRUE(waitUntil([this] { return toastText() == ShopSharing::SMSFailedText; }));
    composer->answer = pf::MessageComposeResult::Cancelled;
    sharing->shareActionViewDidSelectSMS(nullptr);
    // The failure toast must go, and cancelling must not put up one of its own.
    ASSERT_TRUE(waitUntil([this] { return toastText().isEmpty(); }, 5000));
    EXPECT_EQ(composer->presented.size(), 2);
    EXPECT_EQ(usageRecords.size(), 2) << "the usage record comes before sharing";
    EXPECT_TRUE(shareRecords().isEmpty());
    EXPECT_FALSE(JurvanToast::sharedInstance().isShowingToast());
}

TEST_F(ShopSharingTest, MailAndBothWechatScenesLeaveTheirChannelsInTheUsageRecords)
{
    sharing->shareActionViewDidSelectEmail(nullptr);
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    const QUrl mail = pf::UrlOpener::shared().recordedUrls().first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    // The body is percent-encoded in the link, so it is fully decoded before the Chinese text is
    // compared.
    EXPECT_TRUE(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).contains(sharing->mailText()));

    sharing->shareActionViewDidSelectWechat(nullptr);
    sharing->shareActionViewDidSelectRoll(nullptr);
    ASSERT_EQ(usageRecords.size(), 3);
    // Records are kept in call order: mail, then the two WeChat ways, which share channel 3 and
    // cannot be told apart here.
    EXPECT_TRUE(usageRecords[0].endsWith(QStringLiteral(" 3 7 6001 2 0")));
    EXPECT_TRUE(usageRecords[1].endsWith(QStringLiteral(" 3 7 6001 3 0")));
    EXPECT_TRUE(usageRecords[2].endsWith(QStringLiteral(" 3 7 6001 3 0")));
    // A mail's outcome is never known here: nothing claims it was sent.
    uitest::settle();
    EXPECT_TRUE(toastText().isEmpty());
    EXPECT_TRUE(shareRecords().isEmpty());
}

TEST_F(ShopSharingTest, ABoundVendorGetsTheComposeScreenWithTheShop)
{
    // The compose screen is expected because this vendor is bound; the setting has to come before
    // the tap.
    setVendors({QStringLiteral("11")});
    sharing->shareActionViewDidSelectWeibo(nullptr);
    uitest::settle();
    auto *compose = qobject_cast<ShareViaBaseViewController *>(page->presentedViewController());
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->title(), QStringLiteral("分享到微博"));
    // Both sides are brought to the same base pointer, so this checks that it is the very same
    // shop and not an equal one.
    EXPECT_EQ(compose->sharableEntity(), std::static_pointer_cast<JurvanSharableEntity>(sharing->shop()));
    // Unlike the other channels, opening the compose screen leaves no usage record.
    EXPECT_TRUE(usageRecords.isEmpty());
    // The compose screen is taken down here, before the fixture dismisses the page beneath it.
    page->dismissViewController(false);
    uitest::settle();
}

TEST_F(ShopSharingTest, ThePanelCoversThePageAndHoldsTheSwipeBackWhileUp)
{
    sharing->showPanel();
    uitest::settle();
    auto *panel = page->view()->findChild<ShareActionView *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->delegateObject(), sharing.data());
    // Held once the panel has slid in, given back once it has slid out and gone.
    ASSERT_TRUE(waitUntil([this] { return !page->panGestureRecognizerForPopViewController()->isEnabled(); }));
    // The panel deletes itself some time after dismiss(), so it is watched through a QPointer and
    // the raw pointer is not used again.
    QPointer<ShareActionView> shown(panel);
    panel->dismiss();
    ASSERT_TRUE(waitUntil([this] { return page->panGestureRecognizerForPopViewController()->isEnabled(); }));
    ASSERT_TRUE(waitUntil([&shown] { return shown.isNull(); }));

    // Without a shop there is nothing to share, so showPanel() must put up no panel. The first one
    // has to be gone by now, or findChild() would find it.
    sharing->setShop(nullptr);
    sharing->showPanel();
    uitest::settle();
    EXPECT_EQ(page->view()->findChild<ShareActionView *>(), nullptr);
}

} // namespace
