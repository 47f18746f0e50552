// The purchase sheet on a plain screen: its panel, its quantity row, its gestures, and the
// dismissal that reports once, after both animations, also when one of them is stopped.
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/JurvanProduct.h"
#include "Platform/UI/AnimationDriver.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Controls/NumberSelectView.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductConfirmInfoView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

namespace {

// Holds one sheet over an empty root screen and counts its reports. The sheet is made without a
// parent and enters the view tree only in showSheet(), so a test can set up its rows before the
// first layout.
class BuyerProductDetailConfirmViewTest : public frametest::FrameTest
{
protected:
    BuyerProductDetailConfirmViewTest()
    {
        root = new pf::ViewController;
        showRoot(root);
        // The callback runs each time the sheet has finished closing. Counting, rather than
        // setting a flag, lets a test catch a second report.
        sheet = new BuyerProductDetailConfirmView([this](BuyerProductDetailConfirmView *) { ++dismissals; });
    }
    ~BuyerProductDetailConfirmViewTest() override
    {
        // The manual clock is static, so it would outlast this test and freeze the animations of
        // the next one. It is reset here because this also runs after a failed ASSERT.
        pf::AnimationDriver::setManualClock(false);
        // A sheet without a superview belongs to nobody and is deleted here. One that is still
        // shown is left to its view tree, and the QPointer is null if it has already gone.
        if (sheet && !sheet->superview())
            delete sheet;
    }

    void showSheet()
    {
        // The area between a 64 high top bar and a 49 high bottom bar, which leaves the sheet 568
        // - 64 - 49 = 455 high.
        sheet->showInView(root->view(), QRectF(0, 64, 320, 568 - 64 - 49));
        uitest::settle();
        EXPECT_TRUE(uitest::waitForRest(&window()));
    }
    // Runs the manual clock in frames, with the completions that follow.
    static void run(int milliseconds)
    {
        // Steps of 16 ms, so run(160) makes ten frames. Settling after each frame lets a
        // completion run before the clock moves on. One large step would hide the order of the
        // two.
        for (int t = 0; t < milliseconds; t += 16) {
            pf::AnimationDriver::advanceBy(16);
            uitest::settle();
        }
    }
    void tapAt(QPointF inSheet)
    {
        // The point is given in the sheet's coordinates and the finger works in those of the
        // window, hence the conversion with a null target.
        uitest::Finger(window()).tap(sheet->convertPointTo(inSheet, nullptr));
        uitest::settle();
    }

    pf::ViewController *root = nullptr;
    QPointer<BuyerProductDetailConfirmView> sheet;
    int dismissals = 0;
};

TEST_F(BuyerProductDetailConfirmViewTest, ThePanelRisesFlushWithTheBottomOverTheDimLayer)
{
    showSheet();
    EXPECT_EQ(sheet->superview(), root->view());
    // The dim layer is a sibling of the sheet, not a child, with the same frame. It has to be
    // removed separately on closing.
    EXPECT_EQ(sheet->backgroundView()->superview(), root->view());
    EXPECT_EQ(sheet->backgroundView()->frame(), sheet->frame());
    EXPECT_EQ(sheet->backgroundView()->alpha(), 1);
    // The panel is 170 high, the 105 of the header and the 65 of the quantity row, and so begins
    // at 455 - 170 = 285.
    EXPECT_EQ(sheet->infoWrapperView()->frame(), QRectF(0, sheet->bounds().height() - 170, 320, 170));
    EXPECT_EQ(sheet->infoView()->frame(), QRectF(0, 0, 320, 105));
    EXPECT_EQ(sheet->quantityView()->frame(), QRectF(0, 105, 320, 65));
}

TEST_F(BuyerProductDetailConfirmViewTest, TheHeaderStacksTheStockOverThePriceAtTheBottom)
{
    auto product = std::make_shared<JurvanProduct>();
    product->name = QStringLiteral("厨房深度清洁（三小时）");
    product->price = Money::fromText(QStringLiteral("16.67"));
    product->regularPrice = Money::fromText(QStringLiteral("20.00"));
    product->stock = 30;
    ProductConfirmInfoView *header = sheet->infoView();
    header->setProduct(product);
    showSheet();
    const QRectF price = header->detailTextLabel()->frame();
    const QRectF stock = header->stockLabel()->frame();
    EXPECT_EQ(header->imageView()->frame(), QRectF(15, 15, 75, 75)); // insets 15, image gap 10
    // The text starts at 15 + 75 + 10 = 100, after the inset, the image and the gap.
    EXPECT_EQ(header->textLabel()->frame().topLeft(), QPointF(100, 15));
    // The header's height of 105 less the bottom inset of 15. The price is placed from below, and
    // the stock is then placed above the price.
    EXPECT_EQ(price.bottom(), 90);
    EXPECT_EQ(price.left(), 100);
    EXPECT_EQ(stock.bottom(), price.top() - ProductConfirmInfoView::StockGap);
    EXPECT_EQ(header->stockLabel()->text(), QStringLiteral("库存:  30"));
}

TEST_F(BuyerProductDetailConfirmViewTest, ClosingReportsOnceAfterBothAnimations)
{
    showSheet();
    // Switched over only after the sheet has come to rest, so that the opening has run in real
    // time and just the closing is stepped by hand.
    pf::AnimationDriver::setManualClock(true);
    sheet->dismiss();
    sheet->dismiss(); // a second close while closing changes nothing
    run(160);
    // After 160 ms the closing is still under way, so neither the report nor the removal from the
    // view may have happened.
    EXPECT_EQ(dismissals, 0) << "reported before the animations ended";
    EXPECT_EQ(sheet->superview(), root->view());
    run(400);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(sheet->superview(), nullptr);
    EXPECT_EQ(sheet->backgroundView()->superview(), nullptr);

    // Shown again and closed again: the same sheet, one report more.
    sheet->showInView(root->view(), QRectF(0, 64, 320, 568 - 64 - 49));
    run(400);
    EXPECT_EQ(sheet->superview(), root->view());
    sheet->dismiss();
    run(400);
    // The callback survives the first closing, and the closing state is cleared, or the second
    // dismiss() would be ignored like the repeated one above.
    EXPECT_EQ(dismissals, 2);
}

TEST_F(BuyerProductDetailConfirmViewTest, AStoppedAnimationStillClosesTheSheetOnce)
{
    showSheet();
    pf::AnimationDriver::setManualClock(true);
    sheet->dismiss();
    // Three frames, enough to be in the middle of both animations.
    run(48);
    sheet->backgroundView()->setAlpha(0); // takes the fade over
    run(400);
    // The fade was cut off and the other animation ran to its end. The sheet must count an
    // interrupted animation as ended, or it would wait for ever and stay on screen.
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(sheet->superview(), nullptr);
}

TEST_F(BuyerProductDetailConfirmViewTest, TheDimAreaClosesUnlessTheKeyboardIsUp)
{
    showSheet();
    // The panel begins at 285, so 300 lies on it and 40 further down lies on the dim area.
    tapAt(QPointF(160, 300)); // on the panel
    EXPECT_FALSE(sheet->isDismissing());

    // The sheet reads this gesture's enabled state as "the keyboard is up", so the test sets it
    // directly and needs no typing.
    sheet->resignTagGesture()->setEnabled(true);
    tapAt(QPointF(160, 40));
    EXPECT_FALSE(sheet->isDismissing()) << "with the keyboard up a tap only ends the typing";

    sheet->resignTagGesture()->setEnabled(false);
    tapAt(QPointF(160, 40));
    EXPECT_TRUE(sheet->isDismissing());
    // The real clock is running here. Waiting for the report lets the closing end within the test.
    ASSERT_TRUE(waitUntil([&] { return dismissals == 1; }));
}

TEST_F(BuyerProductDetailConfirmViewTest, TheQuantityRowKeepsItsMinimumAndShowsTheLimit)
{
    ProductConfirmQuantityView *row = sheet->quantityView();
    // Zero is below the minimum set on the next line, so the quantity has to be raised to 1 by the
    // time it is read.
    row->setQuantity(0);
    row->setMinQuantity(1);
    row->setMaxQuantity(3);
    showSheet();
    EXPECT_EQ(row->quantity(), 1);
    row->numberSelectView()->minusButtonTapped();
    EXPECT_EQ(row->quantity(), 1);
    row->setQuantity(3);
    // The quantity already stands at the maximum of 3, so plus changes nothing, as minus did at 1.
    row->numberSelectView()->plusButtonTapped();
    EXPECT_EQ(row->quantity(), 3);

    // An emptied field comes back as the minimum when the typing ends.
    ASSERT_TRUE(row->numberSelectView()->textField()->becomeFirstResponder());
    row->numberSelectView()->textField()->setText(QString());
    row->resignFirstResponder();
    uitest::settle();
    EXPECT_EQ(row->quantity(), 1);

    // The limit per person only changes the caption. A value of 0 means no limit and brings the
    // plain caption back.
    row->setLimitedQuantity(5);
    EXPECT_EQ(row->textLabel()->text(), QStringLiteral("购买数量（每人限购5件）"));
    row->setLimitedQuantity(0);
    EXPECT_EQ(row->textLabel()->text(), ProductConfirmQuantityView::CaptionText);
}

TEST_F(BuyerProductDetailConfirmViewTest, TheChipsSitUnderTheCaptionAndTheBlockIsCentred)
{
    showSheet();
    ProductConfirmQuantityView *row = sheet->quantityView();
    // The row's height less its insets above and below: 65 - 30 = 35. The caption, alone or with
    // the chips, is centred within this height.
    const qreal inner = 65 - 15 - 15;
    const QRectF alone = row->textLabel()->frame();
    // The top is measured from the inner edge, hence the 15. The tolerance of half a point allows
    // for rounding to whole points.
    EXPECT_NEAR(alone.top() - 15, std::round((inner - alone.height()) / 2), 0.5);

    row->setTags({ProductPromptTag::disabledSelfFetchTag(), ProductPromptTag::enabledToHomeTag()});
    // Setting the tags alone may leave the old frames in place, so the layout is forced before
    // they are read.
    row->layoutIfNeeded();
    const QRectF caption = row->textLabel()->frame();
    const QRectF chips = row->tagsView()->frame();
    EXPECT_FALSE(row->tagsView()->isHidden());
    EXPECT_EQ(chips.top(), caption.bottom() + ProductConfirmQuantityView::TagsGap);
    EXPECT_EQ(chips.left(), caption.left());
    // Caption and chips are centred as one block, from the caption's top to the bottom of the
    // chips, so the caption moves up when chips appear.
    EXPECT_NEAR(caption.top() - 15, std::round((inner - (chips.bottom() - caption.top())) / 2), 0.5);
    // The chips may not run under the number control on the right.
    EXPECT_LE(chips.right(), row->numberSelectView()->frame().left());
}

} // namespace
