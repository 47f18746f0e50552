/*
 * Feeds small JSON dictionaries to the message, order, coupon, group and conversation records and
 * checks which fields they fill. Much of the input is odd: empty objects, numbers sent as text,
 * missing keys and broken links, where a record either falls back to a default or is not built.
 * The millisecond times in the input come out cut to whole seconds.
 */
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Model/JurvanMessage.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanUser.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

// A refused dictionary is reported here, and the caller still gets an empty record, so its next
// dereference does not bring down the whole run.
std::shared_ptr<JurvanNewMessage> item(const QByteArray &dictionary)
{
    auto built = JurvanNewMessage::fromDictionary(json(dictionary));
    EXPECT_TRUE(built) << dictionary.constData();
    return built ? built : std::make_shared<JurvanNewMessage>();
}

TEST(JurvanNewMessage, WhatATypeThreeItemIsAbout)
{
    struct Case { QByteArray dictionary; qint64 extension; QString articleId; };
    // With type 3, a post gives 1 even beside a comment, a comment with an article gives 2, and a
    // comment naming an articleId gives 3. An article alone gives 0 yet is still read, and type 1
    // gives 0 although a post is there.
    const Case cases[] = {
        {R"({"type": 3, "comment": {"id": "c", "articleId": 42}})", 3, "42"},
        {R"({"type": 3, "comment": {"id": "c"}, "article": {"id": 7, "name": "t"}})", 2, "7"},
        {R"({"type": 3, "contrib": {"id": 1}, "comment": {"id": "c"}})", 1, QString()},
        {R"({"type": 3, "article": {"id": 7}})", 0, "7"},
        {R"({"type": 1, "contrib": {"id": 1}})", 0, QString()},
        {R"({"type": 3, "article": {}})", 0, QString()},
    };
    for (const Case &c : cases) {
        const auto message = item(c.dictionary);
        EXPECT_EQ(message->extensionType, c.extension) << c.dictionary.constData();
        EXPECT_EQ(message->article ? message->article->articleId : QString(), c.articleId) << c.dictionary.constData();
    }
}

TEST(JurvanNewMessage, TimesImagesAndThePost)
{
    const auto message = item(R"({"time": 1700000000999, "images": "a;b;;c", "productType": "2",
        "contrib": {"id": 1, "type": 0, "title": "t", "user": {"id": 9, "name": "n", "avatar": "a"}}})");
    EXPECT_EQ(message->time, 1700000000.0);
    // The empty piece between the two semicolons stays in the list, so later ids keep their
    // positions. An empty string gives no list at all, as the bare item below shows.
    EXPECT_EQ(message->imageIds, QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(message->productType, 2);
    ASSERT_TRUE(message->contrib);
    EXPECT_EQ(message->contrib->postCommunityTitle, "t");
    EXPECT_EQ(message->contrib->postUserId, "9");
    EXPECT_EQ(message->contrib->postUserName, "n");
    EXPECT_EQ(message->contrib->postUserImage, "a");
    const auto bare = item(R"({"images": ""})");
    EXPECT_FALSE(bare->time);
    EXPECT_FALSE(bare->imageIds);
}

TEST(JurvanNewMessage, TheOrderAndCouponItIsAbout)
{
    struct Case { QByteArray dictionary; bool hasOrder; QString orderId; QString title; qint32 status; QString couponId; };
    // An order is built from an object with content: an empty object and an array give none. Its
    // id may be a number, 88 becoming "88", but a status sent as the text "10" is not converted
    // and stays 0, unlike productType above. The coupon is read even with no type in the
    // dictionary.
    const Case cases[] = {
        {R"({"type": 4, "order": {"id": 88, "name": "n", "status": 10, "price": 5}})", true, "88", "n", 10, QString()},
        {R"({"type": 4, "order": {"id": "o", "status": "10"}})", true, "o", QString(), 0, QString()},
        {R"({"type": 4, "order": {}})", false, QString(), QString(), 0, QString()},
        {R"({"type": 5, "order": [1]})", false, QString(), QString(), 0, QString()},
        {R"({"coupon": {"id": "c", "title": "t"}})", false, QString(), QString(), 0, "c"},
        {R"({"coupon": {}})", false, QString(), QString(), 0, QString()},
    };
    for (const Case &c : cases) {
        const auto message = item(c.dictionary);
        // Stops the test on a mismatch, because the checks below dereference the order.
        ASSERT_EQ(bool(message->order), c.hasOrder) << c.dictionary.constData();
        if (c.hasOrder) {
            EXPECT_EQ(message->order->orderId, c.orderId) << c.dictionary.constData();
            EXPECT_EQ(message->order->title, c.title) << c.dictionary.constData();
            EXPECT_EQ(message->order->status, c.status) << c.dictionary.constData();
        }
        EXPECT_EQ(message->coupon ? message->coupon->couponId : QString(), c.couponId) << c.dictionary.constData();
    }
}

TEST(JurvanMessage, ArticleLinkIsTakenOut)
{
    struct Case { QByteArray message; QString text; QString articleId; QString articleTitle; };
    // The link is cut out and the rest trimmed, but only when an opening tag is followed by its
    // closing one; the last two rows stay as they are. In the second row the message keeps what
    // stands outside the link, while the title takes the link's text and what follows it.
    const Case cases[] = {
        {R"(" 看这里 <a href=\"/article/123\">点击查看</a>")", "看这里", "123", ""},
        {R"("<a href=\"/article/5\">标题</a> 更多")", "更多", "5", "标题 更多"},
        {R"("没有链接")", "没有链接", QString(), QString()},
        {R"("<a href=\"/article/5\">未闭合")", "<a href=\"/article/5\">未闭合", QString(), QString()},
        {R"("</a><a href=")", "</a><a href=", QString(), QString()},
    };
    for (const Case &c : cases) {
        const auto message = JurvanMessage::fromDictionary(json("{\"message\": " + c.message + "}"));
        EXPECT_EQ(message->message, c.text) << c.message.constData();
        EXPECT_EQ(message->articleId(), c.articleId) << c.message.constData();
        EXPECT_EQ(message->articleTitle(), c.articleTitle) << c.message.constData();
    }
}

TEST(JurvanMessage, StatusAndComment)
{
    const auto message = JurvanMessage::fromDictionary(json(R"({"messageId": 8, "createTime": 1700000000999,
        "status": 1, "message": "m<a href=\"/article/3\">t</a>"})"));
    EXPECT_EQ(message->statusString(), "hasRead");
    EXPECT_EQ(JurvanMessage::fromDictionary(json(R"({"message": "m"})"))->statusString(), "unread");
    // Sender name and picture are not in the dictionary; the conversion supplies fixed ones. The
    // article id and title come from the link inside the message text.
    const auto comment = message->convertToComment();
    EXPECT_EQ(comment->commentId, "8");
    EXPECT_EQ(comment->commentUserName, "管理员:");
    EXPECT_EQ(comment->commentUserImage, "Icon");
    EXPECT_EQ(comment->createTimeInterval, 1700000000);
    EXPECT_EQ(comment->articleId, "3");
    EXPECT_EQ(comment->articleTitle, "t");
}

TEST(ConversationRecords, MessagesTasksAndGroups)
{
    const auto message = JurvanPublic::fromDictionary(json(R"({"id": "57", "taskId": 12, "postTime": 1700000000999,
        "sticker": {"icon": "smile"}, "type": 0})"));
    // The id key does not fill publicId, though taskId beside it is read and turned from a number
    // into text.
    EXPECT_TRUE(message->publicId.isNull());
    EXPECT_EQ(message->taskId(), "12");
    EXPECT_EQ(message->postTime.toMSecsSinceEpoch(), 1700000000000);
    EXPECT_EQ(message->stickerIconDesc(), "[smile]");
    EXPECT_EQ(message->imageSize(), QSizeF(0, 0));
    auto copy = message->copy();
    copy->performingStatus = 2;
    EXPECT_EQ(message->performingStatus, 0);
    EXPECT_EQ(copy->stickerIconDesc(), "[smile]");
    EXPECT_EQ(JurvanPublic::fromDictionary(json(R"({"type": 1, "message": "k.300"})"))->imageSize(), QSizeF(0, 0));
    EXPECT_EQ(JurvanPublic::fromDictionary(json(R"({"type": 5})"))->postTime.toMSecsSinceEpoch(), 0);
    // An empty dictionary gives no JurvanPublic, whereas JurvanPublicTask below accepts one with
    // defaults and refuses an array.
    EXPECT_FALSE(JurvanPublic::fromDictionary(json("{}")));

    const auto task = JurvanPublicTask::fromDictionary(json("{}"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->type, 0);
    EXPECT_EQ(task->updateTime.toMSecsSinceEpoch(), 0);
    EXPECT_FALSE(JurvanPublicTask::fromDictionary(json("[]")));

    struct GroupCase { QByteArray dictionary; qint32 state; };
    // A visible of 1 settles the state before apply counts: with apply -1 it gives 1, and without
    // it the same apply gives 3.
    const GroupCase groups[] = {
        {R"({"id": "g"})", 0}, {R"({"id": "g", "visible": 1, "apply": -1})", 1},
        {R"({"id": "g", "apply": 1})", 2}, {R"({"id": "g", "apply": -1})", 3},
    };
    for (const GroupCase &c : groups)
        EXPECT_EQ(JurvanGroup::fromDictionary(json(c.dictionary))->visibleState(), c.state) << c.dictionary.constData();
    const auto group = JurvanGroup::fromDictionary(json(R"({"id": "g", "max": 50})"));
    EXPECT_EQ(group->maxMember, 50u);
    // A missing count takes the marker unknownCount, cast to the field's unsigned type for the
    // comparison; a missing type takes -1.
    EXPECT_EQ(group->currentMember, quint64(JurvanGroup::unknownCount));
    EXPECT_EQ(group->type, -1);
}

} // namespace
