/*
 * Walks the lists of a send one after another and the pages of each, then reports a copy, none or
 * unknown. Each reply's callback calls read() again with the next position: the same list with a
 * new maxId, or the next list with an empty one. The unreadable flag is passed along unchanged
 * until a list fails, and from then on stays true.
 */
#include "Core/API/Uploads/SentCommentLookUp.h"

#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanAudioComment.h"

namespace {

using SentCommentPage = RecordPage<JurvanAudioComment>;

// "article/comments" answers with the list itself, "article/cmt" with a page under "items".
std::optional<SentCommentPage> sentCommentPageOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (!reply.isArray())
        return ReplyReading::unrefusedPage<JurvanAudioComment>(reply, error);
    auto records = ReplyReading::recordList<JurvanAudioComment>(reply, error);
    if (!records)
        return std::nullopt;
    // A bare list has no cursor, and the empty one given here does not count as an end in read().
    return SentCommentPage{*records, QString()};
}

} // namespace

// The caller gets the operation of the first page only; later pages run under operations of their
// own. With no lists at all, done runs before this returns and the result is null.
WelmRequestOperation::Ptr SentCommentLookUp::start(const Sent &sent, Done done)
{
    return read(sent, 0, QString(), false, std::move(done));
}

WelmRequestOperation::Ptr SentCommentLookUp::read(const Sent &sent, qsizetype index, const QString &maxId,
                                                  bool unreadable, Done done)
{
    if (index >= sent.lists.size()) {
        done(unreadable ? UncertainSend::Found::Unknown : UncertainSend::Found::None, nullptr);
        return nullptr;
    }
    const auto fetch = sent.lists.at(index) == List::Threaded
                           ? &JurvanSDLibraryEntityComments::getForumArticleCommentsWithArticleId
                           : &JurvanSDLibraryEntityComments::getArticleCommentsWithArticleId;
    // Newest first ("sort" "0"), so the pages after one older than the send cannot hold it.
    return fetch(sent.articleId, maxId, QString(), sent.userId, QStringLiteral("0"),
                 [sent, index, maxId, unreadable, done = std::move(done)](const QJsonValue &reply,
                                                                         const std::optional<pf::Error> &error) {
                     const auto page = sentCommentPageOf(reply, error);
                     if (!page)
                         return void(read(sent, index + 1, QString(), true, done));
                     for (const auto &comment : page->records)
                         if (isCopy(sent, *comment))
                             return done(UncertainSend::Found::Copy, comment);
                     // The empty test has to come first, since last() needs a record. A page that
                     // ends with the very maxId it was asked for, say "57" after "57", makes no
                     // progress and would be fetched forever.
                     const bool ended = page->records.isEmpty() || page->next.startsWith(QLatin1Char('-'))
                                        || page->records.last()->commentId == maxId
                                        || page->records.last()->createTimeInterval < earliest(sent);
                     if (ended)
                         read(sent, index + 1, QString(), unreadable, done);
                     else
                         read(sent, index, page->records.last()->commentId, unreadable, done);
                 });
}

// Whole seconds, so a send begun at 10.9 also accepts a comment stamped 10.
qint64 SentCommentLookUp::earliest(const Sent &sent)
{
    return sent.startedAt.toSecsSinceEpoch();
}

bool SentCommentLookUp::isCopy(const Sent &sent, const JurvanAudioComment &comment)
{
    // Lengths are compared in rounded tenths: 3.24 seconds gives 32 and matches a clip sent as 32.
    const bool same = sent.voice ? qRound(comment.duration * 10) == sent.tenths : comment.commentText == sent.text;
    return !sent.userId.isEmpty() && comment.commentUserId == sent.userId && comment.isAudio == sent.voice && same
        && comment.createTimeInterval >= earliest(sent);
}
