// The commitment chips line and its popup, measured, laid out and tapped at 320 points with the
// CJK font's own metrics.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "ViewControllers/Commerce/ProductCommitmentDetailView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellViewCell.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A width of 0 measures the text unconstrained; any other width lets it wrap to whatever height it
// needs. Sides are rounded up to whole points, going through float first so that tiny double noise
// adds no point: 44.000000001 becomes 44, not 45, while 43.2 becomes 44.
QSizeF textSize(const QString &text, qreal fontSize, qreal width = 0)
{
    pf::Label label;
    label.setFont(pf::Font::system(fontSize));
    label.setNumberOfLines(0);
    label.setText(text);
    const QSizeF fit = label.sizeThatFits(QSizeF(width, width > 0 ? std::numeric_limits<qreal>::max() : 0));
    return QSizeF(std::ceil(float(fit.width())), std::ceil(float(fit.height())));
}

QList<ProductCommitmentInfo> commitments(const QStringList &titles)
{
    QList<ProductCommitmentInfo> infos;
    for (const QString &title : titles)
        infos << ProductCommitmentInfo::commitmentInfoWithText(title);
    return infos;
}

// One recorder for both delegates, with separate counts so that a tap on the line can't pass for
// one on the popup.
class Taps : public ProductCommitmentInfoCellViewDelegate, public ProductCommitmentDetailViewDelegate
{
public:
    void productCommitmentInfoCellViewDidClick(ProductCommitmentInfoCellView *) override { ++lineTaps; }
    void productCommitmentDetailViewWillDismiss(ProductCommitmentDetailView *) override { ++dismissals; }
    int lineTaps = 0;
    int dismissals = 0;
};

class ProductCommitmentsTest : public forumtest::ForumCellsTest
{
protected:
    // The point is in the view's own coordinates. The click goes to the window, so hit testing
    // picks the receiver as it would for a user; the flush runs the layout the click may have
    // asked for.
    void tap(pf::View *view, QPointF point)
    {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, view->mapTo(&window(), point.toPoint()));
        pf::LayoutScheduler::flush();
    }
    Taps taps;
};

TEST_F(ProductCommitmentsTest, ChipIsBadgeGapAndTitle)
{
    const QSizeF title = textSize(QStringLiteral("当日现做"), 11);
    struct Case
    {
        const char *text;
        QSizeF size;
    };
    // 13 is the 11-point badge plus a gap of 2. The badge also sets the least height, and without
    // a title the gap goes too, leaving 11 by 11.
    const Case cases[] = {{"当日现做", QSizeF(title.width() + 13, std::max<qreal>(title.height(), 11))},
                          {"", QSizeF(11, 11)}};
    for (const Case &c : cases) {
        ProductCommitmentInfoCellViewCell cell;
        cell.textLabel()->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(cell.sizeThatFits(QSizeF()), c.size) << c.text;
    }

    ProductCommitmentInfoCellViewCell cell;
    cell.textLabel()->setText(QStringLiteral("七天无理由退换"));
    cell.setImage(ProductCommitmentInfo::commitmentInfoWithText(QString()).image);
    // The badge's top would be (20 - 11) / 2 = 4.5, which is rounded to 5. The title starts at 13
    // and keeps 60 - 13 = 47 points.
    cell.setFrame(QRectF(0, 0, 60, 20)); // narrower than the title
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.imageView()->frame(), QRectF(0, 5, 11, 11)) << "centred, rounded to the point";
    EXPECT_EQ(cell.imageView()->cornerRadius(), 5.5);
    EXPECT_EQ(cell.textLabel()->frame().left(), 13);
    EXPECT_EQ(cell.textLabel()->frame().width(), 60 - 13) << "a long title is cut at the cell's edge";
    EXPECT_FALSE(cell.imageView()->image().isNull());
}

TEST_F(ProductCommitmentsTest, LineGrowsARowPerWrapAndIsOneTapTarget)
{
    // Even an empty line keeps its insets of 9 above and 9 below, hence 18.
    auto *line = new ProductCommitmentInfoCellView(QRectF(), root);
    line->setDelegate(&taps);
    EXPECT_EQ(line->sizeThatFits(QSizeF(320, 0)), QSizeF(320, 18)) << "no commitments: the insets";

    const QStringList titles{QStringLiteral("当日现做"), QStringLiteral("不满意可退"), QStringLiteral("假一赔十"),
                             QStringLiteral("送货上门"), QStringLiteral("七天无理由退换"), QStringLiteral("当日现做")};
    qreal width = 0;
    QList<qreal> widths;
    for (const QString &title : titles)
        widths << textSize(title, 11).width() + 13;
    // Every chip has the same height here, since one font size serves all titles and the badge is
    // 11 high.
    const qreal rowHeight = std::max<qreal>(textSize(titles.first(), 11).height(), 11);
    line->setCommitmentInfos(commitments(titles.mid(0, 2)));
    EXPECT_EQ(line->sizeThatFits(QSizeF(320, 0)).height(), 9 + rowHeight + 9);
    line->setCommitmentInfos(commitments(titles));
    // Adds the 8-point gap after each chip and divides by the 298 points between the side insets:
    // a total of 620 would give 3 rows. A chip that doesn't fit leaves its row partly empty, so
    // the real layout may need more rows than this; the height is therefore checked as a minimum,
    // with 5 points between rows.
    for (qreal w : widths)
        width += w + 8;
    const int rows = int(std::ceil(width / (320 - 22)));
    ASSERT_GE(rows, 2) << "the sample titles must wrap";
    const QSizeF size = line->sizeThatFits(QSizeF(320, 0));
    EXPECT_GE(size.height(), 9 + rows * rowHeight + (rows - 1) * 5 + 9);

    line->setFrame(QRectF(QPointF(0, 100), size));
    line->show();
    line->layoutIfNeeded();
    pf::LayoutScheduler::flush();
    // Insets of 11 at the sides and 9 at top and bottom leave the chips 298 points across.
    EXPECT_EQ(line->collectionView()->frame(), QRectF(11, 9, 320 - 22, size.height() - 18));
    const QRectF second = line->collectionView()->frameForItemAtIndexPath(pf::IndexPath(0, 1));
    EXPECT_EQ(second.left(), widths.at(0) + 8);
    // Item frames are in the collection view's coordinates, so the bottom to reach is the line's
    // height less both vertical insets.
    const QRectF last = line->collectionView()->frameForItemAtIndexPath(pf::IndexPath(0, 5));
    EXPECT_EQ(last.bottom(), size.height() - 18) << "the last row ends on the bottom inset";

    // Adding (11, 9) turns the chip's centre from the collection view's coordinates into the
    // line's.
    tap(line, second.center() + QPointF(11, 9));
    // The collection view ends at x = 309 and 9 points above the bottom, so this tap lands on the
    // line itself.
    tap(line, QPointF(315, size.height() - 2));
    EXPECT_EQ(taps.lineTaps, 2) << "a chip and the empty end of the line both count, once each";
}

// A reload is noticed by the identity of the cell: handing back the list the line already holds
// must leave the same cell object in place.
TEST_F(ProductCommitmentsTest, TheListAlreadyHeldReloadsNothing)
{
    ProductCommitmentInfoCellView line;
    line.setFrame(QRectF(0, 0, 320, 40));
    const QList<ProductCommitmentInfo> infos = commitments({QStringLiteral("当日现做")});
    line.setCommitmentInfos(infos);
    line.layoutIfNeeded();
    pf::LayoutScheduler::flush();
    pf::CollectionViewCell *shown = line.collectionView()->cellForItemAtIndexPath(pf::IndexPath(0, 0));
    ASSERT_NE(shown, nullptr);
    line.setCommitmentInfos(line.commitmentInfos());
    EXPECT_EQ(line.collectionView()->cellForItemAtIndexPath(pf::IndexPath(0, 0)), shown);
    // Equal titles in a newly built list are not the held list: the line takes the new one and no
    // longer shares storage with the first.
    line.setCommitmentInfos(commitments({QStringLiteral("当日现做")}));
    EXPECT_FALSE(line.commitmentInfos().isSharedWith(infos));
}

TEST_F(ProductCommitmentsTest, PopupCardListsEachCommitmentOverItsExplanationAndFloatsInTheMiddle)
{
    const QString longText = QStringLiteral("商品未经使用、包装完好的，签收后七天内可无理由退换，来回运费由商家承担。");
    // The second explanation is long enough to wrap, so the positions below it depend on a
    // measured height and not on a single line.
    auto *popup = new ProductCommitmentDetailView({QStringLiteral("当日现做"), QStringLiteral("七天无理由退换")},
                                                  {QStringLiteral("商品当天制作。"), longText}, root);
    popup->setDelegate(&taps);
    popup->setFrame(root->bounds());
    popup->show();
    popup->layoutIfNeeded();

    const QSizeF title = textSize(QStringLiteral("商家保证"), 16);
    // The card is 271 points wide; a heading of 65 points would start at (271 - 65) / 2 = 103.
    EXPECT_EQ(popup->titleLabel()->frame(), QRectF(QPointF((271 - title.width()) / 2, 20), title));
    ASSERT_EQ(popup->titleViews().size(), 2);
    const QSizeF commitment = textSize(QStringLiteral("当日现做"), 14);
    // Texts are 218 wide at most, and (271 - 218) / 2 gives the left edge of 26.5. The row is a
    // 16-point badge, a gap of 2 and the title, 23 points under the heading.
    EXPECT_EQ(popup->titleViews().at(0)->frame(),
              QRectF(26.5, 20 + title.height() + 23, 16 + 2 + commitment.width(), std::max<qreal>(16, commitment.height())));
    const QSizeF wrapped = textSize(longText, 14, 218);
    ASSERT_GT(wrapped.height(), commitment.height()) << "the long explanation wraps";
    const QRectF detail = popup->detailViews().at(1)->frame();
    EXPECT_EQ(detail.topLeft(), QPointF(26.5, popup->titleViews().at(1)->frame().bottom() + 17.5));
    EXPECT_EQ(detail.height(), wrapped.height());
    EXPECT_LE(detail.width(), 218);
    // The separator comes 17 + 22 = 39 points under the last explanation. The button follows it
    // directly, and its bottom edge sets the height of the card.
    EXPECT_EQ(popup->seperator()->frame(), QRectF(0, detail.bottom() + 17 + 22, 271, 0.5));
    EXPECT_EQ(popup->button()->frame(), QRectF(0, popup->seperator()->frame().bottom(), 271, 43));
    const QRectF card = popup->containerView()->frame();
    EXPECT_EQ(card.size(), QSizeF(271, popup->button()->frame().bottom()));
    EXPECT_EQ(card.center(), popup->maskView()->frame().center());
    EXPECT_EQ(popup->maskView()->frame(), root->bounds());

    // Two titles with one explanation: there is still a detail view for each title.
    const ProductCommitmentDetailView unexplained({QStringLiteral("当日现做"), QStringLiteral("送货上门")},
                                                  {QStringLiteral("商品当天制作。")});
    ASSERT_EQ(unexplained.detailViews().size(), 2);
    EXPECT_EQ(unexplained.detailViews().at(1)->text(), QStringLiteral("送货上门")) << "a missing explanation is the title";

    // Centred on a page 320 wide, the card starts at (320 - 271) / 2 = 24.5, so x = 10 misses it.
    tap(popup, QPointF(10, 100)); // beside the card, below the status bar
    EXPECT_EQ(taps.dismissals, 1) << "the dimmed part asks";
    tap(popup->button(), QPointF(135, 20));
    EXPECT_EQ(taps.dismissals, 2) << "the button asks";
    // Both taps only notify the delegate. The popup stays up until its owner acts, which is why a
    // second tap could still reach the button.
    EXPECT_FALSE(popup->isHidden()) << "the owner takes the popup away";
}

} // namespace
