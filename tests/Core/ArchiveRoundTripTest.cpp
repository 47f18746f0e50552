#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanIssue.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanMessage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanReplyAudioComment.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanTopic.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/JurvanVideo.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

// Goes through the archived bytes, so the returned object is a new one built from its keys. Its
// pointer is null when the archive cannot be read as a T, so callers check it before use.
template <class T>
std::shared_ptr<T> roundTrip(const std::shared_ptr<T> &record)
{
    return pf::KeyedUnarchiver::unarchivedObject<T>(pf::KeyedArchiver::archivedData(record));
}

// Records with an equality of their own come back equal to what was archived.
template <class T>
void expectEqualAfterRoundTrip(const char *dictionary)
{
    // Checked before the round trip, so JSON the record refuses is reported as that and not as an
    // archive failure.
    const auto record = T::fromDictionary(json(dictionary));
    ASSERT_TRUE(record) << dictionary;
    const auto back = roundTrip(record);
    ASSERT_TRUE(back) << dictionary;
    // The unarchiver picks the class by this name, so a subclass has to come back under its own
    // name and not its base's.
    EXPECT_EQ(back->codingClassName(), record->codingClassName());
    EXPECT_TRUE(*back == *record) << dictionary;
}

// The samples fill nested records, lists and optional parts as well as plain values, because a key
// left out of the archive shows up only if the original held something other than the default
// there. A field that the equality ignores is not covered here.
TEST(ArchiveRoundTrip, RecordsWithEqualityComeBackEqual)
{
    expectEqualAfterRoundTrip<JurvanClipTag>(R"({"id": 3, "name": "热点"})");
    expectEqualAfterRoundTrip<JurvanTopic>(R"({"id": "t", "name": "n", "imageId": "i", "desc": "d", "star": 1})");
    expectEqualAfterRoundTrip<JurvanImage>(R"({"width": 640, "height": 480, "size": 9, "imageId": "a.640.480",
        "type": "jpg", "desc": "d", "links": [{"url": "http://x"}]})");
    expectEqualAfterRoundTrip<JurvanRegion>(R"({"id": 7, "appId": "a", "name": "区", "center": {"latitude": "31.2", "longitude": 121.5}})");
    expectEqualAfterRoundTrip<JurvanUser>(R"({"id": 12, "name": "n", "avatar": "av", "desc": "d", "showLike": 1,
        "anonymous": 0, "region": {"id": 1, "name": "r"}, "score": {"score": 5, "lastSignedDate": "2024-01-02"}})");
    expectEqualAfterRoundTrip<JurvanClip>(R"({"itemId": 5, "name": "n", "type": 0, "template": 6, "tags": [{"id": 1, "name": "t"}],
        "creator": {"id": 2, "name": "c"}, "hpos": 3, "htext": "h", "sub": 0, "params": {"noneAll": 1}})");
    expectEqualAfterRoundTrip<SteetColumn>(R"({"itemId": 6, "name": "街", "type": 21})");
    expectEqualAfterRoundTrip<JurvanArticle>(R"({"id": 9, "title": "t", "itemId": 44, "imgRatio": "0.75", "imgDim": "640x480",
        "stat": {"comments": 3, "likes": 4}, "showType": 2, "like": 1, "read": 1,
        "videos": [{"image": "v", "mp4": "m"}], "sellItem": {"itemId": "f", "type": 2}})");
    expectEqualAfterRoundTrip<JurvanVideo>(R"({"desc": "d", "image": "i", "mp4": "m", "title": "t", "url": "u"})");
    expectEqualAfterRoundTrip<JurvanAudioComment>(R"({"id": "c", "userId": 1, "name": "n", "image": "i", "seconds": 35,
        "images": "a;b", "quote": {"name": "q"}})");
    expectEqualAfterRoundTrip<JurvanReplyAudioComment>(R"({"articleId": 1, "avatar": "a", "createTime": 1700000000999,
        "text": "t", "seconds": 12})");
    expectEqualAfterRoundTrip<JurvanActivity>(R"({"id": "x", "read": 1, "time": 1700000000000, "type": 14,
        "comment": {"id": "c"}, "post": {"id": 5}})");
    expectEqualAfterRoundTrip<JurvanPost>(R"({"id": 123, "creator": 77, "text": "t", "image": {"imageId": "i"},
        "stat": {"likes": 2, "comments": 1}, "comments": [{"id": "a"}], "createTime": 1700000000123,
        "loc": "39.9,116.4,0.0"})");
    expectEqualAfterRoundTrip<JurvanPostRemind>(R"({"star": 1, "comment": 2, "reply": 3})");
    expectEqualAfterRoundTrip<JurvanMessage>(R"({"messageId": 8, "createTime": 1700000000000, "status": 1, "userId": 3,
        "message": "看<a href=\"/article/123\">点击查看</a>"})");
}

// These records are compared field by field, so a new field is covered only once a line for it is
// added here.
TEST(ArchiveRoundTrip, RecordsWithoutEqualityKeepTheirFields)
{
    const auto score = roundTrip(JurvanUserScore::fromDictionary(json(
        R"({"score": 5, "expr": 6, "level": 7, "gap": 8, "signedDays": 9, "lastSignedDate": "2024-01-02",
            "scoreToday": 1, "exprToday": 2})")));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->level, 7);
    EXPECT_EQ(score->lastSignedDate.date(), QDate(2024, 1, 2));

    const auto rule = roundTrip(JurvanScoreRule::fromDictionary(json(R"({"name": "post", "score": "5", "desc": "d"})")));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->type(), "post");
    EXPECT_EQ(rule->desc, "d");

    const auto product = roundTrip(SimpleGroupProduct::fromDictionary(json(R"({"productId": 1, "groupPrice": "9.5", "type": 2})")));
    ASSERT_TRUE(product);
    // The price arrives as the text "9.5" and is compared as a float after the round trip.
    EXPECT_FLOAT_EQ(product->price, 9.5f);

    const auto contact = roundTrip(JurvanUserContact::fromDictionary(json(R"({"userId": 25, "name": "n", "phone": "1"})")));
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->userId, "25");
    EXPECT_EQ(contact->phone, "1");

    // The quote is read from lines of key and value, split at the first equals sign: "text=a=b"
    // gives the text "a=b". The time is in milliseconds, so 1700000000999 falls in second
    // 1700000000.
    const auto quote = roundTrip(JurvanQuote::fromString("\nid=9\ntext=a=b\ncreateAt=1700000000999\n"));
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->quoteId, "9");
    EXPECT_EQ(quote->text, "a=b");
    EXPECT_EQ(quote->createAt.toSecsSinceEpoch(), 1700000000);

    const auto group = roundTrip(JurvanGroup::fromDictionary(json(R"({"id": "g", "visible": 1})")));
    ASSERT_TRUE(group);
    // The dictionary gives no member limit. The unknown marker has to survive the archive in an
    // unsigned field, hence the cast on the expected side.
    EXPECT_EQ(group->maxMember, quint64(JurvanGroup::unknownCount));
    EXPECT_EQ(group->apply, JurvanGroup::unknownCount);
    EXPECT_TRUE(group->isVisible);

    // The message text carries the picture's size at its end: "k.300.200" gives 300 by 200. No
    // task is given, so the task id reads "0". The article is kept as JSON and read as an object
    // after the round trip.
    const auto message = roundTrip(JurvanPublic::fromDictionary(json(R"({"id": 57, "type": 1, "message": "k.300.200",
        "sticker": {"id": "s", "icon": "smile"}, "article": {"id": 1}})")));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->publicId, "57");
    EXPECT_EQ(message->taskId(), "0");
    EXPECT_EQ(message->imageSize(), QSizeF(300, 200));
    EXPECT_EQ(message->article.toObject().value("id").toInt(), 1);

    const auto headline = roundTrip(JurvanHeadline::fromDictionary(json(R"({"imageId": "i", "itemId": 12, "title": "t"})")));
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->itemId, "12");
    EXPECT_EQ(headline->imageId, "i");

    const auto issue = roundTrip(JurvanIssue::fromDictionary(json(R"({"issue": {"id": 1, "abs": "a"},
        "items": [{"id": 2, "abs": "b"}], "related": [{"title": "r", "image": {"imageId": "x"}}]})")));
    // Both lists are optional, so they are checked here before the lines below reach into them.
    ASSERT_TRUE(issue && issue->issueItems && issue->relatedIssues);
    EXPECT_EQ(issue->abs, "a");
    EXPECT_EQ(issue->issueItems->first()->abs, "b");
}

TEST(ArchiveRoundTrip, DraftKeepsItsIdImagesAndFloatProgress)
{
    auto draft = JurvanDraft::postDraft();
    // The archive keeps the progress as a float. 0.3 has no exact binary form, so it comes back as
    // roughly 0.3000000119, the float nearest to it, and is compared with 0.3f widened to double.
    draft->progress = 0.3;
    draft->locationgString = "1.0,2.0,0.0,addr";
    auto image = std::make_shared<JurvanDraftImage>();
    image->imageId = "img";
    image->setAssetURL(QUrl("assets-library://asset/asset.JPG?id=1"));
    // The setter reports whether it took the path, so a refused one stops the test here instead of
    // leaving an image without its path to be compared.
    ASSERT_TRUE(image->setLocalImagePath("0123456789abcdef0123456789abcdef"));
    draft->images = QList<std::shared_ptr<JurvanDraftImage>>{image};
    const auto back = roundTrip(draft);
    ASSERT_TRUE(back);
    // The id is made when the draft is created, so finding the same one shows that it was read
    // from the archive and not made anew.
    EXPECT_EQ(back->draftId(), draft->draftId());
    EXPECT_TRUE(*back == *draft);
    EXPECT_EQ(back->progress, double(0.3f));
    EXPECT_EQ(back->locationgString, draft->locationgString);
    // Guards the optional list and its length before the first image is dereferenced.
    ASSERT_TRUE(back->images && back->images->size() == 1);
    EXPECT_TRUE(*back->images->first() == *image);
}

// An archive written by an older build, which knew only some of a record's keys.
class OldUserArchive : public pf::Coding
{
public:
    // Gives the current record's class name, so the unarchiver builds a JurvanUser out of the two
    // keys written below.
    QString codingClassName() const override { return QStringLiteral("JurvanUser"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override
    {
        coder.encodeString("userId", "12");
        coder.encodeString("userToken", "legacy-token");
    }
    // Left empty because this class is only ever written; what is read back is a JurvanUser.
    void initWithCoder(const pf::KeyedUnarchiver &) override {}
};

// The same arrangement for a task, with a task id as its single key.
class OldTaskArchive : public pf::Coding
{
public:
    QString codingClassName() const override { return QStringLiteral("JurvanPublicTask"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override { coder.encodeString("taskId", "3"); }
    void initWithCoder(const pf::KeyedUnarchiver &) override {}
};

// Keys that are missing must not make the whole archive unreadable: the known values are taken
// over and the rest keep their defaults.
TEST(ArchiveRoundTrip, OldArchivesLeaveNewFieldsEmpty)
{
    const auto user = pf::KeyedUnarchiver::unarchivedObject<JurvanUser>(
        pf::KeyedArchiver::archivedData(std::make_shared<OldUserArchive>()));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, "12");
    // A token stored under the old key is still read, although the record no longer writes its
    // token to new archives.
    EXPECT_EQ(user->userToken, "legacy-token");
    // Null and not merely empty, so a missing name stays distinguishable from an empty one.
    EXPECT_TRUE(user->userName.isNull());
    EXPECT_FALSE(user->blockedByMe);
    EXPECT_FALSE(user->region);
    EXPECT_EQ(user->level, 0);

    const auto task = pf::KeyedUnarchiver::unarchivedObject<JurvanPublicTask>(
        pf::KeyedArchiver::archivedData(std::make_shared<OldTaskArchive>()));
    ASSERT_TRUE(task);
    // The archive holds no type; the task falls back to 1 here, not to zero.
    EXPECT_EQ(task->type, 1);
}

// The two records treat their secrets differently. The user's token is left out of the archive and
// comes back null, while the vendor's secret is stored in another form and comes back whole.
TEST(ArchiveRoundTrip, SecretsAreNotArchivedInTheClear)
{
    const auto user = JurvanUser::fromDictionary(json(R"({"id": 1, "token": "TOKEN-abc-123"})"));
    const QByteArray userBytes = pf::KeyedArchiver::archivedData(user);
    EXPECT_FALSE(userBytes.contains("TOKEN-abc-123"));
    EXPECT_TRUE(roundTrip(user)->userToken.isNull());

    const auto vendor = JurvanVendor::fromDictionary(json(
        R"({"id": "16", "expiredInSeconds": -1, "key": {"token": "a", "secret": "SECRETvalue"}})"));
    // The record holds the secret with its first three characters moved to the end: "SECRETvalue"
    // becomes "RETvalueSEC". The search of the bytes below therefore looks for the form held in
    // memory.
    ASSERT_EQ(vendor->ssoSecret, "RETvalueSEC");
    const QByteArray vendorBytes = pf::KeyedArchiver::archivedData(vendor);
    EXPECT_FALSE(vendorBytes.contains("RETvalueSEC"));
    const auto back = roundTrip(vendor);
    EXPECT_EQ(back->ssoSecret, "RETvalueSEC");
    // Shows that hiding the secret in the bytes costs the vendor none of what its equality
    // compares.
    EXPECT_TRUE(*back == *vendor);
}

TEST(ArchiveRoundTrip, CorruptArchivesReadAsNothing)
{
    const QByteArray good = pf::KeyedArchiver::archivedData(JurvanArticle::fromDictionary(json(R"({"id": 1})")));
    // Covers an empty array, bytes that are no archive at all, and a real archive cut off halfway,
    // as an interrupted write might leave it. Each has to give a null pointer.
    for (const QByteArray &bad : {QByteArray(), QByteArray("garbage"), good.left(good.size() / 2)})
        EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedObject<JurvanArticle>(bad));
    // The archive is intact but holds an article, so asking for a user gives null instead of an
    // object of the wrong class.
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedObject<JurvanUser>(good));
}

} // namespace
