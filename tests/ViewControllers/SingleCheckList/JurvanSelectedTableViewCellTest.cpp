/*
 * Feeds one table cell with region after region, the way a reused row gets them, and checks its
 * texts, layout and selected look. A second cell in the default style shows that the same call
 * copes with having no distance line.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/JurvanRegion.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/SingleCheckList/JurvanSelectedTableViewCell.h"

namespace {

using frametest::FrameTest;

std::shared_ptr<JurvanRegion> region(const QString &name, const QString &distance)
{
    auto made = std::make_shared<JurvanRegion>();
    made->name = name;
    made->distance = distance;
    return made;
}

using SelectedTableViewCellTest = FrameTest;

// The order of the regions matters: each setRegion() must replace what the last one left. "850"
// becomes "850米", then "0" must clear that text, and a null region must clear the name.
TEST_F(SelectedTableViewCellTest, DistancesAndTheChosenRow)
{
    JurvanSelectedTableViewCell cell(JurvanSelectedTableViewCell::Style::Subtitle, QStringLiteral("CellIdentifier"));
    cell.setRegion(region(QStringLiteral("溪口镇"), QStringLiteral("850")));
    EXPECT_EQ(cell.detailTextLabel()->text(), "850米");
    cell.setRegion(region(QStringLiteral("城关镇"), QStringLiteral("0")));
    EXPECT_EQ(cell.textLabel()->text(), "城关镇");
    EXPECT_TRUE(cell.detailTextLabel()->text().isEmpty()) << "a reused row shows no distance for 0";
    cell.setRegion(nullptr);
    EXPECT_TRUE(cell.textLabel()->text().isEmpty());

    cell.setRegion(region(QStringLiteral("溪口镇"), QStringLiteral("850")));
    // Frames are assigned during layout, so they can be read only after layoutIfNeeded().
    cell.setFrame(QRectF(0, 0, 320, 60));
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.textLabel()->frame().topLeft(), QPointF(15, 11));
    EXPECT_EQ(cell.detailTextLabel()->frame().topLeft(), QPointF(15, cell.textLabel()->frame().bottom() + 5));

    cell.setSelected(true);
    EXPECT_EQ(cell.textLabel()->textColor(), JurvanSDSkinManager::sharedInstance().getSkinColor("d"));
    EXPECT_EQ(cell.accessoryType(), pf::TableViewCell::AccessoryType::Checkmark);
    // Deselecting must undo both the colour and the checkmark, or a reused row would look chosen.
    cell.setSelected(false);
    EXPECT_EQ(cell.textLabel()->textColor(), JurvanSDSkinManager::sharedInstance().getSkinColor("a"));
    EXPECT_EQ(cell.accessoryType(), pf::TableViewCell::AccessoryType::None);

    // There is no detail label in this style, so a region with a distance must be accepted without
    // one.
    JurvanSelectedTableViewCell plain(JurvanSelectedTableViewCell::Style::Default, QStringLiteral("CellIdentifier"));
    plain.setRegion(region(QStringLiteral("南山乡"), QStringLiteral("120")));
    EXPECT_EQ(plain.detailTextLabel(), nullptr) << "the app list's rows have no distance line";
}

} // namespace
