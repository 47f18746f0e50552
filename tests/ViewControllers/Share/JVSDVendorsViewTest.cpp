/*
 * Checks the row of vendor icons that picks where a share goes. The row asks its delegate for the
 * vendors, and a tap either toggles a bound vendor or passes an unbound one to the delegate. The
 * selection is written to SocialVendors, which outlives any single row, so the tests read it both
 * from the row and from the store. Refreshed vendor lists are fed in as JSON, and the row reacts
 * to them a little later, through the event loop.
 */
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Shared/Share/JVSDVendorsView.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Answers with whatever list is stored at the moment of asking, or an empty one if there is none,
// so a row sees a refresh without being given new data.
class Owner : public JVSDVendorsViewDelegate
{
public:
    QList<std::shared_ptr<JurvanVendor>> vendorsForVendorsView(JVSDVendorsView *) override
    {
        return SocialVendors::vendors().value_or(QList<std::shared_ptr<JurvanVendor>>());
    }
    void vendorsViewDidSelectUnbindedVendor(JVSDVendorsView *, const std::shared_ptr<JurvanVendor> &vendor) override
    {
        unbound.append(vendor->vendorId);
    }
    bool vendorsViewShouldBeginSelection(JVSDVendorsView *) override { return open; }

    QStringList unbound;
    bool open = true;
};

class JVSDVendorsViewTest : public ::testing::Test
{
protected:
    JVSDVendorsViewTest()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        storeVendors({{"11", 1}, {"12", 0}, {"14", 1}});
        // The selection is static state, so it is emptied before each test; otherwise a vendor
        // chosen in one test would show as selected in the next.
        SocialVendors::setSelectedVendors(QList<std::shared_ptr<JurvanVendor>>());
    }
    ~JVSDVendorsViewTest() override { SocialVendors::didGetVendorsData(QJsonArray()); }

    // Takes pairs of vendor id and bound flag and stores them by way of the same JSON the accounts
    // code reads; the id doubles as the name.
    static void storeVendors(const QList<QPair<const char *, int>> &vendors)
    {
        QJsonArray list;
        for (const auto &[id, binded] : vendors)
            list.append(QJsonObject{{"id", id}, {"binded", binded}, {"name", id}});
        SocialVendors::didGetVendorsData(list);
    }
    std::unique_ptr<JVSDVendorsView> makeRow()
    {
        auto row = std::make_unique<JVSDVendorsView>(QRectF(0, 0, 320, 44));
        row->setBackgroundColor(Qt::white);
        row->setDelegate(&owner);
        row->setVendorLeftGap(15);
        row->setVendorTopGap(7);
        row->setVendorBetweenGap(10);
        // The delegate and gaps are set first, so that the icons are built with them.
        row->reloadData();
        return row;
    }
    static QStringList ids(const QList<std::shared_ptr<JurvanVendor>> &vendors)
    {
        QStringList ids;
        for (const auto &vendor : vendors)
            ids.append(vendor->vendorId);
        return ids;
    }
    static QStringList storedIds() { return ids(SocialVendors::selectedVendors().value_or(QList<std::shared_ptr<JurvanVendor>>())); }

    TempDataRoot root;
    Owner owner;
};

TEST_F(JVSDVendorsViewTest, IconsAreLaidOutFromTheFrameGiven)
{
    auto row = makeRow();
    ASSERT_EQ(row->vendors().size(), 3);
    // The icon height is the row less both top gaps, 44 - 2 * 7 = 30. The next icon starts at 15 +
    // 28 + 10 = 53.
    EXPECT_EQ(row->iconAtIndex(0)->frame(), QRectF(15, 7, 28, 30));
    EXPECT_EQ(row->iconAtIndex(1)->frame(), QRectF(53, 7, 28, 30));
    // A tag follows the icon's position, not its vendor: the third vendor's id is 14.
    EXPECT_EQ(row->iconAtIndex(2)->tag(), 12);
}

TEST_F(JVSDVendorsViewTest, TapsToggleABoundVendorAndEveryChangeIsStoredAnEmptySelectionToo)
{
    auto row = makeRow();
    row->subviewTapped(row->iconAtIndex(0));
    EXPECT_EQ(ids(row->selectedVendors()), QStringList{QStringLiteral("11")});
    EXPECT_EQ(storedIds(), QStringList{QStringLiteral("11")});

    // A second row shares nothing with the first but the store, so the selection it shows must
    // have been read from there.
    auto again = makeRow();
    EXPECT_TRUE(again->isSelectedVendor(row->vendors().first())) << "selection is by vendor id";

    again->subviewTapped(again->iconAtIndex(0));
    EXPECT_TRUE(again->selectedVendors().isEmpty());
    EXPECT_TRUE(storedIds().isEmpty()) << "taking every vendor away is remembered";
}

TEST_F(JVSDVendorsViewTest, AnUnboundVendorGoesToTheOwnerAndIsSelectedOnlyOnceBound)
{
    auto row = makeRow();
    row->subviewTapped(row->iconAtIndex(1));
    EXPECT_EQ(owner.unbound, QStringList{QStringLiteral("12")});
    EXPECT_TRUE(row->selectedVendors().isEmpty());
    // The row remembers which unbound icon was tapped, so that it can select that vendor when a
    // later list shows it as bound.
    EXPECT_EQ(row->wantedVendorView(), row->iconAtIndex(1));

    storeVendors({{"11", 1}, {"12", 0}, {"14", 1}}); // the binding failed
    // Showing that nothing happens needs a fixed wait; a change that is expected can be polled
    // for, as further down.
    processEventsFor(20);
    EXPECT_TRUE(row->selectedVendors().isEmpty());

    row->subviewTapped(row->iconAtIndex(1));
    storeVendors({{"11", 1}, {"12", 1}, {"14", 1}});
    ASSERT_TRUE(waitUntil([&row] { return row->selectedVendors().size() == 1; }));
    EXPECT_EQ(storedIds(), QStringList{QStringLiteral("12")});

    // This tap takes the bound vendor out again. The refresh that follows carries the same list,
    // and the earlier wish has been used up, so the vendor stays unselected.
    row->subviewTapped(row->iconAtIndex(1));
    storeVendors({{"11", 1}, {"12", 1}, {"14", 1}});
    processEventsFor(20);
    EXPECT_TRUE(row->selectedVendors().isEmpty()) << "a later refresh does not select it again";
}

TEST_F(JVSDVendorsViewTest, AClosedGateOrAStaleIconChangesNothing)
{
    auto row = makeRow();
    owner.open = false;
    row->subviewTapped(row->iconAtIndex(0));
    EXPECT_TRUE(row->selectedVendors().isEmpty());

    owner.open = true;
    pf::ImageView stale;
    // Three vendors use offsets 0 to 2 from the first tag, so offset 7 stands for an icon left
    // over from a longer list; the tap must be dropped, not used as an index.
    stale.setTag(JVSDVendorsView::kFirstIconTag + 7);
    row->subviewTapped(&stale);
    EXPECT_TRUE(row->selectedVendors().isEmpty());
    EXPECT_TRUE(owner.unbound.isEmpty());
}

} // namespace
