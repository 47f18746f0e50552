// The discount-code popup: what it says, how its box is built, and which taps reach its owner.
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyView.h"

#include <cmath>

namespace {

// Shows the discount-code popup over a root view the size of the screen and checks its wording,
// the geometry of its box and which taps come back to its delegate. The fixture frames the popup,
// wires it to a recorder and shows the window before a test body runs. Taps enter through the
// window as finger touches, and the recorder appends to one list, so the order of the calls can be
// compared as well as their number.
class TapRecorder : public ShareDiscountCodeCopyViewDelegate
{
public:
    void shareDiscountCodeCopyViewWillDismiss(ShareDiscountCodeCopyView *) override { calls << "dismiss"; }
    void shareDiscountCodeCopyViewWillCopyCode(ShareDiscountCodeCopyView *) override { calls << "copy"; }
    QStringList calls;
};

class ShareDiscountCodeCopyViewTest : public frametest::FrameTest
{
protected:
    ShareDiscountCodeCopyViewTest()
    {
        root = new pf::View(pf::Screen::main().bounds(), &window());
        popup = new ShareDiscountCodeCopyView(QStringLiteral("YX8006"), QStringLiteral("云溪生活"),
                                              QStringLiteral("杨梅团购"), QStringLiteral("http://127.0.0.1/s"), root);
        popup->setFrame(root->bounds());
        popup->setDelegate(&recorder);
        uitest::show(window());
    }

    void tap(QPointF at)
    {
        // The point is in window coordinates; settling afterwards lets the delegate calls arrive
        // before the test reads the list.
        uitest::Finger(window()).tap(at);
        uitest::settle();
    }

    pf::View *root = nullptr;
    ShareDiscountCodeCopyView *popup = nullptr;
    TapRecorder recorder;
};

TEST_F(ShareDiscountCodeCopyViewTest, SaysTheCodeAndWhatItGivesAndCopiesBoth)
{
    EXPECT_EQ(popup->titleLabel()->text(), QStringLiteral("我的优惠码是:YX8006"));
    // The code is the last run of the title, so its colour is read there.
    EXPECT_EQ(popup->titleLabel()->attributedText().runs().last().attributes.value(
                  AttributedText::ForegroundColorAttribute).value<QColor>(),
              QColor(241, 84, 41))
        << "the code stands out";
    EXPECT_EQ(popup->detailView()->text(), QStringLiteral("用这个优惠码在云溪生活中下单杨梅团购可以获得减免。http://127.0.0.1/s"));
    EXPECT_EQ(popup->shareString(),
              QStringLiteral("我的优惠码是:YX8006,用这个优惠码在云溪生活中下单杨梅团购可以获得减免。http://127.0.0.1/s"));
    EXPECT_EQ(popup->button()->title(pf::Control::Normal), QStringLiteral("复制到粘贴板"));
}

TEST_F(ShareDiscountCodeCopyViewTest, TheBoxIsCentredAndStacksTitleSentenceLineAndButton)
{
    popup->layoutIfNeeded();
    const QRectF box = popup->containerView()->frame();
    EXPECT_EQ(box.width(), 270);
    EXPECT_EQ(box.center(), popup->bounds().center());
    const QRectF title = popup->titleLabel()->frame();
    const QRectF sentence = popup->detailView()->frame();
    EXPECT_EQ(title.top(), 30);
    EXPECT_EQ(sentence.top(), title.bottom() + 15);
    EXPECT_LE(sentence.width(), 218);
    EXPECT_EQ(popup->seperator()->frame(), QRectF(0, sentence.bottom() + 17, 270, 0.5));
    EXPECT_EQ(popup->button()->frame(), QRectF(0, sentence.bottom() + 17.5, 270, 44.5));
    // The first 45 is the 30 above the title plus the 15 below it, and the last 45 is the 0.5
    // separator plus the 44.5 button; the text heights count rounded up.
    EXPECT_EQ(box.height(), std::ceil(title.height()) + 45 + std::ceil(sentence.height()) + 17 + 45);
}

TEST_F(ShareDiscountCodeCopyViewTest, TheMaskDismissesTheButtonCopiesTheBoxDoesNothing)
{
    popup->layoutIfNeeded();
    const QRectF box = popup->containerView()->frame();
    // Ten below the box's top falls in the 30 of space above the title, so the touch meets the box
    // and no control in it.
    tap(QPointF(box.center().x(), box.top() + 10));
    EXPECT_TRUE(recorder.calls.isEmpty()) << "a tap on the box itself";
    // Converting to a null view gives the window coordinates that tap() expects.
    tap(popup->button()->convertPointTo(popup->button()->bounds().center(), nullptr));
    tap(QPointF(20, 20));
    EXPECT_EQ(recorder.calls, (QStringList{"copy", "dismiss"}));
    EXPECT_EQ(popup->superview(), root) << "the popup never removes itself";
}

} // namespace
