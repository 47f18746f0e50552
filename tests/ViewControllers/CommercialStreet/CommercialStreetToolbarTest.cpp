/*
 * Checks the switcher bar of the street tab and the arithmetic behind its paging, without a window
 * or any page. Toolbars are built on the stack, filled with item views made from plain titles, and
 * then read back for selection, fonts and sizes. Taps are sent as control actions, and a recording
 * delegate, set beforehand, shows what the toolbar passes on. The paging functions take numbers
 * and return numbers, so they are checked from a table and need no scroll view.
 */
#include "ViewControllers/CommercialStreet/CommercialStreetPaging.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarItemView.h"

#include "Platform/UI/Controls/Label.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

class RecordingToolbarDelegate : public CommercialStreetToolbarDelegate
{
public:
    void toolbarDidClickItemViewAtIndex(CommercialStreetToolbar *, quint64 index) override { clicked.append(index); }
    QList<quint64> clicked;
};

// Makes the items in the order of the titles, which is also the order of their indexes. Nothing in
// the tests deletes them once they are handed to the toolbar.
QList<CommercialStreetToolbarItemView *> items(const QStringList &titles)
{
    QList<CommercialStreetToolbarItemView *> made;
    for (const QString &title : titles) {
        auto *item = new CommercialStreetToolbarItemView;
        item->setTitle(title);
        made.append(item);
    }
    return made;
}

TEST(CommercialStreetToolbar, TheSelectionSurvivesNewItemsAndIgnoresIndexesBeyondThem)
{
    CommercialStreetToolbar toolbar;
    toolbar.setItemViews(items({QStringLiteral("精选"), QStringLiteral("拼团")}));
    EXPECT_EQ(toolbar.selectedIndex(), 0u);
    EXPECT_TRUE(toolbar.itemViews().at(0)->isSelected());
    toolbar.setSelectedIndex(1);
    // With two items the last valid index is 1, so 2 is ignored and the selection before it stays.
    toolbar.setSelectedIndex(2);
    EXPECT_EQ(toolbar.selectedIndex(), 1u);
    EXPECT_FALSE(toolbar.itemViews().at(0)->isSelected());
    EXPECT_EQ(toolbar.itemViews().at(1)->titleLabel()->font(), toolbar.itemViews().at(1)->selectedFont());
    EXPECT_EQ(toolbar.itemViews().at(0)->titleLabel()->font(), toolbar.itemViews().at(0)->font());

    // A layout pass rebuilds the items; the highlight stays where it was.
    toolbar.setItemViews(items({QStringLiteral("精选"), QStringLiteral("拼团")}));
    EXPECT_EQ(toolbar.selectedIndex(), 1u);
    EXPECT_TRUE(toolbar.itemViews().at(1)->isSelected());
    // The remembered index 1 no longer exists with a single item, and 1 % 1 = 0 selects the one
    // that is left.
    toolbar.setItemViews(items({QStringLiteral("精选")}));
    EXPECT_EQ(toolbar.selectedIndex(), 0u) << "modulo the new count";
}

// The tapped item is selected before the delegate hears of it, the selected one too.
TEST(CommercialStreetToolbar, ATapSelectsThenTellsTheDelegate)
{
    CommercialStreetToolbar toolbar;
    RecordingToolbarDelegate delegate;
    toolbar.setDelegate(&delegate);
    toolbar.setItemViews(items({QStringLiteral("精选"), QStringLiteral("拼团")}));
    toolbar.itemViews().at(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    toolbar.itemViews().at(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(toolbar.selectedIndex(), 1u);
    EXPECT_EQ(delegate.clicked, (QList<quint64>{1, 1}));
}

// Each title takes at most two bold characters' width plus 9 points on each side; the toolbar
// is as wide as its items and 44 high by default.
TEST(CommercialStreetToolbar, ItemsSitSideBySideWithCappedWidths)
{
    CommercialStreetToolbar toolbar;
    toolbar.setItemViews(items({QStringLiteral("精选"), QStringLiteral("拼团很长的标题"), QString()}));
    // A height with a fraction is rounded up to whole points, so 43.5 gives items 44 high.
    const QList<QRectF> rects = toolbar.itemViewRectsConstrainToHeight(43.5);
    ASSERT_EQ(rects.size(), 3);
    EXPECT_EQ(rects.at(0).topLeft(), QPointF(0, 0));
    EXPECT_EQ(rects.at(1).left(), rects.at(0).right());
    EXPECT_LE(rects.at(1).width(), CommercialStreetToolbar::kMaximumTextWidth + 18);
    EXPECT_EQ(rects.at(2).width(), 18) << "an empty title keeps its insets";
    EXPECT_EQ(rects.at(0).height(), 44);
    const QSizeF size = toolbar.sizeThatFits(QSizeF());
    EXPECT_EQ(size.height(), 44);
    EXPECT_EQ(size.width(), rects.at(0).width() + rects.at(1).width() + rects.at(2).width());
}

TEST(CommercialStreetPaging, PagesOfOffsetsAndDragCandidates)
{
    // Rounds to the nearest page, with the half way point going to the later one: 159 of 320 is
    // still page 0, 160 is page 1, and 480 is page 2. Pages before the first come out negative,
    // and a width of 0 gives page 0 instead of a division by zero.
    for (const auto &[offset, width, page] : std::initializer_list<std::tuple<qreal, qreal, qint64>>{
             {0, 320, 0}, {159, 320, 0}, {160, 320, 1}, {480, 320, 2}, {-200, 320, -1}, {100, 0, 0}}) {
        EXPECT_EQ(CommercialStreetPaging::pageIndexOfOffset(offset, width), page) << offset;
    }
    // The arguments are the current page, the finger's travel and the page count. Only the sign
    // picks the neighbour; no travel, or a neighbour outside the pages, gives no candidate.
    EXPECT_EQ(CommercialStreetPaging::candidateOfDrag(0, -300, 2), 1) << "a finger moving left heads right";
    EXPECT_EQ(CommercialStreetPaging::candidateOfDrag(1, 300, 2), 0);
    EXPECT_EQ(CommercialStreetPaging::candidateOfDrag(0, 300, 2), std::nullopt) << "nothing before the first page";
    EXPECT_EQ(CommercialStreetPaging::candidateOfDrag(1, -300, 2), std::nullopt);
    EXPECT_EQ(CommercialStreetPaging::candidateOfDrag(0, 0, 2), std::nullopt);
}

} // namespace
