/*
 * Follows a scanned code to the question, result screen or web page it leads to. Some tests feed
 * pictures to the camera and let them be decoded; others hand a finished symbol straight to
 * codeScannerView(), which skips camera and decoder. The scanner then checks the user's rights,
 * asks the sample portal and shows the outcome on its navigation stack. Scanning stops while a
 * code is dealt with and resumes when the user is back, so many tests check isRunning(). Pictures
 * must be fed and the user signed in before the code is scanned.
 */
#include "ViewControllers/CodeScanner/CodeScannerTestSupport.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/Media/VideoFrameView.h"
#include "UICategories/JurvanOrderQRCode.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/CodeScanner/CodeScanRouter.h"
#include "ViewControllers/CodeScanner/ShapeView.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmPopViewController.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmUsedViewController.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultExpiredPopViewController.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultPopViewController.h"

namespace {

using scannertest::CodeScannerScreenTest;
using Scanner = CodeScannerViewController;

// Records what the capture view reports.
class ReportRecorder : public CodeScannerViewDelegate
{
public:
    void codeScannerView(CodeScannerView *view, const CodeScannerSymbol &symbol) override
    {
        texts << symbol.data;
        // Read during the call, which shows that the view has stopped before it reports and not
        // merely some time after.
        runningAtReport = view->isRunning();
    }
    QStringList texts;
    // Starts as true, so the check for a stopped view cannot pass unless a report has set it.
    bool runningAtReport = true;
};

} // namespace

// The two forms share one layout and differ in the hint, the close button and, as set here,
// whether bar codes are read.
TEST_F(CodeScannerScreenTest, LaysOutTheWindowCornersHintAndButtonsAsATabOrPresented)
{
    for (const bool asTab : {true, false}) {
        auto *scanner = new Scanner;
        scanner->setIgnoreBarCode(!asTab);
        scanner->setShowAsTabbedView(asTab);
        showRoot(new JurvanNavigationController(scanner));
        // The capture view is not there at once, so the checks on it and its parts have to wait.
        ASSERT_TRUE(waitUntil([&] { return scanner->captureView() != nullptr; }));
        EXPECT_EQ(scanner->captureParentView()->frame(), QRectF(0, 64, 320, 504));
        // Measured inside the parent view, which begins below the 64 high bar. 40 + 240 + 40 fills
        // the width of 320, so the window is centred.
        EXPECT_EQ(scanner->captureRect(), QRectF(40, 82, 240, 300));
        // The window ends at 82 + 300 = 382, and the hint's centre lies 40 below that.
        EXPECT_EQ(scanner->hintLabel()->center().y(), 422);
        EXPECT_EQ(scanner->hintLabel()->text(), asTab ? Scanner::BarAndQRHint : Scanner::QRHint);
        EXPECT_EQ(scanner->captureView()->ignoreBarCode(), !asTab);
        EXPECT_EQ(scanner->navigationBar()->leftButton() != nullptr, !asTab) << "a tab has no close button";
        EXPECT_EQ(scanner->navigationBar()->rightButton()->title(pf::Control::Normal), Scanner::AlbumTitle);
        QList<QRectF> corners;
        for (const ShapeView *corner : scanner->corners())
            corners << corner->frame();
        // Clockwise from the top left, measured inside the window: 240 - 32 = 208 across and 300 -
        // 32 = 268 down put each 32 wide piece flush in its corner.
        EXPECT_EQ(corners, (QList<QRectF>{{0, 0, 32, 32}, {208, 0, 32, 32}, {208, 268, 32, 32}, {0, 268, 32, 32}}));
        const auto &overlays = scanner->captureView()->overlayViews();
        // Four strips surround the window without gap or overlap: above, left, right and below,
        // the last being 504 - 382 = 122 high.
        EXPECT_EQ(overlays[0]->frame(), QRectF(0, 0, 320, 82));
        EXPECT_EQ(overlays[1]->frame(), QRectF(0, 82, 40, 300));
        EXPECT_EQ(overlays[2]->frame(), QRectF(280, 82, 40, 300));
        EXPECT_EQ(overlays[3]->frame(), QRectF(0, 382, 320, 122));
        EXPECT_TRUE(scanner->isLineAnimating());
        EXPECT_EQ(scanner->tabTitle(), Scanner::TabTitle);
    }
}

TEST_F(CodeScannerScreenTest, TheCaptureViewReportsOneCodeAndStaysStoppedUntilStartedAgain)
{
    // The camera's frames come faster than the decoder takes them: one in three is a bar code.
    const QImage qrCode = codepictures::qrCode(QStringLiteral("二维码内容"));
    feed({{codepictures::ean13(QStringLiteral("690123456789"))}, {qrCode}, {qrCode}});
    // Declared before the view so that it is destroyed after it; the view keeps reporting to this
    // object while it lives.
    ReportRecorder recorder;
    CodeScannerView view(QRectF(0, 0, 320, 504), QRectF(40, 82, 240, 300));
    view.setIgnoreBarCode(true);
    view.setDelegate(&recorder);
    // The view was not told to start, so it runs by itself from the beginning. The longer limit
    // leaves time for real decoding.
    ASSERT_TRUE(waitUntil([&] { return recorder.texts.size() == 1; }, 5000));
    EXPECT_EQ(recorder.texts, QStringList{QStringLiteral("二维码内容")}) << "the bar code is ignored";
    EXPECT_FALSE(recorder.runningAtReport);
    EXPECT_FALSE(view.isRunning());

    // The same text is reported a second time, so after a restart a code counts as new even if it
    // was the last one read.
    view.startRunning();
    ASSERT_TRUE(waitUntil([&] { return recorder.texts.size() == 2; }, 5000));
    EXPECT_EQ(recorder.texts.size(), 2);
}

TEST_F(CodeScannerScreenTest, ACheckedNumberOpensTheScreenOfItsState)
{
    signInAsMerchant();
    // The portal's answer picks the screen. 88000104 and 88007700 both end on the expired one,
    // while 12345, unknown to the portal, ends on the failure screen with its advice.
    const struct
    {
        QString num;
        const char *screenClass;
        QStringList texts;
    } cases[] = {
        {"88000102", "CouponNumberConfirmPopViewController", {"88000102", "确认使用", "优惠券内容", "鲜果满五十减八"}},
        {"88000103", "CouponNumberConfirmUsedViewController", {"88000103", "优惠券在之前已使用过"}},
        {"88000104", "CouponNumberResultExpiredPopViewController", {"88000104", "优惠券已过期"}},
        {"88007700", "CouponNumberResultExpiredPopViewController", {"88007700", "优惠券已过期"}},
        {"12345", "CouponNumberResultNewViewController", {"券号不存在", "· 核对用户的二维码或电子码"}},
    };
    for (const auto &c : cases) {
        // A new scanner and stack for each number, so that no result of an earlier case can be
        // taken for this one's.
        Scanner *scanner = showTab();
        scanner->codeScannerView(nullptr, qr(QStringLiteral("coupon://") + c.num));
        // The scanner itself is on top until the portal has answered, so the test waits for the
        // class name to change.
        ASSERT_TRUE(waitUntil([&] { return top() && QLatin1String(top()->metaObject()->className()) == c.screenClass; }))
            << c.num.toStdString() << " " << (top() ? top()->metaObject()->className() : "none");
        EXPECT_EQ(top()->title(), QStringLiteral("验证优惠券"));
        EXPECT_EQ(stack->viewControllers().first(), scanner) << "a tab shows results above itself";
        // Texts are read and pictures taken only when the screen has come to rest.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), c.texts)) << c.num.toStdString();
        if (c.num == QStringLiteral("88000103"))
            shoot(QStringLiteral("scanner-used"));
        else if (c.num == QStringLiteral("88000104"))
            shoot(QStringLiteral("scanner-expired"));
        else if (c.num == QStringLiteral("12345"))
            shoot(QStringLiteral("scanner-failed"));
    }
    // Five cases and five lookups: no number is asked for twice.
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/inst")).size(), 5);
}

TEST_F(CodeScannerScreenTest, AScannedNumberIsUsedOnceConfirmedAndTheSuccessReplacesTheConfirmScreen)
{
    signInAsMerchant();
    // Fed before the scanner is made, since the picture list is handed to the frame source at the
    // moment that source is created.
    feed({{codepictures::qrCode(QStringLiteral("coupon://88000102"))}});
    Scanner *scanner = showTab();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CouponNumberConfirmPopViewController *>(top()); }, 5000));
    auto *confirm = qobject_cast<CouponNumberConfirmPopViewController *>(top());
    EXPECT_FALSE(scanner->captureView()->isRunning());
    shoot(QStringLiteral("scanner-confirm"));

    // Two calls with no event loop between them, so the second arrives while the first request is
    // still under way.
    confirm->confirmTapped();
    confirm->confirmTapped();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CouponNumberResultPopViewController *>(top()); }));
    auto *success = qobject_cast<CouponNumberResultPopViewController *>(top());
    // The whole stack is compared: the confirm screen must be gone, or going back would lead to a
    // coupon that is already used.
    EXPECT_EQ(stack->viewControllers(), (QList<pf::ViewController *>{scanner, success}));
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/use")).size(), 1) << "a second tap while the first runs sends nothing";
    // value(0) gives an empty request if none was sent, so the check fails instead of reading past
    // the end of the list.
    EXPECT_EQ(requestsTo(QStringLiteral("coupon/use")).value(0).param(QStringLiteral("num")), QStringLiteral("88000102"));
    EXPECT_EQ(success->couponNumber(), QStringLiteral("88000102"));
    EXPECT_TRUE(success->navigationBar()->leftButton()->isHidden());
    shoot(QStringLiteral("scanner-success"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("88000102"), QStringLiteral("验证成功"), QStringLiteral("返回")}));

    JurvanActionCellView *returnRow = success->returnRow();
    // The row's centre in window coordinates, with nullptr standing for the window; the touch has
    // to reach the row by itself.
    uitest::Finger(window()).tap(returnRow->convertPointTo(returnRow->bounds().center(), nullptr));
    ASSERT_TRUE(waitUntil([&] { return top() == scanner; })) << "the row answers a finger, not only a call";
    EXPECT_TRUE(waitUntil([&] { return scanner->captureView()->isRunning(); })) << "the camera runs again";
}

TEST_F(CodeScannerScreenTest, MerchantCodesNeedRightsAndAnOrderIsUsedOnlyAfterItsQuestion)
{
    // The same account with its shop and coupon rights taken away, so that only the rights differ
    // from the merchant's sign-in below.
    signInAsBuyer();
    Scanner *scanner = showTab();
    ASSERT_TRUE(waitUntil([&] { return scanner->captureView() != nullptr; }));
    scanner->codeScannerView(nullptr, qr(QStringLiteral("coupon://88000102")));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), CodeScanRouter::NoCouponRightsText);
    EXPECT_FALSE(scanner->captureView()->isRunning());
    alert()->dismissWithClickedButtonIndex(0, false);
    // Waits for the alert to go as well, because alert() takes the first one it finds in the
    // window and could return this old one later.
    EXPECT_TRUE(waitUntil([&] { return scanner->captureView()->isRunning() && !alert(); }));

    // The scanner stays the one made under the buyer, so the rights have to be looked up at each
    // scan and not kept from its start.
    signInAsMerchant();
    const struct
    {
        QString num;
        bool confirmed;
        // 70005202 is refused first and then confirmed with success, which shows that a refusal
        // leaves the order unused. Swapping the two would lose that.
        QString toast;
    } cases[] = {{"70005202", false, {}}, {"70005202", true, "付款成功"}, {"70005101", true, "消费码无效或已使用"}};
    for (const auto &c : cases) {
        // Drops the requests of the case before, so that an empty list or the first entry speaks
        // for this case only.
        server.requests().clear();
        scanner->codeScannerView(nullptr, qr(QStringLiteral("order://") + c.num));
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->message(), CodeScanRouter::UseOrderQuestion);
        // Button 1 confirms and button 0 refuses.
        alert()->dismissWithClickedButtonIndex(c.confirmed ? 1 : 0, false);
        if (!c.confirmed) {
            // The running camera shows that the refusal has been dealt with; only then does an
            // empty request list prove anything.
            EXPECT_TRUE(waitUntil([&] { return scanner->captureView()->isRunning(); }));
            EXPECT_TRUE(requestsTo(QStringLiteral("order/use")).isEmpty());
            continue;
        }
        EXPECT_TRUE(waitUntil([&] { return toastText() == c.toast; })) << c.num.toStdString();
        EXPECT_EQ(requestsTo(QStringLiteral("order/use")).value(0).param(QStringLiteral("num")), c.num);
        EXPECT_EQ(top(), scanner);
        // Once the answer is in, the stack must take touches again, or the user could not go on
        // scanning.
        EXPECT_TRUE(stack->view()->isUserInteractionEnabled());
    }
}

TEST_F(CodeScannerScreenTest, TheVoucherABuyersOrderPageShowsIsUsedAfterItsQuestion)
{
    JurvanOrder order;
    order.orderNum = QStringLiteral("70005202"); // an order of aming's shop, confirmed
    // Made by the same code that draws the voucher on an order page, so a change to its content
    // that the scanner cannot read fails here.
    const pf::Image voucher = JurvanOrderQRCode::QRImage(order);
    ASSERT_FALSE(voucher.isNull());
    feed({{voucher.uprightBitmap()}});
    signInAsMerchant();
    Scanner *scanner = showTab();
    ASSERT_TRUE(waitUntil([&] { return alert() != nullptr; }, 5000));
    EXPECT_EQ(alert()->message(), CodeScanRouter::UseOrderQuestion) << "the bare number is an order voucher";
    alert()->dismissWithClickedButtonIndex(1, false);
    EXPECT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("付款成功"); }));
    EXPECT_EQ(requestsTo(QStringLiteral("order/use")).value(0).param(QStringLiteral("num")), order.orderNum);
    EXPECT_EQ(top(), scanner);
}

TEST_F(CodeScannerScreenTest, APresentedScannerLeavesBeforeALinkOrBarCodeOpens)
{
    // Stays at the bottom of the stack for both cases: it presents the scanner and the web page
    // opens above it.
    auto *first = new pf::ViewController;
    stack = new JurvanNavigationController(first);
    showRoot(stack);
    const struct
    {
        CodeScannerSymbol symbol;
        bool asks;
        // A bar code opens at once, as prefix and digits joined; a link from a QR code is shown
        // only after the user agrees.
        QString url;
    } cases[] = {{{13, QStringLiteral("6901234567892"), 1}, false, QStringLiteral("http://bar.example/?c=6901234567892")},
                 {qr(QStringLiteral("http://news.example/a?b=1")), true, QStringLiteral("http://news.example/a?b=1")}};
    for (const auto &c : cases) {
        // The presenter takes ownership and the scanner is destroyed when it leaves, so a QPointer
        // is kept, which turns null then instead of dangling.
        QPointer<Scanner> scanner = new Scanner;
        scanner->setPrefixDomain(QStringLiteral("http://bar.example/?c="));
        scanner->setResultNavigationController(stack);
        FramePresenter::presentModally(std::unique_ptr<pf::ViewController>(scanner.data()), first);
        ASSERT_TRUE(waitUntil([&] { return scanner->captureView() != nullptr; }));
        scanner->codeScannerView(nullptr, c.symbol);
        if (c.asks) {
            ASSERT_NE(alert(), nullptr);
            EXPECT_EQ(alert()->title(), CodeScanRouter::OpenLinkQuestion);
            alert()->dismissWithClickedButtonIndex(1, false);
        }
        // The empty check comes first because last() must not be called on an empty list. In the
        // second round the top is the first screen until a new page is pushed, so the old entry
        // does not match.
        ASSERT_TRUE(waitUntil([&] { return !webPages.isEmpty() && top() == webPages.last(); }));
        EXPECT_EQ(webPages.last()->orginURL, c.url);
        EXPECT_EQ(stack->presentedViewController(), nullptr) << "the scanner has gone";
        // Takes the page off so that the next case starts from the same stack.
        stack->popViewController(false);
        uitest::settle();
    }
}

// Leaving the failure screen posts a notification first. If a listener has cleared the stack,
// nothing more may be popped; if not, the screen removes itself.
TEST_F(CodeScannerScreenTest, AFailureScreenLeavesByItselfWhenNobodyClosesTheFlow)
{
    for (const bool listened : {false, true}) {
        auto *first = new pf::ViewController;
        stack = new JurvanNavigationController(first);
        showRoot(stack);
        auto *failure = new CouponNumberResultNewViewController(QString(), false);
        // A plain screen lies between the root and the failure, so the outcomes differ: three
        // screens become one when a listener pops to the root and two when only the failure
        // leaves.
        stack->pushViewController(new pf::ViewController, false);
        stack->pushViewController(failure, false);
        uitest::settle();
        QObject owner;
        int posted = 0;
        pf::NotificationCenter::defaultCenter().addObserver(
            &owner, CouponNumberResultNewViewController::ReturnBackNotification, [&](const auto &) {
                ++posted;
                if (listened)
                    stack->popToRootViewController(false);
            });
        failure->navigationLeftButtonTapped();
        EXPECT_EQ(posted, 1);
        const qsizetype expected = listened ? 1 : 2;
        EXPECT_TRUE(waitUntil([&] { return stack->viewControllers().size() == expected; })) << listened;
        // Checked again after a pause, since a second, late pop would leave the stack one screen
        // short.
        uitest::settle();
        EXPECT_EQ(stack->viewControllers().size(), expected) << listened;
    }
}

TEST_F(CodeScannerScreenTest, TheAlbumReadsAPickedPhotoAndACancelRestartsTheCamera)
{
    Scanner *scanner = showTab();
    ASSERT_TRUE(waitUntil([&] { return scanner->captureView() != nullptr; }));
    // Cancelling comes first because it brings the camera back to work, which the picking round
    // then has to stop anew.
    for (const bool picks : {false, true}) {
        scanner->navigationBar()->rightButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        EXPECT_FALSE(scanner->captureView()->isRunning());
        pf::ImagePickerController *picker = nullptr;
        // The assignment in the condition is meant: it keeps the picker that was found and ends
        // the wait when it is not null.
        ASSERT_TRUE(waitUntil([&] { return (picker = window().findChild<pf::ImagePickerController *>()); }));
        ASSERT_TRUE(uitest::waitForRest(&window()));
        if (!picks) {
            scanner->imagePickerControllerDidCancel(picker);
            EXPECT_TRUE(waitUntil([&] { return scanner->captureView()->isRunning(); }));
            continue;
        }
        // The picture goes straight to the scanner, as if chosen in the album. showTab() reads bar
        // codes but sets no prefix, so the number has no address to go to and is shown as invalid.
        scanner->imagePickerControllerDidFinishPicking(picker, codepictures::ean13(QStringLiteral("690123456789")));
        ASSERT_TRUE(waitUntil([&] { return alert() != nullptr; }));
        EXPECT_EQ(alert()->title(), QStringLiteral("无效的二维码")) << "a bar code without a prefix cannot be looked up";
        EXPECT_EQ(alert()->message(), QStringLiteral("6901234567892"));
    }
}

TEST_F(CodeScannerScreenTest, ScannerOverAFedFrame)
{
    feed({{codepictures::ean13(QStringLiteral("690123456789"))}});
    auto *first = new pf::ViewController;
    stack = new JurvanNavigationController(first);
    showRoot(stack);
    auto *scanner = new Scanner;
    scanner->setTitle(QStringLiteral("扫一扫"));
    // The fed picture is a bar code, and ignoring those means that nothing is reported: no alert
    // or result covers the scanner while its picture is taken.
    scanner->setIgnoreBarCode(true);
    FramePresenter::presentModally(std::unique_ptr<pf::ViewController>(scanner), first);
    // A valid frame in the preview proves that the camera's picture has arrived; without this wait
    // the shot could show an empty window.
    ASSERT_TRUE(waitUntil([&] { return scanner->captureView() && scanner->captureView()->previewView()->videoSink()->videoFrame().isValid(); }, 5000));
    shoot(QStringLiteral("scanner"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("扫一扫"), QStringLiteral("关闭"), QStringLiteral("相册"), Scanner::QRHint}));
    EXPECT_FALSE(uitest::showsTexts(&window(), {CodeScannerView::NoCameraText}));
}

// No camera and no pictures in the setting: the camera's area stays dark and says why, under the
// window's corners and the hint as always.
TEST_F(CodeScannerScreenTest, WithoutACameraTheWindowIsDarkAndSaysSo)
{
    Scanner *scanner = showTab();
    // Nothing was fed, so the frame source starts with an empty list of pictures; the capture view
    // is made all the same.
    ASSERT_TRUE(waitUntil([&] { return scanner->captureView() != nullptr; }));
    shoot(QStringLiteral("scanner-no-camera"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {CodeScannerView::NoCameraText, Scanner::BarAndQRHint}));
    for (const ShapeView *corner : scanner->corners())
        EXPECT_FALSE(corner->isHidden());

    // Drawn at scale 1, so that one unit of the layout is one pixel and the rectangle below can be
    // used on the picture as it is.
    const QImage shot = pf::ViewRenderer::render(&window(), 1).convertToFormat(QImage::Format_RGB32);
    // From the parent's coordinates to the window's: y = 82 becomes 82 + 64 = 146.
    const QRect window = scanner->captureParentView()->convertRectTo(scanner->captureRect(), nullptr).toRect();
    qreal lightness = 0;
    // QRect's bottom() and right() are the last row and column inside, hence <=. The loops visit
    // 240 x 300 = 72000 pixels.
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x)
            lightness += shot.pixelColor(x, y).lightnessF();
    }
    // Lightness runs from 0 to 1. An average is used because the corners and the text drawn over
    // the window are allowed to be brighter.
    EXPECT_LT(lightness / (window.width() * window.height()), 0.2) << "the capture window shows a dark picture";
}

TEST_F(CodeScannerScreenTest, ARefusedUseKeepsTheConfirmScreenAndAnAnswerWithoutNumberStillShowsTheSuccess)
{
    signInAsMerchant();
    Scanner *scanner = showTab();
    scanner->codeScannerView(nullptr, qr(QStringLiteral("coupon://88000101"))); // another merchant's coupon
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CouponNumberConfirmPopViewController *>(top()); }));
    auto *confirm = qobject_cast<CouponNumberConfirmPopViewController *>(top());
    confirm->confirmTapped();
    // The portal refuses the use; the toast tells the user, and the confirm screen stays so that
    // the number is still in view.
    EXPECT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("确认失败"); }));
    EXPECT_EQ(top(), confirm);

    // Called directly with an empty coupon, so the number on the success screen can only come from
    // the second argument.
    confirm->pushResultControllerWithCoupon(std::make_shared<JurvanCoupon>(), QStringLiteral("88000101"));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CouponNumberResultPopViewController *>(top()); }));
    EXPECT_EQ(qobject_cast<CouponNumberResultPopViewController *>(top())->couponNumber(), QStringLiteral("88000101"));
    // The scanner and the success screen: as after a normal use, the result takes the place of the
    // confirm screen.
    EXPECT_EQ(stack->viewControllers().size(), 2) << "the confirm screen has gone";
}
