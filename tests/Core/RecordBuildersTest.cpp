#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanAdItem.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanBannerAdInfo.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanIssue.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanMessage.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/JurvanRelatedItemsGroup.h"
#include "Core/Model/JurvanReplyAudioComment.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/JurvanVideo.h"
#include "Core/Model/SimpleGroupProduct.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

enum class Guard { Standard, AcceptsEmpty, ScoreRule, Unchecked };

struct Builder
{
    const char *name;
    Guard guard;
    std::function<bool(const QJsonValue &)> build; // true when a record came back
};

template <class T>
std::function<bool(const QJsonValue &)> builds()
{
    return [](const QJsonValue &value) { return T::fromDictionary(value) != nullptr; };
}

const std::vector<Builder> &builders()
{
    static const std::vector<Builder> all = {
        {"JurvanClipTag", Guard::Standard, builds<JurvanClipTag>()},
        {"JurvanClip", Guard::Standard, builds<JurvanClip>()},
        {"SteetColumn", Guard::Standard, builds<SteetColumn>()},
        {"JurvanArticle", Guard::Standard, builds<JurvanArticle>()},
        {"JurvanRelatedItem", Guard::Unchecked, builds<JurvanRelatedItem>()},
        {"JurvanRelatedItemsGroup", Guard::Unchecked, builds<JurvanRelatedItemsGroup>()},
        {"JurvanSource", Guard::AcceptsEmpty, builds<JurvanSource>()},
        {"JurvanTopic", Guard::Standard, builds<JurvanTopic>()},
        {"JurvanImage", Guard::AcceptsEmpty, builds<JurvanImage>()},
        {"JurvanUser", Guard::Standard, builds<JurvanUser>()},
        {"SimpleGroupProduct", Guard::Standard, builds<SimpleGroupProduct>()},
        {"JurvanAudioComment", Guard::Standard, builds<JurvanAudioComment>()},
        {"JurvanReplyAudioComment", Guard::Standard, builds<JurvanReplyAudioComment>()},
        {"JurvanVendor", Guard::AcceptsEmpty, builds<JurvanVendor>()},
        {"JurvanUserScore", Guard::Standard, builds<JurvanUserScore>()},
        {"JurvanScoreRule", Guard::ScoreRule, builds<JurvanScoreRule>()},
        {"JurvanRegion", Guard::Standard, builds<JurvanRegion>()},
        {"JurvanUserContact", Guard::AcceptsEmpty, builds<JurvanUserContact>()},
        {"JurvanActivity", Guard::Standard, builds<JurvanActivity>()},
        {"JurvanPost", Guard::Standard, builds<JurvanPost>()},
        {"JurvanPostRemind", Guard::Standard, builds<JurvanPostRemind>()},
        {"JurvanNewMessage", Guard::Standard, builds<JurvanNewMessage>()},
        {"JurvanMessage", Guard::Standard, builds<JurvanMessage>()},
        {"JurvanPublic", Guard::Standard, builds<JurvanPublic>()},
        {"JurvanPublicTask", Guard::AcceptsEmpty, builds<JurvanPublicTask>()},
        {"JurvanGroup", Guard::Standard, builds<JurvanGroup>()},
        {"JurvanHeadline", Guard::Standard, builds<JurvanHeadline>()},
        {"JurvanBannerAdInfo", Guard::Standard, builds<JurvanBannerAdInfo>()},
        {"JurvanAdItem", Guard::Standard, builds<JurvanAdItem>()},
        {"JurvanVideo", Guard::Standard, builds<JurvanVideo>()},
        {"JurvanSearchResultItem", Guard::Standard, builds<JurvanSearchResultItem>()},
        {"JurvanDiscover", Guard::Standard, builds<JurvanDiscover>()},
        {"JurvanIssue", Guard::Standard, builds<JurvanIssue>()},
        {"JurvanIssueItem", Guard::Standard, builds<JurvanIssueItem>()},
        {"JurvanRelatedIssue", Guard::Standard, builds<JurvanRelatedIssue>()},
    };
    return all;
}

TEST(RecordBuilders, GuardsRefuseWhatTheyShould)
{
    for (const Builder &builder : builders()) {
        const bool unchecked = builder.guard == Guard::Unchecked;
        EXPECT_EQ(builder.build(json("{}")), builder.guard != Guard::Standard) << builder.name;
        for (const char *notADictionary : {"null", "[]", "[{\"id\":1}]", "\"{}\"", "12", "true"})
            EXPECT_EQ(builder.build(json(notADictionary)), unchecked) << builder.name << " " << notADictionary;
        EXPECT_EQ(builder.build(QJsonValue(QJsonValue::Undefined)), unchecked) << builder.name;
        EXPECT_TRUE(builder.build(json("{\"unrelated\": 1}"))) << builder.name;
    }
}

// Every key any record reads, each holding the same wrong or extreme value.
TEST(RecordBuilders, WrongTypesAndExtremeValuesNeverCrash)
{
    const QStringList keys = QString(
        "id itemId clipId userId name title content imageId imageIds images image videos stat comments likes "
        "shares views type template sub params tags creator noteUser topic source sellItem ad article audio "
        "audioComment clip user contrib comment quote target post loc createTime updateTime articleTime time "
        "postTime expire expireSeconds expiredInSeconds key score level region center latitude longitude "
        "imgDim imgRatio direct cat entity related users issue items product seconds max members apply "
        "visible sticker message status messageId links width height desc action share topics noneAll "
        "streetType groupPrice lastSignedDate read commented pin avatar token anonymous hot productType").split(' ');
    const char *values[] = {
        "null", "\"\"", "\"x\"", "\"-1\"", "1e308", "-1e308", "9223372036854775807", "-9223372036854775808",
        "18446744073709551615", "0.5", "-1", "true", "[]", "{}", "[null, 1, \"a\", [], {}]",
        "{\"id\": {\"id\": [1]}, \"stat\": [], \"comments\": {}}", "\"a;;b;\"", "\"640x480x\"", "\"1,2,3,addr,x\"",
    };
    for (const char *value : values) {
        QJsonObject dictionary;
        for (const QString &key : keys)
            dictionary.insert(key, json(value));
        for (const Builder &builder : builders())
            EXPECT_TRUE(builder.build(dictionary)) << builder.name << " " << value;
        // A dictionary nested in itself, to the depth a reply could bring.
        QJsonObject nested = dictionary;
        for (int depth = 0; depth < 20; ++depth)
            nested = QJsonObject{{"article", nested}, {"user", nested}, {"contrib", nested}};
        for (const Builder &builder : builders())
            builder.build(nested);
    }
}

TEST(RecordBuilders, ListBuildersSkipWhatDoesNotBuild)
{
    const auto tags = JurvanClipTag::tagsWithArray(json(R"([{"id": 1}, {}, "x", null, {"id": 2}])"));
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->size(), 2);
    EXPECT_FALSE(JurvanClipTag::tagsWithArray(json(R"({"id": 1})")));
    const auto banner = JurvanBannerAdInfo::fromDictionary(json(R"({"items": [{"imageId": "a"}, 3, {}]})"));
    ASSERT_TRUE(banner && banner->bannerItems);
    EXPECT_EQ(banner->bannerItems->size(), 1);
    EXPECT_FALSE(JurvanBannerAdInfo::fromDictionary(json(R"({"items": []})"))->bannerItems);
}

} // namespace
