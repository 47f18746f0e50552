#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/JurvanRelatedItemsGroup.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVideo.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QTimeZone>

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;
using coretest::object;

std::shared_ptr<JurvanArticle> article(const QByteArray &dictionary)
{
    auto built = JurvanArticle::fromDictionary(json(dictionary));
    EXPECT_TRUE(built) << dictionary.constData();
    return built ? built : std::make_shared<JurvanArticle>();
}

TEST(JurvanArticle, FeedItemFields)
{
    const auto item = article(R"({"id": 9, "itemId": "44", "imgDim": "640x480", "imgRatio": "0.75",
        "direct": true, "cat": "3", "pin": 2, "closed": -1, "href": 1, "stat": {"comments": 3, "views": 8},
        "sellItem": {"itemId": "", "type": 1}, "ad": {"ios": 5}, "creator": {}})");
    EXPECT_EQ(item->articleId, "9");
    EXPECT_TRUE(item->itemId.isNull());
    EXPECT_EQ(item->imageSize, QSizeF(640, 480));
    EXPECT_FLOAT_EQ(item->imageRatio, 0.75f);
    EXPECT_TRUE(item->direct);
    EXPECT_EQ(item->cat, 3);
    EXPECT_TRUE(item->pin);
    EXPECT_FALSE(item->closed);
    EXPECT_TRUE(item->showOrignalArticleButton);
    EXPECT_EQ(item->commentsCount, 3);
    EXPECT_EQ(item->readsCount, 8);
    EXPECT_EQ(item->formId, "");
    EXPECT_FALSE(item->formId.isNull());
    EXPECT_EQ(item->adID, "5");
    EXPECT_FALSE(item->creator);
    EXPECT_EQ(item->articleTime, QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc()));
    EXPECT_TRUE(item->hotComments.isEmpty());

    EXPECT_EQ(article(R"({"id": 1, "itemId": 44})")->itemId, "44");
    EXPECT_TRUE(article(R"({"imgDim": "640"})")->imageSize.isNull());
    // Width before the first 'x', height up to the next one.
    const struct
    {
        const char *dimensions;
        QSizeF size;
    } dimensionCases[] = {{"", QSizeF(0, 0)},       {"640x480x2", QSizeF(640, 480)}, {"640xx480", QSizeF(640, 0)},
                          {"x480", QSizeF(0, 480)}, {" 64 x 48 ", QSizeF(64, 48)},   {"6a4x4b8", QSizeF(6, 4)}};
    for (const auto &c : dimensionCases) {
        const QByteArray dictionary = QByteArray(R"({"id": 1, "imgDim": ")") + c.dimensions + "\"}";
        EXPECT_EQ(article(dictionary)->imageSize, c.size) << c.dimensions;
    }
    EXPECT_FLOAT_EQ(article(R"({"imgRatio": 0.75})")->imageRatio, 0.75f);
    for (const char *notDirect : {R"({"direct": 2})", R"({"direct": "yes"})", R"({"direct": false})"})
        EXPECT_FALSE(article(notDirect)->direct) << notDirect;
    EXPECT_TRUE(article(R"({"direct": "1"})")->direct);
}

TEST(JurvanArticle, CoverFromVideosOrImages)
{
    const auto video = article(R"({"imageId": "cover", "imgDim": "10x10",
        "videos": [{"image": "http://poster", "mp4": "m"}, {}, {"image": "p2"}]})");
    ASSERT_TRUE(video->videos);
    ASSERT_EQ(video->videos->size(), 2);
    EXPECT_EQ(video->videos->at(0)->imageId, "cover");
    EXPECT_EQ(video->imageSize, QSizeF(10, 10));

    const auto noCover = article(R"({"imgRatio": "-1", "imgDim": "10x10", "videos": [{"image": "p"}]})");
    EXPECT_EQ(noCover->imageId, "p");
    EXPECT_EQ(noCover->imageSize, QSizeF(320, 240));
    EXPECT_FLOAT_EQ(noCover->imageRatio, 1.333333f);

    const auto images = article(R"({"images": [{"imageId": "x", "width": 300, "height": 200}]})");
    EXPECT_EQ(images->imageId, "x");
    EXPECT_EQ(images->imageSize, QSizeF(300, 200));
    EXPECT_FLOAT_EQ(images->imageRatio, 1.5f);
    const auto zeroHeight = article(R"({"images": [{"imageId": "x", "width": 300, "height": 0}]})");
    EXPECT_EQ(zeroHeight->imageId, "x");
    EXPECT_TRUE(zeroHeight->imageSize.isNull());
}

TEST(JurvanArticle, DetailReader)
{
    auto page = article(R"({"id": 1, "imageId": "cover"})");
    page->loadDetailInfoWithDictionary(object(R"({"share": 1, "action": 1, "type": 1,
        "imageIds": ["http://x", "", 17, "a1", null], "topics": [{"id": 1}, {}],
        "related": [{"title": "r", "items": [{"id": 3}, 4]}, "x"], "users": [{"id": 5, "name": "u"}, {}],
        "comments": [{"id": "c"}], "stat": {"likes": 6}})"));
    EXPECT_TRUE(page->isShareable);
    EXPECT_EQ(page->actionType, 1);
    EXPECT_FALSE(page->isHtmlContent);
    EXPECT_EQ(page->content, "");
    EXPECT_FALSE(page->content.isNull());
    EXPECT_EQ(page->imageIds, QStringList({"17", "a1"}));
    ASSERT_TRUE(page->imageSizes);
    EXPECT_EQ(page->imageSizes->value("17")->width, 280);
    EXPECT_EQ(page->imageSizes->value("a1")->height, 210);
    EXPECT_EQ(page->topics->size(), 1);
    ASSERT_EQ(page->relatedItemsArray->size(), 1);
    EXPECT_EQ(page->relatedItemsArray->first()->items->size(), 1);
    EXPECT_EQ(page->users->value("5")->userName, "u");
    EXPECT_EQ(page->hotComments.size(), 1);
    EXPECT_EQ(page->likesCount, 6);
    EXPECT_TRUE(page->hasDetailInfoLoaded);

    page->loadDetailInfoWithDictionary(object(R"({"imageIds": ["http://only"], "images": [{"imageId": "cover", "width": 1},
        {"width": 2}], "comments": [{"id": "d"}], "topics": "x"})"));
    EXPECT_EQ(page->imageIds, QStringList({"cover"}));
    EXPECT_EQ(page->imageSizes->size(), 1);
    EXPECT_EQ(page->imageSizes->value("cover")->width, 1);
    EXPECT_EQ(page->hotComments.size(), 2);
    EXPECT_TRUE(page->topics && page->topics->isEmpty());
    EXPECT_TRUE(page->isHtmlContent);

    page->loadDetailInfoWithDictionary(object(R"({"imageIds": []})"));
    EXPECT_TRUE(page->imageIds && page->imageIds->isEmpty());
    EXPECT_EQ(page->imageSizes->size(), 1);
    page->loadDetailInfoWithDictionary(object(R"({})"));
    EXPECT_FALSE(page->imageIds);
}

TEST(JurvanArticle, ImagesShareTypeAndHeadlines)
{
    auto item = article(R"({"imageId": "c"})");
    EXPECT_EQ(item->appropriateImageIds(), QStringList({"c"}));
    EXPECT_EQ(item->appropriateImageId(), "c");
    item->imageIds = QStringList{"a", "b"};
    EXPECT_EQ(item->appropriateImageIds(), QStringList({"a", "b"}));
    EXPECT_FALSE(article(R"({"id": 1})")->appropriateImageIds());
    EXPECT_TRUE(article(R"({"id": 1})")->appropriateImageId().isNull());

    struct Case { QByteArray dictionary; qint32 action; qint32 type; };
    const Case cases[] = {
        {R"({"cat": "2"})", 0, 3}, {R"({"cat": "3"})", 0, 3}, {R"({"cat": "1"})", 0, 1},
        {R"({"sellItem": {"itemId": "f"}, "cat": 2})", 0, 2}, {R"({"sellItem": {"itemId": "f"}})", 1, 1},
        {R"({"id": 1})", 0, 1},
    };
    for (const Case &c : cases) {
        auto shared = article(c.dictionary);
        shared->actionType = c.action;
        EXPECT_EQ(shared->shareType(), c.type) << c.dictionary.constData();
    }

    const auto headline = JurvanHeadline::fromDictionary(json(R"({"itemId": 44, "imageId": "i"})"));
    EXPECT_TRUE(article(R"({"itemId": 44})")->isHeadlineArticle({headline}));
    EXPECT_FALSE(article(R"({"itemId": 45})")->isHeadlineArticle({headline}));
    EXPECT_FALSE(article(R"({"id": 1})")->isHeadlineArticle({JurvanHeadline::fromDictionary(json(R"({"title": "t"})"))}));

    auto &status = JurvanAppStatus::sharedInstance();
    const auto previous = status.headlines;
    status.headlines.reset();
    EXPECT_FALSE(article(R"({"itemId": 44})")->isHeadlineArticle()) << "no headlines known yet";
    status.headlines = JurvanAppStatus::HeadlineList{headline};
    EXPECT_TRUE(article(R"({"itemId": 44})")->isHeadlineArticle());
    EXPECT_FALSE(article(R"({"itemId": 45})")->isHeadlineArticle());
    status.headlines = previous;
}

TEST(JurvanArticle, CouponOfACouponNumberItemIsReadButNotArchived)
{
    struct Case { QByteArray dictionary; QString couponId; };
    const Case cases[] = {
        {R"({"cat": "3", "coupon": {"id": "c7", "title": "t"}})", "c7"},
        {R"({"cat": "3", "coupon": {}})", QString()},
        {R"({"cat": "3", "coupon": "c7"})", QString()},
        {R"({"cat": "3"})", QString()},
    };
    for (const Case &c : cases) {
        const auto item = article(c.dictionary);
        EXPECT_EQ(item->coupon ? item->coupon->couponId : QString(), c.couponId) << c.dictionary.constData();
    }
    const auto item = article(cases[0].dictionary);
    const auto restored = pf::KeyedUnarchiver::unarchivedObject<JurvanArticle>(pf::KeyedArchiver::archivedData(item));
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->coupon);
    EXPECT_EQ(restored->cat, 3);
}

TEST(JurvanArticle, EqualityIgnoresWhatIsNotCompared)
{
    const auto a = article(R"({"id": 1, "title": "t", "read": 1, "note": "x"})");
    const auto b = article(R"({"id": 1, "title": "t", "read": 0, "note": "y"})");
    EXPECT_TRUE(*a == *b);
    const auto c = article(R"({"id": 1, "title": "t", "stat": {"likes": 1}})");
    EXPECT_FALSE(*a == *c);
}

} // namespace
