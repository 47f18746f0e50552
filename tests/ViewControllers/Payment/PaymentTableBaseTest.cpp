/*
 * Checks the shared parts of the payment tables: the base table screen, its header bands, and the
 * cell that hosts a text view. Views are given a frame, laid out and then measured, without a
 * table driving them. The last test needs a window as well, because it moves keyboard focus in and
 * out of the cell and follows the reports to its delegate.
 */
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Payment/EdgeColorableHeaderFooterView.h"
#include "ViewControllers/Payment/PaymentTextViewTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

#include <QStringList>

#include <cmath>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(PaymentBaseTableViewController, AGroupedTableWithoutSeparatorsAndA15PointGapAboveEachSection)
{
    PaymentBaseTableViewController screen;
    ASSERT_NE(screen.view(), nullptr);
    EXPECT_EQ(screen.tableView()->style(), pf::TableView::Style::Grouped);
    EXPECT_EQ(screen.tableView()->separatorStyle(), pf::TableView::SeparatorStyle::None);
    EXPECT_EQ(screen.tableViewHeightForHeaderInSection(screen.tableView(), 3), 15);

    // The test owns the returned header, and unique_ptr deletes it at the end.
    std::unique_ptr<pf::View> header(screen.tableViewViewForHeaderInSection(screen.tableView(), 0));
    auto *band = qobject_cast<SeparatorHeaderFooterView *>(header.get());
    ASSERT_NE(band, nullptr);
    band->setFrame(QRectF(0, 0, 320, 15));
    band->layoutIfNeeded();
    EXPECT_EQ(band->backgroundColor(), QColor(Qt::transparent));
    EXPECT_TRUE(band->topSeparator()->isHidden());
    EXPECT_FALSE(band->bottomSeparator()->isHidden());
    // Half a point high and flush with the lower edge: 15 - 0.5 = 14.5.
    EXPECT_EQ(band->bottomSeparator()->frame(), QRectF(0, 14.5, 320, 0.5));
}

TEST(PaymentHeaderViews, TheEdgeBandAndTheButtonBandKeepTheirInsetsAndLines)
{
    EdgeColorableHeaderFooterView edge(QRectF(0, 0, 320, 36));
    edge.textLabel()->setText(QStringLiteral("配送信息"));
    edge.layoutIfNeeded();
    EXPECT_EQ(edge.colorIndicator()->frame(), QRectF(0, 0, 4, 36));
    EXPECT_EQ(edge.colorIndicator()->backgroundColor(), skinColor(SkinPalette::d));
    EXPECT_FALSE(edge.topSeparator()->isHidden());
    EXPECT_FALSE(edge.bottomSeparator()->isHidden());
    EXPECT_EQ(edge.backgroundColor(), QColor(Qt::white));
    // Insets of 12 at the sides and 8 above and below: 320 - 24 = 296 and 36 - 16 = 20.
    EXPECT_EQ(edge.textLabel()->frame(), QRectF(12, 8, 296, 20));
    EXPECT_FALSE(edge.textLabel()->font().bold());
    // No height is offered, so the answer comes from the font: one line, rounded up to a whole
    // point, between the two insets.
    EXPECT_EQ(edge.sizeThatFits(QSizeF(320, 0)).height(), 8 + std::ceil(pf::Font::lineHeight(pf::Font::system(14))) + 8);

    ButtonHeaderFooterView button;
    const qreal screenWidth = pf::Screen::main().applicationFrame().width();
    // The asked width has no say, be it narrower or wider. The band spans the screen, and its
    // height of 105 is 30 + 45 + 30 around the button.
    for (const qreal asked : {0.0, 100.0, 600.0})
        EXPECT_EQ(button.sizeThatFits(QSizeF(asked, 0)), QSizeF(screenWidth, 105)) << asked;
    button.setFrame(QRectF(QPointF(), button.sizeThatFits(QSizeF())));
    button.layoutIfNeeded();
    EXPECT_EQ(button.button()->frame(), QRectF(10, 30, screenWidth - 20, 45));
    EXPECT_FALSE(button.topSeparator()->isHidden());
    EXPECT_TRUE(button.bottomSeparator()->isHidden());
}

// One list for both callbacks keeps their order, so an end before a begin would fail the
// comparison.
class EditingRecorder : public PaymentTextViewTableViewCellDelegate
{
public:
    void cellDidBeginEditing(PaymentTextViewTableViewCell *) override { events.append(QStringLiteral("begin")); }
    void cellDidEndEditing(PaymentTextViewTableViewCell *) override { events.append(QStringLiteral("end")); }
    QStringList events;
};

TEST(PaymentTextViewTableViewCell, EditingItsTextViewIsReportedToTheDelegateIfThereIsOne)
{
    pf::Window window;
    auto *cell = new PaymentTextViewTableViewCell(QStringLiteral("memo"), &window);
    cell->setFrame(QRectF(0, 100, 320, 88));
    window.makeKeyAndVisible();
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->textView()->frame(), cell->contentView()->bounds());

    // Runs a whole edit with no delegate set, so beginning and ending must both cope with null.
    // The recorder is attached afterwards and therefore sees a single pair of events.
    ASSERT_TRUE(cell->textView()->becomeFirstResponder()) << "no delegate: edits silently";
    cell->textView()->resignFirstResponder(true);

    EditingRecorder recorder;
    cell->setDelegate(&recorder);
    ASSERT_TRUE(cell->textView()->becomeFirstResponder());
    cell->textView()->resignFirstResponder(true);
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
}

} // namespace
