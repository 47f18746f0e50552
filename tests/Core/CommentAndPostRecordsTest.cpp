/*
 * Feeds JSON dictionaries to the comment, reply, post and activity records and checks the fields
 * that come out. Many cases are about conversions: the JSON kind of a value can decide whether it
 * is read, durations arrive in tenths of a second, and absent values stay null or unset. Further
 * tests cover steps after parsing, such as adding author data, turning a reply into a comment or a
 * post into an article. Equality is tested with pairs that differ in one field, which shows which
 * differences count.
 */
#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanReplyAudioComment.h"
#include "Core/Model/JurvanUser.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

// A failed build is reported but replaced by a blank record, so callers can dereference the result
// without a check and the rest of the test still runs.
std::shared_ptr<JurvanAudioComment> comment(const QByteArray &dictionary)
{
    auto built = JurvanAudioComment::fromDictionary(json(dictionary));
    EXPECT_TRUE(built) << dictionary.constData();
    return built ? built : std::make_shared<JurvanAudioComment>();
}

std::shared_ptr<JurvanPost> post(const QByteArray &dictionary)
{
    auto built = JurvanPost::fromDictionary(json(dictionary));
    EXPECT_TRUE(built) << dictionary.constData();
    return built ? built : std::make_shared<JurvanPost>();
}

TEST(JurvanAudioComment, Readings)
{
    // 35 tenths give 3.5 seconds. The numeric articleId becomes "88" while the text source "11" is
    // dropped, and splitting "a;;b;" keeps the empty pieces, which gives four entries.
    const auto voice = comment(R"({"id": 5, "seconds": 35, "type": 2, "articleId": 88, "source": "11",
        "images": "a;;b;", "quote": {"name": "q"}, "userLevel": "3", "createTime": 1700000000})");
    EXPECT_EQ(voice->commentId, "5");
    EXPECT_DOUBLE_EQ(voice->duration, 3.5);
    EXPECT_TRUE(voice->isAudio);
    EXPECT_EQ(voice->articleId, "88");
    EXPECT_TRUE(voice->source.isNull());
    EXPECT_EQ(voice->images, QStringList({"a", "", "b", ""}));
    EXPECT_EQ(voice->commentToUserName, "q");
    EXPECT_TRUE(voice->commentToCommentText.isNull());
    EXPECT_EQ(voice->userLevel, 3);
    EXPECT_EQ(voice->createTimeInterval, 1700000000);

    // A text articleId is ignored here although the number was accepted above, and an empty images
    // text leaves the list unset instead of holding one empty entry.
    const auto text = comment(R"({"type": "1", "articleId": "88", "images": "", "quote": {}})");
    EXPECT_FALSE(text->isAudio);
    EXPECT_TRUE(text->articleId.isNull());
    EXPECT_FALSE(text->images);
    EXPECT_TRUE(text->commentToUserName.isNull());
    EXPECT_DOUBLE_EQ(text->duration, 0.0);
}

TEST(JurvanAudioComment, EqualityCopyAndAuthorData)
{
    // A differing name breaks equality although the ids match, whereas a differing text alone does
    // not.
    EXPECT_FALSE(*comment(R"({"id": 1, "name": "a"})") == *comment(R"({"id": 1, "name": "b"})"));
    EXPECT_TRUE(*comment(R"({"text": "x"})") == *comment(R"({"text": "y"})"));

    auto local = comment(R"({"id": 1, "images": "a"})");
    local->commentUserRegionName = "r";
    local->commentFileUrl = QUrl::fromLocalFile("/tmp/v.caf");
    // copy() leaves out the region name but keeps the images and the file URL. The two still
    // compare equal, so the region name is no part of equality.
    const auto copy = local->copy();
    EXPECT_TRUE(copy->commentUserRegionName.isNull());
    EXPECT_TRUE(*copy == *local);
    EXPECT_EQ(copy->images, local->images);
    EXPECT_EQ(copy->commentFileUrl, local->commentFileUrl);

    auto author = JurvanUser::fromDictionary(json(R"({"id": 1, "addr": "a", "level": 4, "region": {"id": 2, "name": "r"}})"));
    local->loadUserInfo(author);
    EXPECT_EQ(local->commentUserRegionName, "r");
    EXPECT_EQ(local->commentUserAddr, "a");
    EXPECT_EQ(local->userLevel, 4);
    // Passing null resets the author data instead of leaving the old values in place.
    local->loadUserInfo(nullptr);
    EXPECT_TRUE(local->commentUserAddr.isNull());
    EXPECT_EQ(local->userLevel, 0);
}

TEST(JurvanReplyAudioComment, ConvertsToAComment)
{
    // The time arrives in milliseconds here and is cut to whole seconds: 1700000000999 becomes
    // 1700000000, not the next second. Audio is marked by commentType 1, whereas the comment
    // dictionary above uses type 2.
    const auto reply = JurvanReplyAudioComment::fromDictionary(json(R"({"articleId": 42, "commentId": 7, "seconds": 12,
        "createTime": 1700000000999, "commentType": 1, "displayName": "d", "avatar": "a", "text": "t", "title": "x"})"));
    const auto converted = reply->convertToComment();
    EXPECT_EQ(converted->articleId, "42");
    EXPECT_EQ(converted->commentId, "7");
    EXPECT_DOUBLE_EQ(converted->duration, 1.2);
    EXPECT_EQ(converted->createTimeInterval, 1700000000);
    EXPECT_TRUE(converted->isAudio);
    EXPECT_EQ(converted->commentUserName, "d");
    EXPECT_EQ(converted->articleTitle, "x");
    const auto empty = JurvanReplyAudioComment::fromDictionary(json(R"({"text": "t"})"))->convertToComment();
    EXPECT_TRUE(empty->articleId.isNull());
    EXPECT_DOUBLE_EQ(empty->duration, 0.0);
}

TEST(JurvanPost, CommentCountCorrections)
{
    struct Case { QByteArray stat; int listed; std::optional<double> count; std::optional<double> commented; };
    // The listed comments can correct the stored count: 10 with two listed becomes 2, 10 with five
    // listed stays, and 1 with four listed rises to 4. A negative count survives when nothing is
    // listed. Without a count or a listed comment the commented flag drops to 0, although the
    // dictionary sets it to 1.
    const Case cases[] = {
        {R"({"comments": 10})", 2, 2.0, 1.0},
        {R"({"comments": 10})", 5, 10.0, 1.0},
        {R"({"comments": 1})", 4, 4.0, 1.0},
        {R"({})", 0, std::nullopt, 0.0},
        {R"({"comments": -4})", 0, -4.0, 1.0},
        {R"({"comments": -4})", 1, 1.0, 1.0},
        {R"([])", 1, 1.0, 1.0},
    };
    for (const Case &c : cases) {
        // One entry that builds no comment rides along and is not counted.
        QStringList entries{"{}"};
        for (int i = 0; i < c.listed; ++i)
            entries << QStringLiteral("{\"id\": %1}").arg(i);
        // Two listed comments give [{},{"id": 0},{"id": 1}].
        const QByteArray comments = "[" + entries.join(',').toUtf8() + "]";
        const auto p = post("{\"id\": 1, \"commented\": 1, \"stat\": " + c.stat + ", \"comments\": " + comments + "}");
        EXPECT_EQ(p->postComments, c.count) << c.stat.constData() << " " << c.listed;
        EXPECT_EQ(p->postIsCommented, c.commented) << c.stat.constData() << " " << c.listed;
    }
}

TEST(JurvanPost, FieldsLocationAndArticle)
{
    // The name in the fourth part of loc becomes locString, and no coordinates are kept. The text
    // creator is dropped, this type 2 post has no title while the type 3 post below keeps its own,
    // and the article's imageIds and shareText win over those of the post.
    const auto p = post(R"({"id": 123, "creator": "77", "type": 2, "title": "t", "updateTime": 1700000000123,
        "loc": "39.9,116.4,0.0,北京", "article": {"imageIds": ["a"], "shareText": "s"}, "imageIds": ["b"],
        "shareText": "own", "stat": {"likes": 1}, "articleId": "9"})");
    EXPECT_EQ(p->postId, "123");
    EXPECT_TRUE(p->postUserId.isNull());
    EXPECT_TRUE(p->postCommunityTitle.isNull());
    EXPECT_EQ(p->postCommunityUpdateTime.toMSecsSinceEpoch(), 1700000000123);
    EXPECT_EQ(p->locString, "北京");
    EXPECT_FALSE(p->location);
    EXPECT_EQ(p->postCommunityShareText, "s");
    EXPECT_EQ(p->imageIds(), QStringList({"a"}));
    EXPECT_EQ(p->postCommunityArticleId, "9");
    ASSERT_TRUE(p->postCommunityArticle);
    EXPECT_TRUE(p->postCommunityArticle->hasDetailInfoLoaded);

    // Three parts give coordinates and no name. The empty dictionary builds no article, and the
    // post's own list with "b" is not returned either.
    const auto located = post(R"({"type": 3, "title": "t", "loc": "39.9,116.4,0.0", "article": {}, "imageIds": ["b"]})");
    EXPECT_EQ(located->postCommunityTitle, "t");
    ASSERT_TRUE(located->location);
    EXPECT_NEAR(located->location->latitude, 39.9, 1e-5);
    EXPECT_TRUE(located->locString.isNull());
    EXPECT_FALSE(located->postCommunityArticle);
    EXPECT_FALSE(located->imageIds());
    // A latitude alone gives no location, and a createTime that is not a number reads as the
    // epoch.
    EXPECT_FALSE(post(R"({"loc": "39.9"})")->location);
    EXPECT_EQ(post(R"({"createTime": "x"})")->createTime.toMSecsSinceEpoch(), 0);
}

TEST(JurvanPost, AuthorsImagesContentAndTheArticleMadeOfIt)
{
    auto p = post(R"({"id": 5, "creator": 77, "text": "hi", "imageIds": ["k.640.480.0.0", "k.640", 3]})");
    // Creator 77 passes over user 76 and takes "n". The later entry with the text id "77" does not
    // replace it.
    p->loadUserInfomationWithArray(json(R"([{"userId": 76, "name": "x"}, {"userId": 77, "name": "n", "avatar": "a"},
        {"userId": "77", "name": "later"}])"));
    EXPECT_EQ(p->postUserName, "n");
    EXPECT_EQ(p->postUserImage, "a");
    ASSERT_TRUE(p->postUser);
    EXPECT_EQ(p->postUser->userName, "n");

    const auto cached = [](const QString &id) -> std::optional<QSizeF> {
        return id == "3" ? std::optional<QSizeF>(QSizeF(90.7, 63.2)) : std::nullopt;
    };
    // The sizes come about in three ways: "k.640.480.0.0" carries its own, "3" is found by the
    // lookup and its 90.7 by 63.2 is cut to 90 by 63, and "k.640" has neither, so its width falls
    // back to 600.
    const auto sizes = JurvanPost::imageSizesWithImageIds(*p->imageIds(), cached, 2.0);
    EXPECT_EQ(sizes.value("k.640.480.0.0")->width, 640);
    EXPECT_EQ(sizes.value("k.640.480.0.0")->height, 480);
    EXPECT_EQ(sizes.value("k.640")->width, 600);
    EXPECT_EQ(sizes.value("3")->width, 90);
    EXPECT_EQ(sizes.value("3")->height, 63);

    // The tags of neighbouring ids touch with nothing in between, which is why four # signs meet
    // in the middle.
    EXPECT_EQ(p->contentWithImageIds({"a", "b"}), "hi##jurvanImageTag##a##jurvanImageTag####jurvanImageTag##b##jurvanImageTag##");
    // No text and no images give a null string, not an empty one.
    EXPECT_TRUE(post(R"({"id": 1})")->contentWithImageIds({}).isNull());

    // The title is built from the user name, so loadUserInfomationWithArray has to run before this
    // call.
    const auto made = p->article(cached, 2.0);
    EXPECT_EQ(made->articleId, "5");
    EXPECT_EQ(made->title, "n的发帖");
    EXPECT_TRUE(made->isShareable && made->cmtAble && made->likeAble);
    EXPECT_FALSE(made->isHtmlContent);
    EXPECT_EQ(made->imageSizes->size(), 3);
    EXPECT_EQ(made->shareText, "hi");
}

TEST(JurvanPost, EqualityAndActivities)
{
    // Likes count towards equality, while the title does not tell two posts of type 1 apart.
    EXPECT_FALSE(*post(R"({"id": 1, "stat": {"likes": 1}})") == *post(R"({"id": 1, "stat": {"likes": 2}})"));
    EXPECT_TRUE(*post(R"({"id": 1, "type": 1, "title": "a"})") == *post(R"({"id": 1, "type": 1, "title": "b"})"));

    // The two activities differ in their comment's id alone, which equality does not look at.
    const auto a = JurvanActivity::fromDictionary(json(R"({"id": "x", "read": 1, "time": 5, "type": 4, "comment": {"id": "c"}})"));
    const auto b = JurvanActivity::fromDictionary(json(R"({"id": "x", "read": 1, "time": 5, "type": 4, "comment": {"id": "d"}})"));
    EXPECT_TRUE(*a == *b);
    // A comment of the wrong kind is left null without failing the activity itself.
    EXPECT_FALSE(JurvanActivity::fromDictionary(json(R"({"id": "x", "comment": []})"))->comment);
    EXPECT_TRUE(a->description().contains("activityId: x"));
}

} // namespace
