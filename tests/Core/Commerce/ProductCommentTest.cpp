#include <gtest/gtest.h>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductReview.h"

using coretest::json;
using namespace commercetest;

namespace {

TEST(ProductComment, ReadsSecondsAsNumberOrText)
{
    const auto asNumber = ProductComment::fromDictionary(json(R"({"id": 1, "createTime": 1500000000})"));
    const auto asText = ProductComment::fromDictionary(json(R"({"id": 1, "createTime": "1500000000"})"));
    const auto missing = ProductComment::fromDictionary(json(R"({"id": 1})"));
    const auto huge = ProductComment::fromDictionary(json(R"({"id": 1, "createTime": "99999999999999999999"})"));
    EXPECT_EQ(asNumber->createTime.toSecsSinceEpoch(), 1500000000);
    EXPECT_EQ(asText->createTime, asNumber->createTime);
    EXPECT_EQ(missing->createTime.toSecsSinceEpoch(), 0);
    EXPECT_FALSE(huge->createTime.isValid());
    EXPECT_EQ(ProductComment::fromDictionary(json("{}")), nullptr);
    EXPECT_EQ(ProductComment::fromDictionary(json("[]")), nullptr);
}

TEST(ProductComment, HotAndLiked)
{
    const struct {
        const char *value;
        bool set;
    } cases[] = {{"\"1\"", true}, {"1", true}, {"\"0\"", false}, {"\"hot\"", false}, {"null", false}, {"-2", false}};
    for (const auto &c : cases) {
        const auto comment =
            ProductComment::fromDictionary(json(QByteArray(R"({"hot": )") + c.value + R"(, "liked": )" + c.value + "}"));
        EXPECT_EQ(comment->hot, c.set) << c.value;
        EXPECT_EQ(comment->liked, c.set) << c.value;
    }
}

TEST(ProductComment, ArchiveKeepsItsKeyTable)
{
    const auto comment = ProductComment::fromDictionary(json(R"({"id": 3, "hot": 1, "text": "好", "name": "Li",
        "image": "av", "userId": 9, "createTime": 15, "likes": "4", "liked": 1})"));
    EXPECT_EQ(comment->content, QStringLiteral("好"));
    EXPECT_EQ(comment->userAvatar, QStringLiteral("av"));
    EXPECT_EQ(comment->likedCount, 4);
    EXPECT_EQ(archivedKeys(comment),
              sorted({"id", "text", "hot", "userName", "userId", "userAvatar", "createTime", "liked", "likes"}));
    const auto back = roundTrip(comment);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(archived(back), archived(comment));
    EXPECT_EQ(back->userName, QStringLiteral("Li"));
}

TEST(ProductReview, ReadsWhateverItIsGiven)
{
    for (const char *text : {"{}", "null", "[]", "\"r\""}) {
        const auto review = ProductReview::fromDictionary(json(text));
        ASSERT_NE(review, nullptr) << text;
        EXPECT_TRUE(review->reviewId.isNull());
        EXPECT_FALSE(review->createTime.isValid());
    }
}

TEST(ProductReview, ReadsItsFields)
{
    const auto review = ProductReview::fromDictionary(json(R"({"reviewId": 1, "productId": "p", "review": "好",
        "images": [{"imageId": "a"}, "x", {"imageId": "b"}], "rating": "5", "status": "-1",
        "creator": {"userId": "u"}, "createTime": 1500000000999})"));
    EXPECT_EQ(review->images.size(), 2);
    EXPECT_EQ(review->rate, 5);
    EXPECT_EQ(review->status, -1);
    EXPECT_NE(review->creator, nullptr);
    EXPECT_EQ(review->createTime.toSecsSinceEpoch(), 1500000000);

    const auto other = ProductReview::fromDictionary(
        json(R"({"status": -1, "images": [], "createTime": "1500000000999", "creator": "u"})"));
    EXPECT_EQ(other->status, -1);
    EXPECT_TRUE(other->images.isEmpty());
    EXPECT_FALSE(other->createTime.isValid());
    EXPECT_EQ(other->creator, nullptr);

    EXPECT_EQ(archivedKeys(review),
              sorted({"productId", "reviewId", "review", "creator", "createTime", "images", "status", "rating"}));
    const auto back = roundTrip(review);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(archived(back), archived(review));
    EXPECT_EQ(back->images.size(), 2);
}

} // namespace
