/*
 * Checks the page that shows a claimed coupon's number with its QR code, opened with a coupon
 * record or by number alone. Most tests push a page and wait until the number from the server's
 * answer appears, since the page does not show it earlier. They then read cells by section and
 * row, decode the drawn code, or tap rows and look at what was opened, copied or posted. The last
 * test claims a coupon through the API to get a number longer than the sample ones.
 */
#include "ViewControllers/Coupon/CouponNumberTestSupport.h"

#include "UICategories/QRDecoding.h"
#include "sample/ReplyHold.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RichTextFrame.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Coupon/CouponNumberQRCodeShopViewController.h"
#include "ViewControllers/Coupon/CouponNumberCheckViewController.h"
#include "ViewControllers/Coupon/CouponNumberQRCodeViewController.h"
#include "ViewControllers/Coupon/CouponNumberTexts.h"
#include "ViewControllers/Coupon/QRCodeTableViewCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"

namespace {

using QRCodePage = CouponNumberQRCodeViewController;

// The tests rely on the table's layout: section 0 describes the coupon, section 1 has the number
// in row 0 and the code in row 1, and section 2 leads to the shop.
class CouponNumberQRCodeViewControllerTest : public coupontest::CouponNumberScreenTest
{
protected:
    CouponNumberQRCodeViewControllerTest() { signIn(QStringLiteral("aming")); }

    // Gives the text of the first rich text label in the cell, or a null string if the cell or
    // label is missing, so that a poll can call it before the table is filled.
    QString lineText(QRCodePage *page, int section, int row)
    {
        pf::TableViewCell *cell = page->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, row));
        auto *label = cell ? cell->contentView()->findChild<RLBAttributedLabel *>() : nullptr;
        return label ? label->text() : QString();
    }
    // Null when row 1 of section 1 has no cell or one of another class.
    QRCodeTableViewCell *codeCell(QRCodePage *page)
    {
        return qobject_cast<QRCodeTableViewCell *>(page->tableView()->cellForRowAtIndexPath(pf::IndexPath(1, 1)));
    }
    // Waits for the server's answer to reach the number row. It looks for the number inside the
    // text, because a label stands before it and the copy hint after it.
    bool numberShown(QRCodePage *page, const QString &num)
    {
        return waitUntil([&] {
            uitest::settle();
            return lineText(page, 1, 0).contains(num);
        });
    }
};

} // namespace

TEST_F(CouponNumberQRCodeViewControllerTest, ShowsTheServersNumberAndACodeThatReadsBack)
{
    auto coupon = numberRecord(QStringLiteral("88000101"));
    // A code that differs from the server's makes it visible which one the page draws: the picture
    // must stay empty until the answer, and then hold the server's code.
    coupon->qr = QStringLiteral("stale-code");
    // Keeps the answer back, so the page can be examined in its waiting state before release().
    sample::ReplyHold instance(server, QStringLiteral("/api/coupon/inst"));
    QRCodePage *page = push(new CouponNumberQRCodeShopViewController(coupon));
    EXPECT_EQ(lineText(page, 1, 0), QStringLiteral("电子券码: 无")) << "only the server's answer shows a number";
    EXPECT_TRUE(codeCell(page)->imageView()->image().isNull());
    // The page must not write to the record it was given; the caller may still be using it.
    EXPECT_EQ(coupon->qr, QStringLiteral("stale-code")) << "the caller's record is left alone";
    instance.release();

    ASSERT_TRUE(numberShown(page, QStringLiteral("88000101")));
    EXPECT_EQ(lineText(page, 1, 0), QStringLiteral("电子券码: 88000101（点击复制）"));
    EXPECT_EQ(lineText(page, 0, 1), QStringLiteral("当前状态: 未使用"));
    // Reads the picture back with a decoder, which proves that the code can be scanned and not
    // just that an image was set.
    EXPECT_EQ(qrtest::decoded(codeCell(page)->imageView()->image()),
              QStringList{QStringLiteral("coupon://yunxi-coupon-88000101")});
    EXPECT_EQ(codeCell(page)->imageView()->frame().size(), QSizeF(150, 150));
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/inst")).size(), 1);
    shoot(QStringLiteral("coupon-number-qrcode"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("优惠券详情"), QStringLiteral("早餐满十五减三"),
                                               QStringLiteral("溪口早餐铺")}));
}

TEST_F(CouponNumberQRCodeViewControllerTest, OpenedByNumberShowsNothingUntilAUsableAnswer)
{
    // The number of sections and requests tells the cases apart. An empty number is not even asked
    // for, an unknown one is asked for once and leaves the table empty, and a known one fills all
    // three sections.
    const struct
    {
        const char *name;
        QString num;
        int sections;
        int requests;
    } cases[] = {{"empty number", QString(), 0, 0}, {"unknown number", QStringLiteral("12345"), 0, 1},
                 {"known number", QStringLiteral("88000102"), 3, 1}};
    for (const auto &c : cases) {
        // Cleared for each case, so that the request count belongs to this page alone.
        server.requests().clear();
        ScreenRequest request;
        request.className = QStringLiteral("CouponNumberQRCodeViewController");
        request.initializer = ScreenRequest::Initializer::WithCouponNum;
        request.argument = c.num;
        // Goes through the class name and initializer, the way other screens open this page. The
        // result owns the screen until release() passes it on to push().
        auto made = ScreenByName::make(request);
        QRCodePage *page = push(qobject_cast<QRCodePage *>(made.release()));
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("coupon/inst")).size() == c.requests; })) << c.name;
        EXPECT_TRUE(sectionsShown(page->tableView(), c.sections)) << c.name;
        // The failure toast is expected only where a request was made and brought nothing to show.
        if (c.requests && !c.sections)
            EXPECT_TRUE(waitUntil([&] { return toastText() == QRCodePage::FailedText; })) << c.name;
    }
}

TEST_F(CouponNumberQRCodeViewControllerTest, ACopyPastItsLastDayOnlySaysSoAndCloses)
{
    auto coupon = numberRecord(QStringLiteral("88000101"));
    // The state is set on the record handed over, so the page can tell without a request that the
    // coupon is over.
    coupon->status = qint64(CouponStatus::PastLastDay);
    auto *first = new pf::ViewController;
    stack = new JurvanNavigationController(first);
    showRoot(stack);
    // A guarded pointer, because dismissing the alert closes the page and may destroy it.
    QPointer<QRCodePage> page = new QRCodePage(coupon);
    stack->pushViewController(page, false);
    uitest::settle();
    auto *alert = window().findChild<pf::AlertView *>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(uitest::showsTexts(&window(), {QRCodePage::ExpiredText, QRCodePage::ExpiredButton}));
    EXPECT_EQ(page->tableView()->numberOfSections(), 3) << "the coupon as handed over stays behind the alert";
    // The alert's only way on is to close the page, which brings back the controller below it.
    alert->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(waitUntil([&] { return top() == first; }));
    EXPECT_TRUE(requestsTo(QStringLiteral("coupon/inst")).isEmpty());
}

TEST_F(CouponNumberQRCodeViewControllerTest, TapsOpenTheNumberPageCopyTheNumberAndReachTheShop)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("6001");
    QList<QString> shopCalls;
    // The callback changes a local list by reference, so the observer is removed at the end of the
    // test.
    pf::NotificationCenter::defaultCenter().addObserver(&window(), CouponQRCodeViewControllerPerformShopNotification,
                                                        [&](const pf::Notification &) { shopCalls << "posted"; });
    QRCodePage *page = push(new QRCodePage(numberRecord(QStringLiteral("88000101"))));
    // The shop is given after the push and still reaches the number page that a tap opens.
    page->setShop(shop);
    ASSERT_TRUE(numberShown(page, QStringLiteral("88000101")));

    // A row of the first section opens the number page and hands on the same shop object, as the
    // pointer comparison below shows.
    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(0, 1));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("CouponNumberCheckViewController"));
    EXPECT_EQ(lastOpened()->shop, pf::CodingPtr(shop));
    stack->popViewController(false);
    uitest::settle();

    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(1, 1));
    uitest::settle();
    EXPECT_EQ(top(), page) << "the code row does nothing";

    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(1, 0));
    auto *sheet = window().findChild<pf::ActionSheet *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), QStringLiteral("是否复制: 88000101"));
    // The first button copies the bare number, without the label or the hint that surround it in
    // the row.
    sheet->button(0)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(pf::Pasteboard::general().string(), QStringLiteral("88000101"));

    // With a shop at hand the page posts a notification for this row; the variant without one
    // opens the shop's page itself.
    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(2, 0));
    EXPECT_EQ(shopCalls, QList<QString>{"posted"});
    pf::NotificationCenter::defaultCenter().removeObserver(&window());
}

TEST_F(CouponNumberQRCodeViewControllerTest, TheShoplessVariantFetchesTheShopOrSaysTheDataIsWrong)
{
    auto *page = push(new CouponNumberQRCodeShopViewController(numberRecord(QStringLiteral("88000101"))));
    ASSERT_TRUE(numberShown(page, QStringLiteral("88000101")));
    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("CouponNumberCheckShopViewController"));
    // No shop is passed on, which is why the Shop variant of the number page is opened: it can
    // fetch the shop on its own.
    EXPECT_EQ(lastOpened()->shop, nullptr);
    stack->popViewController(false);
    uitest::settle();

    // The shop is fetched first, with a single article/body request, and its page opens when the
    // reply is there.
    page->tableViewDidSelectRowAtIndexPath(page->tableView(), pf::IndexPath(2, 0));
    EXPECT_TRUE(waitUntil([&] { return lastOpened() && lastOpened()->className == QStringLiteral("ShopDetailViewController"); }));
    EXPECT_EQ(requestsTo(QStringLiteral("article/body")).size(), 1);
}

// A claimed coupon's number (its coupon's claim number, then its own id) is longer than the
// sample's: both number pages show it whole with "（点击复制）" on a 320-point screen.
TEST_F(CouponNumberQRCodeViewControllerTest, AClaimedCouponsLongNumberShowsWholeWithItsCopyHint)
{
    std::shared_ptr<JurvanCoupon> claimed;
    bool answered = false;
    // The callback fills two local variables by reference. The wait on `answered` lets it finish
    // before they are read.
    JurvanSDLibraryCoupons::getCouponNumberWithCouponId(QStringLiteral("9001"),
                                                        [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                                            claimed = JurvanCoupon::fromDictionary(reply);
                                                            answered = true;
                                                        });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    ASSERT_NE(claimed, nullptr);
    const QString num = claimed->num;
    // Guards the point of the test: the sample numbers have 8 digits, and a short number would fit
    // the line even if long ones were cut off.
    ASSERT_GE(num.size(), 12) << num.toStdString();
    // Finds the line by its complete text. A label keeps its full text even when it draws less of
    // it, so whether it was cut off has to be asked of the displayed frame.
    const auto lineOf = [&](pf::View *page) -> RLBAttributedLabel * {
        for (auto *label : page->findChildren<RLBAttributedLabel *>())
            if (label->text() == CouponNumberTexts::NumberLabel + num + CouponNumberTexts::CopyHint)
                return label;
        return nullptr;
    };

    QRCodePage *page = push(new QRCodePage(numberRecord(num)));
    ASSERT_TRUE(numberShown(page, num));
    shoot(QStringLiteral("coupon-number-qrcode-claimed"));
    RLBAttributedLabel *line = lineOf(page->view());
    ASSERT_NE(line, nullptr);
    // The line leaves 30 of the screen's 320 points free, and the label, number and hint have to
    // fit into these 290.
    EXPECT_EQ(line->frame().width(), 290);
    EXPECT_FALSE(line->displayedFrame()->isTruncated()) << "the QR page";

    // The check page draws the same line in its own layout, so it needs its own test for
    // truncation.
    auto *check = push(new CouponNumberCheckViewController(numberRecord(num)));
    shoot(QStringLiteral("coupon-number-check-claimed"));
    line = lineOf(check->view());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->displayedFrame()->isTruncated()) << "the check page";
}
