/*
 * Feeds replies of the sample server through the library calls and then through the models, to
 * check that real shapes of floors, posts and trade replies come out as expected. Two helpers turn
 * the asynchronous calls into plain return values: one gives a raw page of floors, the other a
 * finished article. The tests then read the page's items and users separately, since a floor's
 * place is found with its author. The expected ids and texts belong to the sample server's data
 * and have to change together with it.
 */
#include "CommunityApiTest.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using Library = JurvanSDLibrary;

namespace {

// The sample server's feed-style board as the app's models read it: the shapes of its floors,
// post bodies and trade replies.
class ForumSampleThreadTest : public communitytest::CommunityApiTest
{
protected:
    // The checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
    // A reply that is no object comes back as an empty one, so a failed call shows up again in the
    // caller as a missing list.
    QJsonObject floorPage(const QString &articleId, const QString &sort, const QString &maxId = QString())
    {
        apitest::Completion page;
        Library::getForumArticleCommentsWithArticleId(articleId, maxId, QStringLiteral("0"), QString(), sort,
                                                      page.block());
        EXPECT_TRUE(page.waitForCall());
        EXPECT_FALSE(page.error);
        return page.reply.toObject();
    }
    std::shared_ptr<JurvanArticle> article(const QString &articleId)
    {
        std::shared_ptr<JurvanArticle> read;
        // Kept apart from the pointer, because an answer without an article is still an answer and
        // must end the wait.
        bool answered = false;
        Library::getArticleWithArticleId(articleId, [&](const std::shared_ptr<JurvanArticle> &a, const auto &) {
            read = a;
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return read;
    }
};

TEST_F(ForumSampleThreadTest, FloorsOfEveryKindBecomeComments)
{
    const QJsonObject page = floorPage(QStringLiteral("3305"), QStringLiteral("1"));
    QList<std::shared_ptr<JurvanAudioComment>> floors;
    for (const QJsonValue &item : page.value("items").toArray())
        floors.append(JurvanAudioComment::fromDictionary(item));
    // The size and each pointer are asserted before the floors are used by index, as a missing one
    // would crash the test and not fail it. Floor numbers start at 1, so floor 5 is at index 4.
    ASSERT_EQ(floors.size(), 20);
    for (const auto &floor : floors)
        ASSERT_TRUE(floor);

    EXPECT_EQ(floors[0]->floor, 1);
    EXPECT_EQ(floors[0]->commentText, QStringLiteral("照片拍得好，第20张最喜欢。")) << "the oldest floor first";
    EXPECT_FALSE(floors[0]->isAudio);
    const auto &voice = floors[4]; // floor 5: a voice reply
    EXPECT_TRUE(voice->isAudio);
    EXPECT_DOUBLE_EQ(voice->duration, 9.7);
    EXPECT_EQ(voice->commentToUserName, QStringLiteral("溪畔阿明"));
    const auto &pictures = floors[5]; // floor 6: three pictures, no text
    // The list itself may be absent, which is different from an empty one, so it is asserted
    // before its size is read.
    ASSERT_TRUE(pictures->images);
    EXPECT_EQ(pictures->images->size(), 3);
    EXPECT_TRUE(pictures->commentText.isEmpty());

    QStringList regions;
    // An author that does not read, or has no region, is passed over: the test needs one known
    // place, not a place for everybody.
    for (const QJsonValue &user : page.value("users").toArray()) {
        if (const auto author = JurvanUser::fromDictionary(user); author && author->region)
            regions.append(author->region->name);
    }
    EXPECT_TRUE(regions.contains(QStringLiteral("南山镇"))) << "the place of a floor comes from its author";
}

TEST_F(ForumSampleThreadTest, AFloorOfWrongTypesStillReadsAndTheOthersAroundIt)
{
    const QJsonArray items = floorPage(QStringLiteral("3302"), QStringLiteral("1")).value("items").toArray();
    ASSERT_EQ(items.size(), 3);
    // The malformed floor stands between two others. It keeps its id, while its unusable text,
    // pictures and addressee turn out empty, and the floor after it must still have its own
    // addressee.
    const auto broken = JurvanAudioComment::fromDictionary(items.at(1));
    ASSERT_TRUE(broken) << "a floor is an object; its wrong fields read as empty";
    EXPECT_EQ(broken->commentId, QStringLiteral("61102"));
    EXPECT_TRUE(broken->commentText.isEmpty());
    EXPECT_FALSE(broken->images);
    EXPECT_TRUE(broken->commentToUserName.isEmpty());
    EXPECT_EQ(JurvanAudioComment::fromDictionary(items.at(2))->commentToUserName, QStringLiteral("溪畔阿明"));
}

TEST_F(ForumSampleThreadTest, ANativeBodyKeepsItsQuoteAndPictureSizes)
{
    const auto post = article(QStringLiteral("3301"));
    ASSERT_TRUE(post);
    EXPECT_FALSE(post->isHtmlContent);
    ASSERT_TRUE(post->quotes);
    ASSERT_EQ(post->quotes->size(), 1);
    EXPECT_EQ(post->quotes->at(0)->quoteId, QStringLiteral("601"));
    // The body keeps a marker with the quote's id, 601, where the quote belongs. That id is what
    // ties the place in the text to the entry in the list of quotes.
    EXPECT_TRUE(post->content.contains(QStringLiteral("##jurvanQuoteTag##601##jurvanQuoteTag##")));
    ASSERT_TRUE(post->imageSizes);
    // The sizes are looked up by picture name, and the width read is the 300 that the name
    // carries.
    EXPECT_EQ(post->imageSizes->value(QStringLiteral("forum.300.200.0.42"))->width, 300);
    EXPECT_FALSE(post->imageSizes->contains(QStringLiteral("forum.640.480.0.99"))) << "a marker without its picture";

    const auto html = article(QStringLiteral("3304"));
    ASSERT_TRUE(html);
    EXPECT_TRUE(html->isHtmlContent);
    // Counted in UTF-8 bytes, since the length of a QString is in UTF-16 units. The limit is
    // 2,097,152 bytes, so a body cut short at 2 MiB would fail here.
    EXPECT_GT(html->content.toUtf8().size(), 2 * 1024 * 1024);
}

TEST_F(ForumSampleThreadTest, ATradeReplyIsTheWholePostWithItsGroupCard)
{
    // Signing in comes first, as the trade is closed on behalf of a user. The creator checked
    // below is user 2001.
    signIn(QStringLiteral("aming"));
    apitest::Completion closed;
    Library::closeTradeWithItemId(QStringLiteral("13311"), closed.block());
    ASSERT_TRUE(closed.waitForCall());
    const auto post = JurvanArticle::fromDictionary(closed.reply);
    ASSERT_TRUE(post);
    // The reply is read twice: first into an article, then again for its details. The state, the
    // creator and the group card are checked only after both.
    post->loadDetailInfoWithDictionary(closed.reply.toObject());

    // The request names the trade item, 13311, but the reply is about the post that holds it,
    // 3311.
    EXPECT_EQ(post->articleId, QStringLiteral("3311"));
    EXPECT_TRUE(post->closed);
    ASSERT_TRUE(post->creator);
    EXPECT_EQ(post->creator->userId, QStringLiteral("2001"));
    ASSERT_TRUE(post->creator->groups);
    ASSERT_EQ(post->creator->groups->size(), 1);
    EXPECT_EQ(post->creator->groups->at(0)->productId, QStringLiteral("8006"));
    EXPECT_FLOAT_EQ(post->creator->groups->at(0)->price, 68.0f);
}

} // namespace
