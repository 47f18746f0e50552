/*
 * Covers how the selected vendors are kept in step with the vendors the server reports. Replies
 * are handed directly to the handler or fetched from the test server, then the stored vendors, the
 * stored selection and the posted notification are read back. The base fixture supplies the
 * defaults, the server and the sign-in that these tests share.
 */
#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/Clock.h"

#include <QJsonArray>

namespace {

using VendorList = SocialVendors::VendorList;

std::shared_ptr<JurvanVendor> vendor(const char *id, bool bound)
{
    auto made = std::make_shared<JurvanVendor>();
    made->vendorId = QString::fromLatin1(id);
    made->binded = bound;
    return made;
}

// A missing list becomes the single entry "nil", so that it cannot be mistaken for an empty list
// in a comparison.
QStringList idsOf(const std::optional<VendorList> &vendors)
{
    if (!vendors)
        return {QStringLiteral("nil")};
    QStringList ids;
    for (const auto &entry : *vendors)
        ids.append(entry->vendorId);
    return ids;
}

class SocialVendorsTest : public AccountCallsTest
{
};

TEST_F(SocialVendorsTest, TheSelectionFollowsTheBoundVendors)
{
    struct Case
    {
        std::optional<VendorList> selection;
        VendorList fresh;
        QStringList expected;
    };
    // Vendors reported as unbound leave the selection, while one the reply does not mention stays,
    // as 15 does in the fourth case. If nothing is left, the bound vendors of the reply take over:
    // 11 drops out and 16 comes in. Otherwise a newly bound vendor is not added. With none bound,
    // a nil selection stays nil and an empty one stays empty.
    const Case cases[] = {
        {std::nullopt, {vendor("11", true), vendor("15", false), vendor("16", true)}, {"11", "16"}},
        {std::nullopt, {vendor("11", false)}, {"nil"}},
        {VendorList{vendor("11", true)}, {vendor("16", true), vendor("11", false)}, {"16"}},
        {VendorList{vendor("11", true), vendor("15", true)}, {vendor("11", false), vendor("16", false)}, {"15"}},
        {VendorList{vendor("11", true), vendor("12", true)}, {vendor("11", true), vendor("12", false), vendor("16", true)},
         {"11"}},
        {VendorList{}, {vendor("11", false), vendor("12", false)}, {}},
    };
    for (const Case &change : cases) {
        // The selection outlives a turn of the loop, so each case sets its own first, nil
        // included.
        SocialVendors::setSelectedVendors(change.selection);
        SocialVendors::reloadSelectedVendorsWithVendors(change.fresh);
        EXPECT_EQ(idsOf(SocialVendors::selectedVendors()), change.expected) << idsOf(change.selection).join(',').toStdString();
    }
}

TEST_F(SocialVendorsTest, AStoredSelectionThatIsNoListReadsAsNil)
{
    EXPECT_EQ(idsOf(SocialVendors::selectedVendors()), QStringList{"nil"});
    defaults().setObject(QByteArray("not an archive"), QStringLiteral("12_UserDefaultsKey_SelectedWeibo"));
    EXPECT_EQ(idsOf(SocialVendors::selectedVendors()), QStringList{"nil"});
    // This is a valid archive, but it holds one vendor instead of a list.
    defaults().setObject(pf::KeyedArchiver::archivedData(pf::CodingPtr(vendor("11", true))),
                         QStringLiteral("12_UserDefaultsKey_SelectedWeibo"));
    EXPECT_EQ(idsOf(SocialVendors::selectedVendors()), QStringList{"nil"});
}

TEST_F(SocialVendorsTest, AVendorReplyIsStoredSelectedAndAnnounced)
{
    PostedNotifications posted({SocialVendors::ReloadVendorsCallbackNotification});
    // A single object is not a vendor list: nothing is stored and nothing is announced.
    SocialVendors::didGetVendorsData(coretest::json(R"({"id":"11","binded":1})"));
    EXPECT_TRUE(posted.names.isEmpty());
    EXPECT_FALSE(SocialVendors::vendors().has_value());

    // The 7 is skipped without spoiling its neighbours. Both vendors are stored, only the bound
    // one is selected, and the whole reply is announced once.
    SocialVendors::didGetVendorsData(coretest::json(R"([{"id":"11","binded":1}, 7, {"id":"16","binded":0}])"));

    EXPECT_EQ(idsOf(SocialVendors::vendors()), (QStringList{"11", "16"}));
    EXPECT_EQ(idsOf(SocialVendors::selectedVendors()), QStringList{"11"});
    EXPECT_EQ(posted.names.size(), 1);
}

TEST_F(SocialVendorsTest, AWeiboCountsAsBoundUntilItsBindingExpires)
{
    auto current = vendor("11", true);
    current->bindingExpiredDate = pf::Clock::now().addSecs(3600);
    auto expired = vendor("12", true);
    expired->bindingExpiredDate = pf::Clock::now().addSecs(-1);
    auto unbound = vendor("16", false);
    // A future date alone is not enough; the vendor must also be bound.
    unbound->bindingExpiredDate = pf::Clock::now().addSecs(3600);

    JurvanSDLibrary::saveVendors(VendorList{expired, unbound});
    EXPECT_FALSE(SocialVendors::hasWeiboBinded());
    JurvanSDLibrary::saveVendors(VendorList{expired, current});
    EXPECT_TRUE(SocialVendors::hasWeiboBinded());
}

TEST_F(SocialVendorsTest, ReloadingAsksForTheVendorsOrRefreshesTheUser)
{
    SocialVendors::reloadVendors();
    // The request is sent asynchronously. Waiting for it first gives the check for a vendors
    // request below something to follow.
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(QStringLiteral("/api/user/me")).has_value(); }));
    EXPECT_FALSE(server.requests().lastTo(QStringLiteral("/api/vendors")));

    signIn(QStringLiteral("aming"));
    SocialVendors::reloadVendors();
    ASSERT_TRUE(waitUntil([] { return SocialVendors::vendors().has_value(); }));
    EXPECT_EQ(idsOf(SocialVendors::vendors()), (QStringList{"11", "12", "13", "14", "16"})) << "QQ is left out without a QQ application id";
    EXPECT_FALSE(server.requests().lastTo(QStringLiteral("/api/user/me")));
}

} // namespace
