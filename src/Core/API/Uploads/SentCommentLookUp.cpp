#include "Core/API/Uploads/SentCommentLookUp.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/Model/JurvanAudioComment.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A list reply, or the list a dictionary holds; nothing for a refusal.
std::optional<QJsonArray> sentCommentListOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error)
        return std::nullopt;
    if (reply.isArray())
        return reply.toArray();
    const QJsonObject dictionary = reply.toObject();
    if (!dictionary.value(QStringLiteral("items")).isArray())
        return std::nullopt;
    return dictionary.value(QStringLiteral("items")).toArray();
}

} // namespace

WelmRequestOperation::Ptr SentCommentLookUp::start(const Sent &sent, Done done)
{
    return JurvanSDLibraryEntityComments::getForumArticleCommentsWithArticleId(
        sent.articleId, QString(), QString(), sent.userId, QString(),
        [sent, done = std::move(done)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // A list that is no post's floors refuses; the article's comments are looked at next.
            if (error)
                return done(UncertainSend::Found::Unknown, nullptr);
            if (auto copy = copyIn(sent, reply))
                return done(UncertainSend::Found::Copy, copy);
            lookAmongArticleComments(sent, done);
        });
}

WelmRequestOperation::Ptr SentCommentLookUp::lookAmongArticleComments(const Sent &sent, Done done)
{
    return JurvanSDLibraryEntityComments::getArticleCommentsWithArticleId(
        sent.articleId, QString(), QString(), sent.userId, QString(),
        [sent, done = std::move(done)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!sentCommentListOf(reply, error))
                return done(UncertainSend::Found::Unknown, nullptr);
            const auto copy = copyIn(sent, reply);
            done(copy ? UncertainSend::Found::Copy : UncertainSend::Found::None, copy);
        });
}

std::shared_ptr<JurvanAudioComment> SentCommentLookUp::copyIn(const Sent &sent, const QJsonValue &reply)
{
    const auto list = sentCommentListOf(reply, std::nullopt);
    if (!list)
        return nullptr;
    for (const QJsonValue &value : *list) {
        auto comment = JurvanAudioComment::fromDictionary(value);
        if (comment && isCopy(sent, *comment))
            return comment;
    }
    return nullptr;
}

bool SentCommentLookUp::isCopy(const Sent &sent, const JurvanAudioComment &comment)
{
    const qint64 earliest = sent.startedAt.toSecsSinceEpoch() - std::chrono::seconds(kClockSlack).count();
    return !sent.userId.isEmpty() && comment.commentUserId == sent.userId && comment.isAudio == sent.voice
        && (sent.voice || comment.commentText == sent.text) && comment.createTimeInterval >= earliest;
}
