/*
 * Checks the geometry of a JurvanUserBriefsTitleView: a round avatar of 35 by 35, then a name with
 * its badge above a time line, both texts starting at x 42. One test lays out a row 280 wide with
 * a name too long for it, the other measures a row without a frame and then empties its texts.
 * Text sizes are taken from the labels and their fonts, so the expected values hold for whichever
 * font is in use.
 */
#include "ViewControllers/Forum/Secondhand/JurvanUserBriefsTitleView.h"

#include "SecondhandTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanTagLabel.h"

namespace {

using JurvanUserBriefsTitleViewTest = secondhandtest::SecondhandCellsTest;

} // namespace

TEST_F(JurvanUserBriefsTitleViewTest, ALongNameIsCutSoThatItsBadgeEndsAtTheRightEdge)
{
    JurvanUserBriefsTitleView row(QRectF(0, 0, 280, 35));
    row.textLabel()->setText(QStringLiteral("一个非常非常非常非常非常非常长的二手卖家昵称"));
    row.tagLabel()->setText(QStringLiteral("Lv.12"));
    row.detailTextLabel()->setText(QStringLiteral("1小时前"));
    EXPECT_EQ(row.sizeThatFits(QSizeF(280, 0)), QSizeF(280, 35));
    // The row got its frame before its texts, so a layout is requested explicitly before
    // layoutIfNeeded().
    row.setNeedsLayout();
    row.layoutIfNeeded();

    const QRectF name = row.textLabel()->frame();
    const QRectF tag = row.tagLabel()->frame();
    const QRectF time = row.detailTextLabel()->frame();
    EXPECT_EQ(name.left(), 42);
    EXPECT_EQ(tag.left(), name.right() + 5);
    EXPECT_NEAR(tag.right(), 280, 1);
    EXPECT_LE(tag.right(), 281);
    EXPECT_EQ(tag.center().y(), name.center().y());
    // The time line takes what the name leaves: 280 - 42 = 238 wide, and from the name's bottom
    // down to 35.
    EXPECT_EQ(time, QRectF(42, name.bottom(), 238, 35 - name.bottom())) << "the name stands on the time line";
    EXPECT_EQ(time.height(), std::ceil(pf::Font::lineHeight(row.detailTextLabel()->font())));

    pf::View *ring = row.imageView()->superview();
    EXPECT_EQ(ring->frame(), QRectF(0, 0, 35, 35));
    // The image sits half a unit inside its ring on each side, 35 - 2 * 0.5 = 34. Each radius is
    // half its own side, 17 and 17.5, which makes both circles.
    EXPECT_EQ(row.imageView()->frame(), QRectF(0.5, 0.5, 34, 34));
    EXPECT_EQ(row.imageView()->cornerRadius(), 17);
    EXPECT_EQ(ring->cornerRadius(), 17.5);

    // The round avatar and the badge paint their own corners: no view of the row is drawn
    // through an offscreen pass on every frame.
    row.setImageId(QString());
    row.layoutIfNeeded();
    // findChildren() walks the whole subtree, so views nested inside the ring are checked as well.
    for (const QWidget *view : row.findChildren<QWidget *>())
        EXPECT_EQ(view->graphicsEffect(), nullptr) << view->metaObject()->className();
}

TEST_F(JurvanUserBriefsTitleViewTest, AShortRowIsAsWideAsItsLongerTextAndAlways35High)
{
    JurvanUserBriefsTitleView row;
    row.textLabel()->setText(QStringLiteral("阿明"));
    row.detailTextLabel()->setText(QStringLiteral("2024-06-01 08:00"));
    const qreal time = std::ceil(row.detailTextLabel()->sizeThatFits(QSizeF()).width());
    // The date is the wider text, so it sets the width, rounded up to a whole unit. The offered
    // 300 is not filled.
    EXPECT_EQ(row.sizeThatFits(QSizeF(300, 0)), QSizeF(42 + time, 35));
    row.detailTextLabel()->setText(QString());
    row.textLabel()->setText(QString());
    // Without texts the space in front of them remains: 35 for the avatar and 7 up to the text
    // column.
    EXPECT_EQ(row.sizeThatFits(QSizeF(300, 0)), QSizeF(42, 35));

    row.setFrame(QRectF(0, 0, 200, 35));
    row.layoutIfNeeded();
    // An empty label gets a null frame, not one of zero width at x 42.
    EXPECT_EQ(row.textLabel()->frame(), QRectF());
    EXPECT_EQ(row.detailTextLabel()->frame(), QRectF());
}
