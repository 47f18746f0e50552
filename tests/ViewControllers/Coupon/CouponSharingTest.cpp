/*
 * Checks what sharing a coupon says, where it sends it and what it records. The fixture presents a
 * page, gives its CouponSharing a coupon, and puts recorders or doubles in place of the message
 * composer, the link opener, the usage records and the server. Each test triggers a share action
 * and then reads those recorders. Usage records and the server's share record are separate: a sent
 * text leaves both, and a page can switch off the first without losing the second.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Coupon/CouponSharing.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"
#include "support/LocalServer.h"
#include "support/MessageComposerDouble.h"
#include "support/WaitUntil.h"

#include <QRegularExpression>

namespace {

// Has no pictures, so the image id is null and a share record goes out without one, until a test
// adds an image.
std::shared_ptr<JurvanCoupon> coupon()
{
    auto made = std::make_shared<JurvanCoupon>();
    made->couponId = QStringLiteral("9001");
    made->shopId = QStringLiteral("6001");
    made->title = QStringLiteral("早餐满十五减三");
    made->shopName = QStringLiteral("溪口早餐铺");
    made->url = QStringLiteral("http://yunxi.example/coupon/9001");
    return made;
}

class CouponSharingTest : public sharetest::ShareTest
{
protected:
    // The page is declared before the sharing object and so is made first, as the sharing object
    // is built on it.
    CouponSharingTest() : page(new JVBaseViewController), sharing(new CouponSharing(page))
    {
        JurvanHttpClient::setAPIHost(server.host());
        pf::MessageComposer::install(composer);
        pf::UrlOpener::shared().setRecording(true);
        // The recorder holds a pointer to this fixture and writes to its list, so it must be taken
        // out again before the fixture goes.
        UsageTrackRecords::setRecorder([this](const QString &record) { usageRecords << record; });
        window().rootViewController()->presentViewController(page, false);
        uitest::settle();
        sharing->setCoupon(coupon());
    }
    // The composer, link opener and usage recorder are set through shared, static calls and would
    // outlast the fixture, so each is put back here for the tests that follow.
    ~CouponSharingTest() override
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        UsageTrackRecords::setRecorder({});
        pf::UrlOpener::shared().setRecording(false);
        pf::MessageComposer::install(nullptr);
        window().rootViewController()->dismissViewController(false);
        uitest::settle();
    }
    // Finds the toast by its tag in the page's view. An empty string means that no toast label is
    // there, which lets a test check that nothing was said.
    QString toastText() const
    {
        auto *label = qobject_cast<pf::Label *>(page->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }
    QList<sample::RecordedRequest> shareRecords() { return server.requests().to(QStringLiteral("/api/share/article")); }

    LocalServer server;
    QPointer<JVBaseViewController> page;
    QPointer<CouponSharing> sharing;
    std::shared_ptr<MessageComposerDouble> composer = std::make_shared<MessageComposerDouble>();
    QStringList usageRecords;
};

TEST_F(CouponSharingTest, TextsAndPictureComeFromTheCoupon)
{
    // The parts are joined by spaces, and one also follows the link at the end.
    EXPECT_EQ(sharing->messageText(),
              QStringLiteral("这个优惠券不错哦！快来领吧！ 早餐满十五减三 店铺:溪口早餐铺 http://yunxi.example/coupon/9001 "));
    EXPECT_EQ(sharing->title(), QStringLiteral("本店代金券: 早餐满十五减三"));
    EXPECT_TRUE(sharing->imageId().isNull());
    auto pictured = coupon();
    auto image = std::make_shared<JurvanImage>();
    image->imageId = QStringLiteral("coupon.640.360.0.1");
    image->width = 640;
    image->height = 360;
    pictured->images = {image};
    // The same sharing object takes a second coupon, and the image id has to follow it.
    sharing->setCoupon(pictured);
    EXPECT_EQ(sharing->imageId(), QStringLiteral("coupon.640.360.0.1"));
}

TEST_F(CouponSharingTest, OnlyASentTextIsRecorded)
{
    const struct {
        pf::MessageComposeResult answer;
        QString toast;
        // A running total over the cases, not a count for each one: the list is not cleared in
        // between, so the sent text has to come last.
        int records;
    } cases[] = {
        {pf::MessageComposeResult::Cancelled, QString(), 0},
        {pf::MessageComposeResult::Failed, CouponSharing::SMSFailedText, 0},
        {pf::MessageComposeResult::Sent, CouponSharing::SMSSentText, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.toast.toStdString());
        composer->answer = c.answer;
        sharing->shareActionViewDidSelectSMS(nullptr);
        // A cancelled text brings no toast to wait for, so the loop just lets the screen settle
        // before it counts.
        if (!c.toast.isEmpty())
            ASSERT_TRUE(waitUntil([&] { return toastText() == c.toast; }));
        else
            uitest::settle();
        EXPECT_EQ(usageRecords.size(), c.records);
    }
    // The leading digits vary from run to run, so they are matched only as a number; the rest is
    // fixed, with the coupon id 9001 in the middle.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ 4 7 9001 1 0$")).match(usageRecords.first()).hasMatch())
        << usageRecords.first().toStdString();
    // The record reaches the server some time after the toast, hence the wait. Three answers lead
    // to one request.
    ASSERT_TRUE(waitUntil([this] { return shareRecords().size() == 1; }));
    const sample::RecordedRequest sent = shareRecords().first();
    EXPECT_EQ(sent.param(QStringLiteral("couponId")), QStringLiteral("9001"));
    // The shop's id travels as itemId, next to the coupon's own id in couponId.
    EXPECT_EQ(sent.param(QStringLiteral("itemId")), QStringLiteral("6001"));
    EXPECT_EQ(sent.param(QStringLiteral("target")), QStringLiteral("1"));
    EXPECT_EQ(sent.param(QStringLiteral("type")), QStringLiteral("3"));
    EXPECT_FALSE(sent.hasParam(QStringLiteral("imageId")));
}

// A mail link never says whether the mail went: it opens the mail program and counts nothing.
TEST_F(CouponSharingTest, AMailOpensTheMailLinkAndIsNeverCounted)
{
    sharing->shareActionViewDidSelectEmail(nullptr);
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().first().scheme(), QStringLiteral("mailto"));
    // Gives a late toast or request time to show up, as the checks below are all for something
    // that must not happen.
    uitest::settle();
    EXPECT_TRUE(usageRecords.isEmpty());
    EXPECT_TRUE(toastText().isEmpty());
    EXPECT_TRUE(shareRecords().isEmpty());

    sharing->shareActionViewDidSelectWechat(nullptr);
    sharing->shareActionViewDidSelectRoll(nullptr);
    // These two count at once, without any answer from a composer, and both end in "3 0" where a
    // sent text ends in "1 0".
    ASSERT_EQ(usageRecords.size(), 2);
    EXPECT_TRUE(usageRecords[0].endsWith(QStringLiteral(" 4 7 9001 3 0")));
    EXPECT_TRUE(usageRecords[1].endsWith(QStringLiteral(" 4 7 9001 3 0")));
}

TEST_F(CouponSharingTest, APageThatKeepsNoUsageRecordStillTellsTheServerOfASentText)
{
    sharing->setRecordsUsage(false);
    composer->answer = pf::MessageComposeResult::Sent;
    sharing->shareActionViewDidSelectSMS(nullptr);
    // Waiting for the server's record first proves that the sent text was handled, so the empty
    // usage list at the end is not just a list read too early.
    ASSERT_TRUE(waitUntil([this] { return shareRecords().size() == 1; }));
    sharing->shareActionViewDidSelectWechat(nullptr);
    uitest::settle();
    EXPECT_TRUE(usageRecords.isEmpty());
}

} // namespace
