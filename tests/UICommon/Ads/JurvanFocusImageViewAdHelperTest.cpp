#include "UICommon/Ads/JurvanFocusImageViewAdHelper.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Ads/JurvanAdBannerView.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkStandIn.h"

#include "support/WaitUntil.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<JurvanHeadline> headline(const QString &itemId, const QString &ad = {})
{
    auto made = std::make_shared<JurvanHeadline>();
    made->itemId = itemId;
    made->ad = ad;
    made->title = QStringLiteral("头条 ") + itemId;
    return made;
}

QStringList itemIds(const JurvanFocusImageViewAdHelper::HeadlineList &headlines)
{
    QStringList ids;
    for (const auto &entry : headlines)
        ids.append(entry->itemId);
    return ids;
}

class RecordingHelperDelegate : public JurvanFocusImageViewAdHelperDelegate
{
public:
    QStringList loaded;
    void adHelperDidLoadAnAdHeadline(JurvanFocusImageViewAdHelper *, const std::shared_ptr<JurvanHeadline> &h) override
    {
        loaded.append(h->itemId);
    }
};

// The ad switch on and a fresh stand-in network for every test.
class AdHelperTest : public ::testing::Test
{
protected:
    AdHelperTest() : m_showAd(WelmAppInfoManager::defaultManager().showAd())
    {
        WelmAppInfoManager::defaultManager().settings().showAd = true;
        AdNetwork::install(network);
        helper.setDelegate(&delegate);
    }
    ~AdHelperTest() override
    {
        WelmAppInfoManager::defaultManager().settings().showAd = m_showAd;
        AdNetwork::install(nullptr);
    }

    JurvanAdBannerView *loadingBannerOf(const QString &itemId) const
    {
        for (JurvanAdBannerView *banner : helper.loadingBanners()) {
            if (banner->headline()->itemId == itemId)
                return banner;
        }
        return nullptr;
    }

    std::shared_ptr<AdNetworkStandIn> network = std::make_shared<AdNetworkStandIn>();
    JurvanFocusImageViewAdHelper helper;
    RecordingHelperDelegate delegate;

private:
    bool m_showAd;
};

struct OrderCase
{
    const char *name;
    QStringList readyInOrder;
    QList<QStringList> shownAfterEach;
};

} // namespace

TEST_F(AdHelperTest, AdHeadlinesJoinAtTheirPlaceOnceReady)
{
    const QList<OrderCase> cases{
        {"later one first", {"C", "A"}, {{"B", "D", "C"}, {"A", "B", "D", "C"}}},
        {"in the server's order", {"A", "C"}, {{"A", "B", "D"}, {"A", "B", "C", "D"}}},
        {"only one comes", {"A"}, {{"A", "B", "D"}}},
    };
    for (const OrderCase &c : cases) {
        helper.setHeadlines({});
        delegate.loaded.clear();
        helper.setHeadlines({headline("A", "key-a"), headline("B"), headline("C", "key-c"), headline("D")});
        EXPECT_EQ(itemIds(helper.validHeadlines()), (QStringList{"B", "D"})) << c.name;
        EXPECT_EQ(helper.loadingBanners().size(), 2) << c.name;
        for (int i = 0; i < c.readyInOrder.size(); ++i) {
            JurvanAdBannerView *banner = loadingBannerOf(c.readyInOrder.at(i));
            ASSERT_NE(banner, nullptr) << c.name;
            helper.bannerViewDidLoadAd(banner);
            EXPECT_EQ(itemIds(helper.validHeadlines()), c.shownAfterEach.at(i)) << c.name << " step " << i;
        }
        EXPECT_EQ(delegate.loaded, c.readyInOrder) << c.name;
        EXPECT_EQ(helper.validBanners().size(), c.readyInOrder.size()) << c.name;
    }
}

TEST_F(AdHelperTest, EqualHeadlinesKeepTheBannersAndNewOnesDropThem)
{
    helper.setHeadlines({headline("A", "key-a"), headline("B")});
    JurvanAdBannerView *banner = loadingBannerOf("A");
    helper.bannerViewDidLoadAd(banner);
    helper.setHeadlines({headline("A", "key-a"), headline("B")});
    EXPECT_EQ(helper.validBanners(), QList<JurvanAdBannerView *>{banner});
    EXPECT_EQ(helper.bannerViewForHeadline(headline("A", "other")), banner);
    EXPECT_EQ(itemIds(helper.validHeadlines()), (QStringList{"A", "B"}));

    helper.setHeadlines({headline("A", "key-a2"), headline("B")});
    EXPECT_EQ(banner->delegate(), nullptr);
    EXPECT_TRUE(helper.validBanners().isEmpty());
    EXPECT_EQ(itemIds(helper.validHeadlines()), QStringList{"B"});
    // A late report of a dropped banner changes nothing.
    helper.bannerViewDidLoadAd(banner);
    EXPECT_EQ(itemIds(helper.validHeadlines()), QStringList{"B"});
}

TEST_F(AdHelperTest, WithAdsSwitchedOffNoBannerIsMade)
{
    WelmAppInfoManager::defaultManager().settings().showAd = false;
    helper.setHeadlines({headline("A", "key-a"), headline("B")});
    EXPECT_EQ(itemIds(helper.validHeadlines()), QStringList{"B"});
    EXPECT_TRUE(helper.loadingBanners().isEmpty());
    processEventsFor(20);
    EXPECT_TRUE(network->requestedAppKeys().isEmpty());
}

// Through the stand-in network: only a presented ad makes its headline showable.
TEST_F(AdHelperTest, OnlyAPresentedAdShowsItsHeadline)
{
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    network->setCreative("key-a", {AdNetworkStandIn::Creative::Outcome::ReceivedOnly, picture});
    network->setCreative("key-c", {AdNetworkStandIn::Creative::Outcome::Presented, picture});
    network->setCreative("key-e", {AdNetworkStandIn::Creative::Outcome::Failed, picture});
    helper.setHeadlines({headline("A", "key-a"), headline("B"), headline("C", "key-c"), headline("D", "key-d"),
                         headline("E", "key-e")});
    ASSERT_TRUE(waitUntil([&] { return network->requestedAppKeys().size() == 4; }));
    waitForPostedTasks();
    EXPECT_EQ(network->requestedAppKeys(), (QStringList{"key-a", "key-c", "key-d", "key-e"}));
    EXPECT_EQ(itemIds(helper.validHeadlines()), (QStringList{"B", "C"}));
    EXPECT_EQ(delegate.loaded, QStringList{"C"});
    EXPECT_EQ(helper.loadingBanners().size(), 3);

    JurvanAdBannerView *banner = helper.bannerViewForHeadline(headline("C"));
    ASSERT_NE(banner, nullptr);
    banner->setFrame(QRectF(0, 0, 320, 180));
    banner->layoutIfNeeded();
    ASSERT_NE(banner->bannerView(), nullptr);
    EXPECT_EQ(banner->bannerView()->adType(), JurvanAdBannerView::kAdType);
    ASSERT_EQ(banner->bannerView()->subviews().size(), 1);
    EXPECT_EQ(banner->bannerView()->subviews().at(0)->frame(), QRectF(0, 0, 320, 180));
}
