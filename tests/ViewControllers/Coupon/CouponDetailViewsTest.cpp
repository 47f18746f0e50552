/*
 * Checks the body of the coupon page and its claim bar as separate views, with no page or server
 * around them. A helper builds a fixed coupon; the body turns it into rows and takes on their
 * height, while the bar turns it into a button title and state. Taps on the bar are followed
 * through a delegate that counts them. Expected widths come from the main screen unless a test
 * gives a view its own width.
 */
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/JurvanCouponCountView.h"
#include "ViewControllers/Coupon/JurvanCouponDetailDynamicCell.h"
#include "ViewControllers/Coupon/JurvanCouponDetailImagesCell.h"
#include "ViewControllers/Coupon/JurvanCouponDetailView.h"
#include "ViewControllers/Coupon/JurvanCouponDetailWrapperView.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each call returns a new record, so a test can change its seconds without affecting another. The
// end of -1 means no flash sale. Pictures are optional because they add a row to the body.
std::shared_ptr<JurvanCoupon> coupon(bool withImages)
{
    auto made = std::make_shared<JurvanCoupon>();
    made->couponId = QStringLiteral("9001");
    made->title = QStringLiteral("早餐满十五减三");
    made->setDesc(QStringLiteral("每人限领一张，到店出示券号使用。"));
    made->fromDate = QDateTime(QDate(2015, 3, 1), QTime(0, 0));
    made->toDate = QDateTime(QDate(2015, 4, 30), QTime(0, 0));
    made->totalCount = 200;
    made->left = 164;
    made->remainEndSeconds = -1;
    if (withImages) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = QStringLiteral("coupon.640.360.0.1");
        made->images = {image};
    }
    return made;
}

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

TEST(JurvanCouponDetailViewTest, RowsFollowTheCouponAndTheBodyIsTheirHeight)
{
    JurvanCouponDetailView body;
    body.setCoupon(coupon(false));
    ASSERT_EQ(body.cells().size(), 3);
    auto *title = qobject_cast<JurvanCouponDetailDynamicCell *>(body.cells()[0]);
    auto *desc = qobject_cast<JurvanCouponDetailDynamicCell *>(body.cells()[1]);
    auto *validity = body.cells()[2];
    ASSERT_TRUE(title && desc);
    EXPECT_EQ(title->textLabel()->attributedText().string(), QStringLiteral("早餐满十五减三"));
    // className() gives the exact class, whereas a qobject_cast would accept a subclass too.
    EXPECT_EQ(validity->metaObject()->className(), QByteArray("JurvanCouponDetailCell"));
    EXPECT_EQ(qobject_cast<JurvanCouponDetailCell *>(validity)->textLabel()->attributedText().string(),
              QStringLiteral("有效期: 2015-03-01 至 2015-04-30"));
    EXPECT_EQ(validity->sizeThatFits(QSizeF(320, 0)).height(), JurvanCouponDetailCell::kHeight);
    // 45 is the share of the validity row, whose height is fixed; the two text rows are measured
    // because theirs depends on the text.
    const qreal rows = title->sizeThatFits(QSizeF(320, 0)).height() + desc->sizeThatFits(QSizeF(320, 0)).height() + 45;
    EXPECT_EQ(body.frame().size(), QSizeF(screenWidth(), rows)) << "sized to its rows on setting";

    // A picture adds a row in front, so the title moves from index 0 to 1 and the body grows by
    // exactly the 280 of that row.
    body.setCoupon(coupon(true));
    ASSERT_EQ(body.cells().size(), 4);
    auto *pictures = qobject_cast<JurvanCouponDetailImagesCell *>(body.cells()[0]);
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->sizeThatFits(QSizeF(0, 0)), QSizeF(screenWidth(), 280));
    EXPECT_EQ(body.frame().height(), rows + 280);
}

TEST(JurvanCouponDetailViewTest, AnEmptyTextRowIsItsInsetsAndALongOneGrows)
{
    JurvanCouponDetailDynamicCell row;
    // With no text, the 26 left over is the insets alone.
    EXPECT_EQ(row.sizeThatFits(QSizeF(320, 0)), QSizeF(320, 26));
    row.textLabel()->setText(QStringLiteral("一行"));
    const qreal one = row.sizeThatFits(QSizeF(320, 0)).height();
    row.textLabel()->setText(QString(60, QChar(0x5238)));
    // One line holds one - 26 of text, so two lines need twice that plus 26, less 1 for rounding.
    // If one were 43, the bound would be 2 × 17 + 26 - 1 = 59, and the long text has to wrap to
    // pass it.
    EXPECT_GT(row.sizeThatFits(QSizeF(320, 0)).height(), 2 * (one - 26) + 26 - 1);
    // An offered width of 0 makes the row fall back to the screen width.
    EXPECT_EQ(row.sizeThatFits(QSizeF(0, 0)).width(), screenWidth());
}

TEST(JurvanCouponDetailViewTest, TheSameCouponRebuildsTheRowsAndTheSameRowsChangeNothing)
{
    JurvanCouponDetailView body;
    const auto shown = coupon(false);
    body.setCoupon(shown);
    // Kept only for comparing addresses. Its rows may be gone after the next setCoupon, so they
    // must not be dereferenced.
    const QList<pf::View *> first = body.cells();
    body.setCoupon(shown);
    EXPECT_NE(body.cells(), first);
    const QList<pf::View *> second = body.cells();
    // Handing the view the rows it already shows must not detach them, which the superview check
    // below would reveal.
    body.setCells(second);
    EXPECT_EQ(body.cells(), second);
    for (pf::View *row : second)
        EXPECT_EQ(row->superview(), static_cast<QWidget *>(body.cellsWrapperView()));
}

class TapCounter : public JurvanCouponCountViewDelegate
{
public:
    void couponCountViewTappedButton(JurvanCouponCountView *) override { ++taps; }
    int taps = 0;
};

TEST(JurvanCouponCountViewTest, LaysOutTheCaptionTheCountAndTheButton)
{
    JurvanCouponCountView bar;
    EXPECT_EQ(bar.frame().size(), QSizeF(screenWidth(), 60));
    // The offered width is kept and the height is replaced: 200 × 10 gives 200 × 60.
    EXPECT_EQ(bar.sizeThatFits(QSizeF(200, 10)), QSizeF(200, 60));
    EXPECT_EQ(bar.button()->title(pf::Button::Normal), CouponClaimButtonRules::ClaimTitle);
    EXPECT_FALSE(bar.button()->isEnabled()) << "no coupon yet";

    bar.setCoupon(coupon(false));
    bar.resize(320, 60);
    // Runs the pending layout now, so the frames can be read without an event loop.
    bar.layoutIfNeeded();
    // The button's left edge is at 135, and (60 - 45) / 2 = 7.5 centres it vertically.
    EXPECT_EQ(bar.button()->frame(), QRectF(320 - 10 - 175, 7.5, 175, 45));
    EXPECT_EQ(bar.textLabel()->frame().topLeft(), QPointF(15, 13.5));
    EXPECT_EQ(bar.detailTextLabel()->frame().left(), 15);
    EXPECT_EQ(bar.detailTextLabel()->frame().bottom(), 60 - 10.5);
    EXPECT_EQ(bar.bottomSeparator()->frame(), QRectF(0, 59.5, 320, 0.5));
}

TEST(JurvanCouponCountViewTest, OnlyAnEnabledButtonReachesTheDelegateAndTheSameRecordIsShownAgain)
{
    JurvanCouponCountView bar;
    TapCounter counter;
    bar.setDelegate(&counter);
    const auto shown = coupon(false);
    shown->remainSeconds = 5;
    shown->remainEndSeconds = 300;
    bar.setCoupon(shown);
    EXPECT_EQ(bar.button()->title(pf::Button::Normal), CouponClaimButtonRules::ForbidTitle);
    bar.button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(counter.taps, 0);

    // The record is changed in place and handed over again. If setCoupon skipped a pointer it
    // already had, the button would keep the forbid title and stay disabled.
    shown->remainSeconds = 0;
    bar.setCoupon(shown);
    EXPECT_EQ(bar.button()->title(pf::Button::Normal), CouponClaimButtonRules::ClaimTitle);
    bar.button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(counter.taps, 1);

    bar.setCoupon(shown, true);
    EXPECT_EQ(bar.buttonState(), CouponClaimButtonRules::State::Picked);
}

} // namespace
