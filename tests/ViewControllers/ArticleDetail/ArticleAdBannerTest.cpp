#include "ViewControllers/Article/ArticleDetail/ArticleAdBanner.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/ViewController.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkStandIn.h"

#include "Platform/UI/UiTestSupport.h"
#include "support/WaitUntil.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The ad network's stand-in with one creative, and the configuration put back afterwards.
class ArticleAdBannerTest : public ::testing::Test
{
protected:
    // The old settings are copied in the initialiser list, before a test can change them, so that
    // the destructor can put them back.
    ArticleAdBannerTest()
        : m_showAd(WelmAppInfoManager::defaultManager().showAd()),
          m_slot(WelmAppInfoManager::defaultManager().adslotId())
    {
        QImage picture(640, 100, QImage::Format_ARGB32);
        picture.fill(Qt::darkYellow);
        // Only "slot-9" has a creative. Its 640 by 100 pixels have the same shape as the 320 by 50
        // banner, at two pixels a point.
        network->setCreative(QStringLiteral("slot-9"), {AdNetworkStandIn::Creative::Outcome::Presented, picture});
        AdNetwork::install(network);
        // Stands for the page: a view handed over here is one the page would show.
        banner = new ArticleAdBanner(&page, [this](pf::View *view) { received.append(view); });
    }
    ~ArticleAdBannerTest() override
    {
        AdNetwork::install(nullptr);
        WelmAppInfoManager::defaultManager().settings().showAd = m_showAd;
        WelmAppInfoManager::defaultManager().settings().adslotId = m_slot;
    }

    // Shared with AdNetwork, so a test can still ask it which keys were requested.
    std::shared_ptr<AdNetworkStandIn> network = std::make_shared<AdNetworkStandIn>();
    pf::ViewController page;
    ArticleAdBanner *banner = nullptr;
    QList<pf::View *> received;

private:
    bool m_showAd;
    QString m_slot;
};

} // namespace

TEST_F(ArticleAdBannerTest, NoBannerWhileAdsAreOff)
{
    WelmAppInfoManager::defaultManager().settings().showAd = false;
    banner->start();
    // With ads off, start does not even create the banner view.
    EXPECT_EQ(banner->banner(), nullptr);
}

TEST_F(ArticleAdBannerTest, TheNetworkBannerReachesThePageOnlyWithAnAd)
{
    WelmAppInfoManager::defaultManager().settings().showAd = true;
    WelmAppInfoManager::defaultManager().settings().adslotId = QStringLiteral("slot-9");
    banner->start();
    // The view is there as soon as start returns, with its full size, but it is passed on only
    // after the ad has loaded, hence the wait below.
    ASSERT_NE(banner->banner(), nullptr);
    EXPECT_EQ(banner->banner()->frame(), QRectF(0, 0, 320, 50));
    ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }, 2000));
    EXPECT_EQ(received.first()->tag(), ArticleAdBanner::kBannerTag);
    // The configured slot id is what the network is asked for, and it is asked once.
    EXPECT_EQ(network->requestedAppKeys(), QStringList{QStringLiteral("slot-9")});
}

TEST_F(ArticleAdBannerTest, ASlotWithoutAnAdShowsNothing)
{
    WelmAppInfoManager::defaultManager().settings().showAd = true;
    WelmAppInfoManager::defaultManager().settings().adslotId = QStringLiteral("slot-empty");
    banner->start();
    // There is no event to wait for when nothing should happen, so the event loop runs for 200 ms
    // to give a wrong delivery time to show up.
    processEventsFor(200);
    EXPECT_TRUE(received.isEmpty());
}
