/*
 * Checks how an article is turned into an ordered list of screen requests and then into a screen.
 * Dictionaries are parsed into articles, the routing rules produce the requests, and the tests
 * compare class names, initializers and the record or argument handed over. Forum columns are
 * looked up by id in the lists passed in, or in the shared app status when none are passed. The
 * last test goes one step further and lets registered factories build or refuse the screens. The
 * tests on app status and the registry change process-wide state, so they put it back before they
 * end.
 */
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Model/Context/ViewControllerRegistry.h"

#include "CoreTestSupport.h"
#include "support/ScopedScreenRegistrations.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;
using Routing = JurvanArticleUIViewController;
using RequestInit = ScreenRequest::Initializer;

std::shared_ptr<JurvanClip> columnWithLayout(const QString &clipId, qint32 layout)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->clipId = clipId;
    clip->layout = layout;
    return clip;
}

// The three lists are later assigned in this order to userColumns, userTabColumns and
// userTabMoreColumns. Id "4" occurs twice with different layouts, so a lookup that stops at the
// first match gives layout 1 instead of 256.
const QList<Routing::ColumnList> columnLists = {
    {columnWithLayout("1", 1), columnWithLayout("2", 128)},
    {columnWithLayout("3", 256)},
    {columnWithLayout("4", 1), columnWithLayout("4", 256)},
};

TEST(ArticleRouting, ScreensInOrderOfTheRules)
{
    struct Case { QByteArray dictionary; qint32 action; QStringList screens; RequestInit first; QString argument; };
    // The rows share keys so that precedence shows. The same sellItem "f" leads to the images flow
    // with action 2, to the image detail with action 1, and with action 5 straight to the closing
    // article screen, here the forum one because clip "2" has layout 128. With an empty itemId,
    // cat 1 opens the shop instead.
    const Case cases[] = {
        {R"({"direct": 1, "orgUrl": "http://x"})", 0, {"WebViewController"}, RequestInit::Plain, "http://x"},
        {R"({"direct": 1, "cat": "1", "entity": "p"})", 0,
         {"BuyerProductDetailViewController", "ArticleDetailViewController"}, RequestInit::WithProductId, "p"},
        {R"({"sellItem": {"itemId": "f"}})", 2, {"ArticleImagesFlowViewController", "ArticleDetailViewController"}, RequestInit::WithArticle, ""},
        {R"({"sellItem": {"itemId": "f"}})", 1, {"ImageArticleDetailViewController", "ArticleDetailViewController"}, RequestInit::WithArticle, ""},
        {R"({"sellItem": {"itemId": "f"}, "cat": 1, "clipId": "2"})", 5, {"ForumArticleDetailViewController"}, RequestInit::WithArticle, ""},
        {R"({"sellItem": {"itemId": ""}, "cat": 1})", 0, {"ShopDetailViewController", "ArticleDetailViewController"}, RequestInit::WithFormId, ""},
        {R"({"cat": "2", "entity": "c"})", 0, {"CouponFeedDetailViewController", "ArticleDetailViewController"}, RequestInit::WithCouponId, "c"},
        {R"({"cat": "3"})", 0, {"CouponNumberCheckViewController", "ArticleDetailViewController"}, RequestInit::WithCoupon, ""},
        {R"({"cat": "3", "coupon": {"id": "c"}})", 0, {"CouponNumberCheckViewController", "ArticleDetailViewController"},
         RequestInit::WithCoupon, ""},
        {R"({"cat": "4"})", 0, {"AtlasArticleViewController", "ArticleDetailViewController"}, RequestInit::WithArticle, ""},
        {R"({"cat": "5", "entity": "p"})", 0, {"BuyerFlashSaleProductDetailViewController", "ArticleDetailViewController"}, RequestInit::WithProductId, "p"},
        {R"({"cat": "6", "entity": "p"})", 0, {"BuyerGroupProductDetailViewController", "ArticleDetailViewController"}, RequestInit::WithProductId, "p"},
        {R"({"cat": "7", "clipId": "1"})", 0, {"ArticleDetailViewController"}, RequestInit::WithArticle, ""},
        {R"({"clipId": "9"})", 0, {"ArticleDetailViewController"}, RequestInit::WithArticle, ""},
    };
    for (const Case &c : cases) {
        auto article = JurvanArticle::fromDictionary(json(c.dictionary));
        article->actionType = c.action;
        const QList<ScreenRequest> requests = Routing::screenRequests(article, columnLists);
        QStringList screens;
        for (const ScreenRequest &request : requests) {
            screens << request.className;
            EXPECT_TRUE(request.hidesBottomBarWhenPushed);
        }
        EXPECT_EQ(screens, c.screens) << c.dictionary.constData();
        // Calling first() on an empty list is invalid, so this check has to be fatal. It also ends
        // the remaining rows.
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.first().initializer, c.first) << c.dictionary.constData();
        // QString compares null and empty as equal, so a row with "" accepts either.
        EXPECT_EQ(requests.first().argument, c.argument) << c.dictionary.constData();
        if (c.first == RequestInit::WithArticle) {
            // The request must carry the very article passed in, not an equal one.
            EXPECT_EQ(requests.first().record, article);
        }
        if (c.first == RequestInit::WithCoupon) {
            // The first cat 3 row has no coupon, so null is expected there and the coupon screen
            // is still requested.
            EXPECT_EQ(requests.first().record, article->coupon) << "the item's coupon, or none";
        }
    }
}

TEST(ArticleRouting, ForumColumnsAndTradePosts)
{
    struct Case { QString clipId; QString screen; bool trade; };
    const Case cases[] = {
        {"2", "ForumArticleDetailViewController", false},
        {"3", "ForumArticleDetailViewController", true},
        {"4", "ForumArticleDetailViewController", true}, // the later of two columns "4" wins
        {"1", "ArticleDetailViewController", false},
    };
    for (const Case &c : cases) {
        auto article = JurvanArticle::fromDictionary(json(QStringLiteral(R"({"clipId": "%1"})").arg(c.clipId).toUtf8()));
        // The article or forum screen closes the request list, so last() picks it.
        const ScreenRequest request = Routing::screenRequests(article, columnLists).last();
        EXPECT_EQ(request.className, c.screen) << c.clipId.toStdString();
        EXPECT_EQ(request.transactionArticle, c.trade) << c.clipId.toStdString();
    }
}

TEST(ArticleRouting, ColumnIdsAreComparedAsText)
{
    // As regular expressions the first three would match a column id and "(" would not compile; as
    // a number "01" would equal "1". Plain text comparison finds none of them, and no column has
    // an empty id.
    for (const char *pattern : {".*", "1|2", "[0-9]", "(", "", "01"})
        EXPECT_FALSE(Routing::clipWithClipId(pattern, columnLists)) << pattern;
    EXPECT_EQ(Routing::clipWithClipId("3", columnLists)->layout, 256);
    EXPECT_FALSE(Routing::clipWithClipId("3", {}));
}

TEST(ArticleRouting, WithoutListsTheAppStateColumnsAreSearched)
{
    auto &status = JurvanAppStatus::sharedInstance();
    // The shared status outlives the test, so its lists are saved here in the order user, tab,
    // more and restored by the same indexes. An ASSERT added in between could return before the
    // restore.
    const auto saved = Routing::appColumnLists();
    status.userColumns = columnLists.at(0);
    status.userTabColumns = columnLists.at(1);
    status.userTabMoreColumns = columnLists.at(2);

    EXPECT_EQ(Routing::clipWithClipId("3"), columnLists.at(1).first());
    // The later of two equal ids wins here as well, so the column with layout 256 is expected.
    EXPECT_EQ(Routing::clipWithClipId("4"), columnLists.at(2).last());
    auto article = JurvanArticle::fromDictionary(json(R"({"clipId": "3"})"));
    EXPECT_TRUE(Routing::screenRequests(article).last().transactionArticle);
    // The article still names clip "3", so once the lists are empty it falls back to the plain
    // article screen.
    status.userColumns.clear();
    status.userTabColumns.clear();
    status.userTabMoreColumns.clear();
    EXPECT_FALSE(Routing::clipWithClipId("3")) << "a column the user removed from every list";
    EXPECT_EQ(Routing::screenRequests(article).last().className, "ArticleDetailViewController");

    status.userColumns = saved.at(0);
    status.userTabColumns = saved.at(1);
    status.userTabMoreColumns = saved.at(2);
}

TEST(ArticleRouting, RegistryFallsBackWhenAScreenRefuses)
{
    QStringList built;
    // Makes factories that return either null, which counts as a refusal, or an object named after
    // the requested class. The closures hold built by reference, so it is declared ahead of
    // registrations and outlives them.
    const auto factory = [&built](bool refuses) {
        return [&built, refuses](const ScreenRequest &request) -> std::unique_ptr<QObject> {
            if (refuses)
                return nullptr;
            built << request.className;
            auto screen = std::make_unique<QObject>();
            screen->setObjectName(request.className);
            return screen;
        };
    };
    ScopedScreenRegistrations registrations;
    registrations.registerClass("BuyerProductDetailViewController", factory(true));
    registrations.registerClass("ArticleDetailViewController", factory(false));
    auto article = JurvanArticle::fromDictionary(json(R"({"cat": "1", "entity": "p"})"));
    // The article yields the product screen first and the article screen second. The first factory
    // returns null, so the second request supplies the result.
    const auto screen = Routing::controller(article, columnLists);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->objectName(), "ArticleDetailViewController");
    EXPECT_TRUE(ViewControllerRegistry::containsClass("ArticleDetailViewController"));
    EXPECT_FALSE(ViewControllerRegistry::containsClass("JurvanStoreListViewController"));
    registrations.unregisterClass("BuyerProductDetailViewController");
    registrations.unregisterClass("ArticleDetailViewController");
    // With neither class registered no request can be built, and the result is null.
    EXPECT_FALSE(Routing::controller(article, columnLists));
    EXPECT_FALSE(Routing::controller(nullptr, columnLists));
}

} // namespace
