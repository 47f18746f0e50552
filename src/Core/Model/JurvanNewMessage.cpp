#include "Core/Model/JurvanNewMessage.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"

namespace {

std::shared_ptr<JurvanArticle> emptyArticle(const QString &articleId, const QString &title = QString())
{
    auto article = std::make_shared<JurvanArticle>();
    article->articleId = articleId;
    article->title = title;
    return article;
}

} // namespace

std::shared_ptr<JurvanNewMessage> JurvanNewMessage::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto message = std::make_shared<JurvanNewMessage>();
    message->messageId = reader.string(QStringLiteral("id"));
    message->type = reader.number(QStringLiteral("type"));
    message->status = reader.number(QStringLiteral("status"));
    if (const auto milliseconds = reader.number(QStringLiteral("time")))
        message->time = double(JsonNumber::toInt64(*milliseconds) / 1000);
    message->appId = reader.string(QStringLiteral("appId"));
    message->userId = reader.string(QStringLiteral("userId"));
    message->user = reader.record<JurvanUser>(QStringLiteral("user"));
    message->msg = reader.string(QStringLiteral("msg"));
    message->itemId = reader.string(QStringLiteral("itemId"));
    if (const auto article = RecordReader::standardGuard(reader.raw(QStringLiteral("article")))) {
        const RecordReader articleReader(*article);
        message->article = emptyArticle(articleReader.string(QStringLiteral("id")),
                                        articleReader.string(QStringLiteral("name")));
    }
    message->cmtId = reader.string(QStringLiteral("cmtId"));
    message->comment = reader.record<JurvanAudioComment>(QStringLiteral("comment"));
    message->audioMsg = reader.record<JurvanAudioComment>(QStringLiteral("audio"));
    message->readContrib(reader.raw(QStringLiteral("contrib")));
    message->contribId = reader.string(QStringLiteral("contribId"));
    message->readOrder(reader.raw(QStringLiteral("order")));
    message->coupon = reader.record<JurvanCoupon>(QStringLiteral("coupon"));
    message->imageIds = reader.idList(QStringLiteral("images"), QLatin1Char(';'));
    message->productType = reader.stringToInt(QStringLiteral("productType"));
    message->deriveExtensionType();
    return message;
}

// A message's post carries its title and author in the message's own form.
void JurvanNewMessage::readContrib(const QJsonValue &contribValue)
{
    contrib = JurvanPost::fromDictionary(contribValue);
    if (!contrib)
        return;
    const RecordReader reader(contribValue.toObject());
    contrib->postCommunityTitle = reader.string(QStringLiteral("title"));
    contrib->postUser = reader.record<JurvanUser>(QStringLiteral("user"));
    const auto &author = contrib->postUser;
    contrib->postUserId = author ? author->userId : QString();
    contrib->postUserImage = author ? author->userAvatar : QString();
    contrib->postUserName = author ? author->userName : QString();
}

void JurvanNewMessage::readOrder(const QJsonValue &orderValue)
{
    const auto fields = RecordReader::standardGuard(orderValue);
    if (!fields)
        return;
    const RecordReader reader(*fields);
    order = std::make_shared<JurvanOrder>();
    order->orderId = reader.string(QStringLiteral("id"));
    order->title = reader.string(QStringLiteral("name"));
    order->status = reader.numberToInt(QStringLiteral("status"));
}

void JurvanNewMessage::deriveExtensionType()
{
    if (!type || JsonNumber::toInt32(*type) != 3)
        return;
    if (contrib) {
        extensionType = 1;
    } else if (comment) {
        extensionType = article ? 2 : 3;
        if (!article)
            article = emptyArticle(comment->articleId);
    }
}
