/*
 * Checks the detail page of a service provider: its header rows, the favourite button, the call
 * count and where the address and comments rows lead. The open helper signs in, shows the page and
 * waits for the favourite state, which the page asks from the server, before a test looks at
 * anything. Header rules that need no page are checked directly on
 * JurvanServiceProviderDetailView. The navigation test depends on what lies under the page in the
 * stack, so it sets up each situation by itself.
 */
#include "ViewControllers/SPDirectory/SPDirectoryTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/ServiceProvider/JurvanSPDetailMapViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanSPDetailViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderDetailView.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderListViewController.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

namespace {

using Page = JurvanSPDetailViewController;
using Header = JurvanServiceProviderDetailView;

// 901 of the sample: a favourite of aming with a picture, a position and 128 calls.
std::shared_ptr<JurvanServiceProvider> sampleProvider(const char *id = "901")
{
    // Another id changes nothing else, so "902" gives a provider with the name, picture and count
    // of 901 but with a favourite state of its own on the server. Coordinates and the call count
    // are strings, as the model keeps them.
    return JurvanServiceProvider::fromDictionary(QJsonObject{
        {"id", QString::fromLatin1(id)}, {"name", "滨河家政保洁"}, {"address", "滨河小区三号楼底商"},
        {"tel", "0591-6621001"}, {"image", QJsonObject{{"imageId", "sp.320.240.0.1"}, {"width", 320}, {"height", 240}}},
        {"lat", "27.843200"}, {"lng", "119.662100"}, {"memo", "日常保洁、开荒保洁，工具自带。"}, {"times", "128"},
        {"stat", QJsonObject{{"comments", 3}}}});
}

class JurvanSPDetailViewControllerTest : public spdirectorytest::SPDirectoryScreenTest
{
protected:
    // The expected title is part of the wait: the button is hidden while the page is busy, and a
    // visible button with another title counts as not ready. A timeout is reported with EXPECT,
    // because a function with a result cannot use ASSERT.
    Page *open(std::shared_ptr<JurvanServiceProvider> provider, const QString &title)
    {
        // Comes before the page is created, as the status it asks for belongs to the signed-in
        // user.
        signIn(QStringLiteral("aming"));
        Page *page = push(new Page(std::move(provider)));
        EXPECT_TRUE(waitUntil([&] {
            return !page->likeStatusButton()->isHidden() && page->likeStatusButton()->title(pf::Button::Normal) == title;
        }));
        uitest::settle();
        return page;
    }
    static QString buttonTitle(Page *page) { return page->likeStatusButton()->title(pf::Button::Normal); }
};

} // namespace

TEST_F(JurvanSPDetailViewControllerTest, ShowsTheProviderTheCommentsRowAndItsFavouriteState)
{
    Page *page = open(sampleProvider(), Page::LikedTitle);
    shoot(QStringLiteral("sp-detail"));
    ASSERT_EQ(requestsTo(QStringLiteral("sp/status")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("sp/status"))[0].param("id"), QStringLiteral("901"));
    // The two numbers come from the sample record: times 128 stands behind the phone number, and
    // stat.comments 3 in the comments row.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {QStringLiteral("滨河家政保洁"), Header::AddressTitle,
                                               QStringLiteral("滨河小区三号楼底商"), Header::DetailsTitle,
                                               QStringLiteral("日常保洁、开荒保洁，工具自带。"), Header::PhoneTitle,
                                               QStringLiteral("0591-6621001（拨打128次）"), QStringLiteral("热门评论（3）"),
                                               Page::LikedTitle}));
    Header *header = page->detailView();
    // The height follows from the width and not from the picture, whose 320 by 240 would give 240
    // here.
    EXPECT_EQ(header->imageView()->frame(), QRectF(0, 0, 320, 180));
    ASSERT_EQ(header->subcells().size(), 4);
    EXPECT_EQ(header->subcells().at(1)->accessoryType(), JurvanShopCell::AccessoryLocation);
    EXPECT_EQ(header->subcells().at(3)->accessoryType(), JurvanShopCell::AccessoryPhone);
    EXPECT_EQ(page->likeStatusButton()->frame().size(), QSizeF(300, 45));
    EXPECT_EQ(page->likeStatusButton()->backgroundColor(), Page::LikedColor);

    QVariant posted;
    // Registered before the tap, so that the notification sent on success is not missed.
    pf::NotificationCenter::defaultCenter().addObserver(page, Page::JurvanSPDetailViewControllerDidUnlikeSP,
                                                        [&posted](const pf::Notification &n) { posted = n.object(); });
    // The two checks after this run without the event loop in between, so they see the busy state
    // before the answer can arrive.
    page->likeStatusButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_TRUE(page->likeStatusButton()->isHidden()) << "busy";
    EXPECT_TRUE(page->activityIndicator()->isAnimating());
    ASSERT_TRUE(waitUntil([&] { return !page->likeStatusButton()->isHidden(); }));
    EXPECT_EQ(buttonTitle(page), Page::LikeTitle);
    EXPECT_EQ(page->likeStatusButton()->backgroundColor(), Page::LikeColor);
    EXPECT_FALSE(page->isLiked());
    EXPECT_EQ(requestsTo(QStringLiteral("sp/unlike"))[0].param("id"), QStringLiteral("901"));
    EXPECT_EQ(posted.value<pf::CodingPtr>(), page->serviceProvider());
}

// A failed status leaves the button usable; a refused change keeps the state and says which.
TEST_F(JurvanSPDetailViewControllerTest, FailuresKeepTheButtonUsableAndTheStateAsItWas)
{
    // Both faults are set before open(), because the page asks for the status as soon as it is
    // shown.
    server.faults().inject(QStringLiteral("/api/sp/status"), sample::Fault::of(sample::Fault::Kind::MalformedJson));
    server.faults().inject(QStringLiteral("/api/sp/like"), sample::Fault::of(sample::Fault::Kind::ServerError));
    // The unreadable answer leaves the page with the state of a provider that is not liked, so
    // this title is the one to wait for.
    Page *page = open(sampleProvider("902"), Page::LikeTitle);
    EXPECT_TRUE(page->likeStatusButton()->isEnabled());
    EXPECT_FALSE(page->activityIndicator()->isAnimating());

    page->likeButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("收藏失败"); }));
    EXPECT_EQ(buttonTitle(page), Page::LikeTitle);
    EXPECT_FALSE(page->isLiked());
}

TEST_F(JurvanSPDetailViewControllerTest, TheHeaderRowsFollowWhatTheProviderHas)
{
    // An empty or zero count shows no text. Counts up to 9999 are written out, and 10000 is the
    // first to be capped as "9999+".
    const struct {
        const char *times;
        QString text;
    } counts[] = {{"", ""}, {"0", ""}, {"1", "（拨打1次）"}, {"9999", "（拨打9999次）"}, {"10000", "（拨打9999+次）"}};
    for (const auto &count : counts)
        EXPECT_EQ(Header::callCountText(QString::fromLatin1(count.times)), count.text) << count.times;
    // Both heights fit 9/16 of the width in whole units: 320 gives exactly 180, and 375 gives
    // 210.9, shown as 211.
    EXPECT_EQ(Header::imageHeightWithWidth(320), 180);
    EXPECT_EQ(Header::imageHeightWithWidth(375), 211);

    // Has a latitude but no longitude, which shows that one coordinate alone does not bring the
    // location button. The address stays an empty string, while missing details and a missing
    // phone number get NoneText.
    auto bare = JurvanServiceProvider::fromDictionary(QJsonObject{{"id", "990"}, {"lat", "27.8"}});
    const auto rows = Header::rowsWithServiceProvider(*bare);
    EXPECT_EQ(rows.at(0).description, QStringLiteral(""));
    EXPECT_EQ(rows.at(1).accessoryType, JurvanShopCell::AccessoryNone) << "no longitude, no location button";
    EXPECT_EQ(rows.at(2).description, Header::NoneText);
    EXPECT_EQ(rows.at(3).coloredPrefix, Header::NoneText);
    EXPECT_EQ(rows.at(3).accessoryType, JurvanShopCell::AccessoryNone);

    Header header;
    header.setServiceProvider(bare);
    // The header is in no window, so the layout has to be asked for before its frames can be read.
    header.layoutIfNeeded();
    EXPECT_TRUE(header.imageView()->frame().isEmpty()) << "no picture area";
    // With the picture area empty, the first row moves up to the top edge.
    EXPECT_EQ(header.subcells().first()->frame().top(), 0);
}

TEST_F(JurvanSPDetailViewControllerTest, ACallRaisesTheCountWithoutAReload)
{
    auto provider = sampleProvider();
    // One below the cap, so a single call takes the stored count to 10000 while the text already
    // reads "9999+".
    provider->spTimes = QStringLiteral("9999");
    Page *page = open(provider, Page::LikedTitle);
    pf::NotificationCenter::defaultCenter().post(JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification,
                                                 QStringLiteral("901"));
    uitest::settle();
    EXPECT_EQ(page->serviceProvider()->spTimes, QStringLiteral("10000"));
    EXPECT_EQ(provider->spTimes, QStringLiteral("9999")) << "counted on a copy";
    // The header must move to the new copy as well, or it would go on showing the old count.
    EXPECT_EQ(page->detailView()->serviceProvider(), page->serviceProvider());
    // The texts are joined first, so the count is found even as part of a longer text.
    EXPECT_TRUE(uitest::visibleTexts(&window()).join(QString()).contains(QStringLiteral("（拨打9999+次）")));
}

// From a list the address row opens the provider's map, from its map it goes back there, from
// elsewhere nothing happens.
TEST_F(JurvanSPDetailViewControllerTest, TheAddressRowOpensTheMapFromAListAndReturnsToAMap)
{
    signIn(QStringLiteral("aming"));
    auto *list = push(new JurvanServiceProviderListViewController(std::make_shared<JurvanSPCategory>()));
    // Pushed straight onto the stack so that the list stays directly beneath the page, which is
    // how the page knows where it came from.
    auto *page = new Page(sampleProvider());
    stack->pushViewController(page, false);
    uitest::settle();
    // The coordinates are left empty: the screen that opens gets the provider itself, as the check
    // of spArray shows.
    page->serviceDetailViewPerformLocationWithLatitude(page->detailView(), QString(), QString());
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("JurvanSPDetailMapViewController"));
    EXPECT_EQ(lastOpened()->spArray, QVariantList{QVariant::fromValue(pf::CodingPtr(page->serviceProvider()))});
    EXPECT_EQ(lastOpened()->title(), Page::MapTitle);
    (void)list;

    auto *map = push(new JurvanSPDetailMapViewController);
    auto *fromMap = new Page(sampleProvider());
    stack->pushViewController(fromMap, false);
    uitest::settle();
    // Forgets the map opened in the first part, so that a null lastOpened() below means nothing
    // new was opened.
    opened.clear();
    fromMap->serviceDetailViewPerformLocationWithLatitude(fromMap->detailView(), QString(), QString());
    uitest::settle();
    // Compares the pointer with the map pushed above, so a second map of the same class would not
    // pass.
    EXPECT_EQ(top(), map) << "back to the map, no second one";
    EXPECT_EQ(lastOpened(), nullptr);

    // The record is still empty from the clear above, so null again means that the tap opened
    // nothing.
    Page *alone = push(new Page(sampleProvider()));
    alone->serviceDetailViewPerformLocationWithLatitude(alone->detailView(), QString(), QString());
    uitest::settle();
    EXPECT_EQ(lastOpened(), nullptr);

    // Unlike the address row, the comments row opens its screen from here too, and hands over the
    // page's own provider.
    alone->handleCommentsCellTap();
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("SpCommentsListViewController"));
    EXPECT_EQ(lastOpened()->serviceProvider, alone->serviceProvider());
}
