#include "UICommon/Ads/JurvanBannerAdView.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanAdItem.h"
#include "Core/Model/JurvanBannerAdInfo.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

namespace {

TEST(JurvanBannerRotationTest, ShowsLoadedItemsInArrivalOrderAndReportsTheOneOnScreen)
{
    JurvanBannerRotation rotation;
    EXPECT_FALSE(rotation.advance());
    EXPECT_EQ(rotation.tappedItem(3), 0); // nothing loaded yet: the first item
    EXPECT_EQ(rotation.tappedItem(0), -1);

    EXPECT_EQ(rotation.append(2), 11);
    const auto single = rotation.advance();
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->fades);
    EXPECT_EQ(single->show, 0);

    EXPECT_EQ(rotation.append(0), 12);
    EXPECT_EQ(rotation.append(1), 13);
    struct Expected
    {
        int hide;
        int show;
        int tapped;
    };
    const Expected steps[] = {{0, 1, 0}, {1, 2, 1}, {2, 0, 2}, {0, 1, 0}};
    for (const Expected &expected : steps) {
        const auto step = rotation.advance();
        ASSERT_TRUE(step);
        EXPECT_TRUE(step->fades);
        EXPECT_EQ(step->hide, expected.hide);
        EXPECT_EQ(step->show, expected.show);
        EXPECT_EQ(rotation.tappedItem(3), expected.tapped);
    }
}

class Page : public JurvanBannerAdViewDelegate
{
public:
    void bannerAdViewDidReceiveAd(JurvanBannerAdView *) override { ++received; }
    void bannerAdViewDidFailToReceiveAdWithError(JurvanBannerAdView *, const std::optional<pf::Error> &) override
    {
        ++failures;
    }
    void bannerAdViewClickedWithURL(JurvanBannerAdView *, const QString &url) override { clicked.append(url); }

    int received = 0;
    int failures = 0;
    QStringList clicked;
};

std::shared_ptr<JurvanBannerAdInfo> infoWith(int count)
{
    QJsonArray items;
    for (int index = 0; index < count; ++index)
        items.append(QJsonObject{{"imageId", QStringLiteral("ad.%1").arg(index)},
                                 {"url", QStringLiteral("http://yunxi.example/ad/%1").arg(index)}});
    return JurvanBannerAdInfo::fromDictionary(QJsonObject{{"items", items}});
}

// Holds every load until the test finishes it, in any order, with a picture or a failure.
class FakeLoader
{
public:
    JurvanBannerAdView::ImageLoading loading()
    {
        return [this](const QString &imageId, const QSizeF &, pf::ImageLoader::Completion completion) {
            pending.insert(imageId, std::move(completion));
            return pf::ImageLoadOperation();
        };
    }
    void finish(int index, bool succeeds = true)
    {
        pf::ImageLoadResult result;
        if (succeeds) {
            QImage picture(32, 10, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            result.image = picture;
        } else {
            result.error = pf::Error(pf::ImageLoader::ErrorDomain, pf::ImageLoader::DownloadFailed);
        }
        pending.take(QStringLiteral("ad.%1").arg(index))(result);
    }

    QHash<QString, pf::ImageLoader::Completion> pending;
};

class JurvanBannerAdViewTest : public ::testing::Test
{
protected:
    JurvanBannerAdViewTest()
    {
        JurvanAppStatus::sharedInstance().bannerAdInfo = nullptr;
        strip.setDelegate(&page);
        strip.setImageLoading(loader.loading());
    }
    ~JurvanBannerAdViewTest() override { JurvanAppStatus::sharedInstance().bannerAdInfo = nullptr; }

    Page page;
    FakeLoader loader;
    JurvanBannerAdView strip{QRectF(0, 0, 320, 50)};
};

TEST_F(JurvanBannerAdViewTest, RotatesInLoadOrderAndATapReportsTheLinkOnScreen)
{
    strip.setAdInfo(infoWith(3));
    strip.adImageTapped();
    strip.prepareAdResource();
    for (const int index : {2, 0, 1})
        loader.finish(index);
    EXPECT_EQ(page.received, 1);
    ASSERT_EQ(strip.imageViewsArray().size(), 3);
    EXPECT_EQ(strip.imageViewsArray().at(0)->tag(), 11);
    EXPECT_FALSE(strip.imageViewsArray().at(0)->isHidden());
    strip.adImageTapped();
    for (int tick = 0; tick < 3; ++tick) {
        strip.adChangeTimer();
        strip.adImageTapped();
    }
    EXPECT_EQ(page.clicked, QStringList({"http://yunxi.example/ad/0", "http://yunxi.example/ad/2",
                                         "http://yunxi.example/ad/0", "http://yunxi.example/ad/1",
                                         "http://yunxi.example/ad/2"}));
}

TEST_F(JurvanBannerAdViewTest, EveryFailedImageIsToldOnceAndTheOthersStillRotate)
{
    strip.setAdInfo(infoWith(3));
    strip.prepareAdResource();
    loader.finish(0);
    loader.finish(1, false);
    loader.finish(2);
    EXPECT_EQ(page.failures, 1);
    EXPECT_EQ(page.received, 1);
    EXPECT_EQ(strip.imageViewsArray().size(), 2);
}

TEST_F(JurvanBannerAdViewTest, TheTimerRunsOnlyWhileTheStripIsInAShownWindow)
{
    pf::Window window;
    auto *controller = new pf::ViewController;
    window.setRootViewController(controller);
    uitest::show(window);
    controller->view()->addSubview(&strip);
    strip.setAdInfo(infoWith(1));
    strip.prepareAdResource();
    loader.finish(0);
    EXPECT_TRUE(strip.isRotating());
    strip.removeFromSuperview();
    EXPECT_FALSE(strip.isRotating());
    controller->view()->addSubview(&strip);
    EXPECT_TRUE(strip.isRotating());
    strip.removeFromSuperview();
}

class JurvanBannerAdFetchTest : public JurvanBannerAdViewTest
{
protected:
    JurvanBannerAdFetchTest() { JurvanHttpClient::setAPIHost(server.host()); }
    ~JurvanBannerAdFetchTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    LocalServer server;
};

TEST_F(JurvanBannerAdFetchTest, FetchesOnceWithoutParametersAndKeepsTheInformationForTheProcess)
{
    strip.prepareAdResource();
    ASSERT_TRUE(waitUntil([&] { return loader.pending.size() == 2; }));
    const auto requests = server.requests().to(QStringLiteral("/api/ad"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().method, QStringLiteral("GET"));
    EXPECT_TRUE(requests.first().query.isEmpty());
    ASSERT_NE(JurvanAppStatus::sharedInstance().bannerAdInfo, nullptr);

    JurvanBannerAdView later(QRectF(0, 0, 320, 50));
    FakeLoader laterLoader;
    later.setImageLoading(laterLoader.loading());
    later.prepareAdResource();
    ASSERT_TRUE(waitUntil([&] { return laterLoader.pending.size() == 2; }));
    EXPECT_EQ(server.requests().to(QStringLiteral("/api/ad")).size(), 1);
}

TEST_F(JurvanBannerAdFetchTest, AFailedMalformedOrEmptyReplyGivesOneFailureAndAnEmptyStrip)
{
    using sample::Fault;
    for (const Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson, Fault::Kind::DropConnection}) {
        server.faults().inject(QStringLiteral("/api/ad"), Fault::of(kind));
        JurvanBannerAdView fresh(QRectF(0, 0, 320, 50));
        Page freshPage;
        fresh.setDelegate(&freshPage);
        fresh.setImageLoading(loader.loading());
        fresh.prepareAdResource();
        EXPECT_TRUE(waitUntil([&] { return freshPage.failures > 0; })) << int(kind);
        waitForPostedTasks();
        EXPECT_EQ(freshPage.failures, 1) << int(kind);
        EXPECT_TRUE(fresh.imageViewsArray().isEmpty()) << int(kind);
        EXPECT_TRUE(loader.pending.isEmpty()) << int(kind);
        JurvanAppStatus::sharedInstance().bannerAdInfo = nullptr;
    }
}

} // namespace
