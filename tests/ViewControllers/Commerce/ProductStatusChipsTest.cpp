// The status chips, their pill and the price corner of a time-limited product measured and laid
// out at 320 points with the CJK font's own metrics.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/Commerce/ProductPriceStatusCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellViewCell.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

#include <cmath>

namespace {

// Measures with the platform's own label, so the expected sizes follow the font instead of fixed
// numbers. Narrowing to float before rounding up drops tiny excesses: 12.00000000001 becomes 12,
// not 13.
QSizeF textSize(const QString &text, qreal fontSize = 13)
{
    pf::Label label;
    label.setFont(pf::Font::system(fontSize));
    label.setText(text);
    const QSizeF fit = label.sizeThatFits(QSizeF());
    return QSizeF(std::ceil(float(fit.width())), std::ceil(float(fit.height())));
}

ProductStatusIndicator chip(const char *caption, const char *value, JurvanImageSource image = {})
{
    return {QString::fromUtf8(caption), QString::fromUtf8(value), image};
}

// Builds a new list on each call, equal in content but with its own storage. The reload test
// depends on that difference.
QList<ProductStatusIndicator> groupChips()
{
    return {chip("已参团:", "3"), chip("还差:", "12成团"), chip("限购:", "每人2件"), chip("剩余:", "8件")};
}

using ProductStatusChipsTest = forumtest::ForumCellsTest;

TEST_F(ProductStatusChipsTest, ChipIsItsLabelsSideBySideAndAtLeastTheIconHigh)
{
    // The picture is 24 by 24 while the chip is expected to give it 12 by 12, so the size cannot
    // come from the image. Its pixels are never set, as only its presence and size matter.
    const pf::Image icon(QImage(24, 24, QImage::Format_ARGB32));
    struct Case
    {
        const char *name;
        ProductStatusIndicator indicator;
        QSizeF size;
    };
    const QSizeF caption = textSize(QStringLiteral("已参团:"));
    const QSizeF value = textSize(QStringLiteral("3"));
    // Widths simply add up, with 12 more for an icon and no gaps. The text is taller than the
    // icon, so the caption sets the height, and the 12 shows only when the icon stands alone. A
    // chip with nothing in it takes no room at all.
    const Case cases[] = {
        {"caption and value", chip("已参团:", "3"), QSizeF(caption.width() + value.width(), caption.height())},
        {"with an icon", chip("已参团:", "3", icon), QSizeF(caption.width() + value.width() + 12, caption.height())},
        {"icon alone is 12 high", chip("", "", icon), QSizeF(12, 12)},
        {"nothing", chip("", ""), QSizeF(0, 0)},
    };
    for (const Case &c : cases) {
        // A new cell for each case, so no text or icon is left over from the one before.
        ProductStatusIndicatorsCellViewCell cell;
        cell.setIndicator(c.indicator);
        EXPECT_EQ(cell.sizeThatFits(QSizeF()), c.size) << c.name;
    }

    ProductStatusIndicatorsCellViewCell cell;
    cell.setIndicator(chip("已参团:", "3", icon));
    // Twice the icon's height, which leaves (24 - 12) / 2 = 6 above it. The text is centred too,
    // but rounded to a whole point: a 19 high label would start at 3 rather than 2.5.
    cell.setFrame(QRectF(QPointF(), QSizeF(caption.width() + value.width() + 12, 24)));
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.detailTextLabel()->frame().left(), cell.textLabel()->frame().right()) << "no gap";
    EXPECT_EQ(cell.imageView()->frame(), QRectF(cell.detailTextLabel()->frame().right(), 6, 12, 12));
    EXPECT_EQ(cell.textLabel()->frame().top(), std::round((24 - caption.height()) / 2));
    // Taking the icon away has to hide its view, which matters for a cell that is used again for
    // another chip.
    cell.setImage({});
    EXPECT_TRUE(cell.imageView()->isHidden());
}

TEST_F(ProductStatusChipsTest, PillWrapsItsChipsInsideItsInsetAndRoundsItsEnds)
{
    auto *pill = new ProductStatusIndicatorsCellView(QRectF(), root);
    const QList<ProductStatusIndicator> chips = groupChips();
    pill->setIndicators(chips);
    QList<QSizeF> sizes;
    // Measures the chips in cells of their own, so the expected wrapping is worked out apart from
    // the pill's layout.
    for (const ProductStatusIndicator &indicator : chips) {
        ProductStatusIndicatorsCellViewCell cell;
        cell.setIndicator(indicator);
        sizes << cell.sizeThatFits(QSizeF());
    }
    // Wide enough for all four on one row, then just too narrow for the fourth.
    const qreal oneRow = sizes[0].width() + sizes[1].width() + sizes[2].width() + sizes[3].width() + 3 * 9;
    // The 8 is the inset at the left, and the further 9 is room to spare. The pill answers with
    // the full width it was offered, not just the width its chips need.
    EXPECT_EQ(pill->sizeThatFits(QSizeF(oneRow + 9 + 8, 0)), QSizeF(oneRow + 9 + 8, sizes[0].height()));
    // One point less than the inset and the four chips with their three gaps of 9 need, so the
    // last chip has to wrap.
    const QSizeF twoRows = pill->sizeThatFits(QSizeF(oneRow + 8 - 1, 0));
    EXPECT_EQ(twoRows.height(), sizes[0].height() + 0 + sizes[3].height()) << "no line spacing";

    pill->setFrame(QRectF(QPointF(0, 100), twoRows));
    pill->show();
    // The pill places its collection view first, and the flush then lets the pending layout run.
    // The item frames are read only after both.
    pill->layoutIfNeeded();
    pf::LayoutScheduler::flush();
    EXPECT_EQ(pill->cornerRadius(), twoRows.height() / 2);
    // The inset is at the left only, so the width shrinks by 8 and not by 16.
    EXPECT_EQ(pill->collectionView()->frame(), QRectF(8, 0, twoRows.width() - 8, twoRows.height()));
    // The frame is in the collection view's coordinates, so a chip that starts a row is at 0 and
    // not at 8.
    const QRectF last = pill->collectionView()->frameForItemAtIndexPath(pf::IndexPath(0, 3));
    EXPECT_EQ(last.topLeft(), QPointF(0, sizes[0].height())) << "the fourth chip opens the second row";
    EXPECT_LE(last.bottom(), pill->collectionView()->frame().height()) << "the last row is not cut off";
    EXPECT_FALSE(pill->collectionView()->isUserInteractionEnabled());
}

TEST_F(ProductStatusChipsTest, TheListAlreadyHeldReloadsNothing)
{
    ProductStatusIndicatorsCellView pill;
    pill.setFrame(QRectF(0, 0, 300, 20));
    QList<ProductStatusIndicator> chips = groupChips();
    // The pill's list and chips share their storage from here on, through Qt's implicit sharing.
    pill.setIndicators(chips);
    pill.layoutIfNeeded();
    pf::LayoutScheduler::flush();
    pf::CollectionViewCell *shown = pill.collectionView()->cellForItemAtIndexPath(pf::IndexPath(0, 0));
    ASSERT_NE(shown, nullptr);
    // Hands back the list the pill already holds. The same cell object at the first position
    // afterwards is the sign that nothing was reloaded.
    pill.setIndicators(pill.indicators());
    EXPECT_EQ(pill.collectionView()->cellForItemAtIndexPath(pf::IndexPath(0, 0)), shown);
    // Equal in content but stored elsewhere, so the pill must take it and no longer share with
    // chips. Comparing by content alone would fail here.
    pill.setIndicators(groupChips());
    EXPECT_EQ(pill.indicators().size(), 4);
    EXPECT_FALSE(pill.indicators().isSharedWith(chips)) << "an equal new list is taken";
}

TEST_F(ProductStatusChipsTest, ListPriceIsStruckOnlyWhenHigher)
{
    const QString yuan = QString::fromUtf8("￥");
    struct Case
    {
        qint64 price;
        qint64 origin;
        QString shown;
    };
    // 2990 cents against 4200 shows both prices. An equal or lower list price is left out
    // altogether, and the last row checks that a difference of one cent is enough.
    const Case cases[] = {{2990, 4200, yuan + "29.90 " + yuan + "42.00"},
                          {2990, 2990, yuan + "29.90"},
                          {2990, 1000, yuan + "29.90"},
                          {1, 2, yuan + "0.01 " + yuan + "0.02"}};
    for (const Case &c : cases) {
        ProductPriceStatusCellView view;
        view.setPrice(Money::fromCents(c.price), Qt::white, Money::fromCents(c.origin), Qt::black);
        EXPECT_EQ(view.textLabel()->text(), c.shown) << c.price << " " << c.origin;
        const AttributedText line = view.textLabel()->attributedText();
        EXPECT_EQ(line.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), QColor(Qt::white));
        // The last character belongs to the list price when there is one, so the strike is looked
        // for there. Index 0 above is always part of the selling price.
        if (c.origin > c.price)
            EXPECT_EQ(line.attributeAt(AttributedText::StrikethroughStyleAttribute, line.length() - 1).toInt(), 1);
    }
}

TEST_F(ProductStatusChipsTest, PriceCornerStacksThePriceOverThePillOrTheAmount)
{
    const qreal priceHeight = [] {
        RLBAttributedLabel label;
        label.setText(NSAttributedStringExtensions::attributedStringWithPrice(Money::fromCents(2990), QColor(), std::nullopt));
        return std::ceil(float(label.sizeThatFits(QSizeF()).height()));
    }();
    const qreal amountHeight = textSize(QStringLiteral("已售8件"), 11).height();
    ProductStatusIndicatorsCellView measuring;
    measuring.setIndicators(groupChips());
    // The pill gets what remains of 160 after the side margins of 6 and 3, which is 151. Its chips
    // may wrap at that width, so its height has to be measured there.
    const qreal pillHeight = measuring.sizeThatFits(QSizeF(160 - 6 - 3, 0)).height();

    struct Case
    {
        const char *name;
        bool priced;
        bool pillHidden;
        bool amountHidden;
        qreal height;
    };
    // A priced corner adds 4 above and 3 below its lines. The first row hides neither pill nor
    // amount, yet only the pill counts. Without a price the margins go as well and the height is
    // the amount's alone.
    const Case cases[] = {
        {"pill", true, false, false, 4 + priceHeight + pillHeight + 3},
        {"amount", true, true, false, 4 + priceHeight + amountHeight + 3},
        {"price alone", true, true, true, 4 + priceHeight + 3},
        {"no price", false, true, false, amountHeight},
    };
    for (const Case &c : cases) {
        auto *view = new ProductPriceStatusCellView(QRectF(), root);
        if (c.priced)
            view->setPrice(Money::fromCents(2990), Qt::white, Money::fromCents(4200), Qt::white);
        // Amount and chips are set in every case, so the two hidden flags alone decide what is
        // shown.
        view->setAmountString(QStringLiteral("已售8件"));
        view->setStatusIndicators(groupChips());
        view->setStatusIndicatorsHidden(c.pillHidden);
        view->setAmountHidden(c.amountHidden);
        const QSizeF size = view->sizeThatFits(QSizeF(160, 0));
        EXPECT_EQ(size, QSizeF(160, c.height)) << c.name;
        if (!c.priced)
            continue;
        view->setFrame(QRectF(QPointF(), size));
        view->show();
        view->layoutIfNeeded();
        EXPECT_EQ(view->textLabel()->frame().topLeft(), QPointF(6, 4)) << c.name;
        EXPECT_LE(view->textLabel()->frame().width(), 160 - 6 - 3) << c.name;
        if (!c.pillHidden)
            EXPECT_TRUE(view->detailTextLabel()->frame().isEmpty()) << c.name << ": the pill takes the amount's place";
        // Whichever line stands under the price, the pill being preferred. It must start where the
        // price ends and stop 3 above the bottom edge. With both hidden there is no second line to
        // check.
        const QRectF second = c.pillHidden ? view->detailTextLabel()->frame() : view->statusIndicator()->frame();
        if (!c.pillHidden || !c.amountHidden) {
            EXPECT_EQ(second.bottom(), size.height() - 3) << c.name;
            EXPECT_EQ(second.top(), view->textLabel()->frame().bottom()) << c.name << ": no gap between the lines";
        }
    }
    EXPECT_EQ(ProductPriceStatusCellView().sizeThatFits(QSizeF()).width(), 320) << "width 0 is the screen's";
}

} // namespace
