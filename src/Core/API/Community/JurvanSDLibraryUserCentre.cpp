/*
 * Fetches the user centre's lists and turns JSON replies into typed records. Each request goes
 * through legacyGET with a converter that fills the result dictionary and, for the paged lists,
 * stores the next cursor in JurvanAppStatus. The "more" calls read that cursor back, so a first
 * page has to be answered before they can go further. The user's own liked articles are also
 * archived, one file per article plus one list file, and the list file stands in when a reply has
 * no articles.
 */
#include "Core/API/Community/JurvanSDLibraryUserCentre.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Archives/JurvanArchiveStore.h"
#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanMessage.h"
#include "Core/Model/JurvanReplyAudioComment.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/MainQueue.h"

#include <QJsonArray>

namespace {

using UserCentreArea = JurvanSDLibraryUserCentre;

JurvanAppStatus &appStatus()
{
    return JurvanAppStatus::sharedInstance();
}

// The end of a list: nothing is sent, and the block learns it on a later turn.
template <class List> UserCentreArea::OperationPtr answerEndOfList(UserCentreArea::LegacyCompletion completion)
{
    // Without a block there is nobody to tell, so nothing is posted.
    if (completion)
        pf::MainQueue::post([completion = std::move(completion)] {
            // The answer is posted rather than given at once, so the caller has its nullptr return
            // value before the block runs. The empty list has the same type as a real page, so one
            // piece of caller code can read both.
            completion({{UserCentreArea::DataKey, QVariant::fromValue(List())}});
        });
    return nullptr;
}

// The caller's object travels with every answer, a failure included.
UserCentreArea::LegacyCompletion withUserInfo(const QVariant &userInfo, UserCentreArea::LegacyCompletion completion)
{
    // Wraps the caller's block and works on its own copy of the result, adding the object just
    // before passing it on. The object is captured by value because the answer comes later.
    return [userInfo, completion = std::move(completion)](QVariantMap result) {
        // An invalid QVariant means no object was given, and then the key is left out.
        if (userInfo.isValid())
            result.insert(UserCentreArea::UserInfoKey, userInfo);
        // The wrapper itself is never empty, so the caller's block has to be tested here.
        if (completion)
            completion(result);
    };
}

void convertCommented(const QJsonValue &reply, QVariantMap &result)
{
    // "data" is set only when the reply reads as a list, which lets the caller tell "no list" from
    // an empty one.
    if (const auto comments = RecordLists::listWithArray<JurvanAudioComment>(reply))
        result.insert(UserCentreArea::DataKey, QVariant::fromValue(*comments));
}

void convertCommentsToMe(const QJsonValue &reply, QVariantMap &result)
{
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[UserCentreArea::ItemsKey]);
    // Returning here leaves out "data" and also keeps the stored cursor, so the same page can be
    // asked for again.
    if (!items)
        return;
    UserCentreArea::AudioCommentList comments;
    for (const QJsonValue &element : *items) {
        // Each element is read as a reply record and then converted to a plain comment. One that
        // fails either step is dropped: three elements with one unreadable give a list of two, in
        // the server's order.
        const auto answer = JurvanReplyAudioComment::fromDictionary(element);
        if (auto comment = answer ? answer->convertToComment() : nullptr)
            comments.append(std::move(comment));
    }
    result.insert(UserCentreArea::DataKey, QVariant::fromValue(comments));
    // The first page overwrites the cursor as well, so reloading the list also restarts its
    // paging.
    appStatus().commentsToMeNext = JurvanPagingCursor::fromReply(reply[UserCentreArea::NextKey]);
}

void convertMessages(const QJsonValue &reply, QVariantMap &result)
{
    const auto messages = RecordLists::listWithArray<JurvanMessage>(reply[UserCentreArea::ItemsKey]);
    // Unlike the comment lists, a missing list is an error here. The cursor is left alone, so the
    // next "more" call repeats the request that failed.
    if (!messages) {
        result.insert(UserCentreArea::ErrorKey,
                      UserCentreArea::unsucceedErrorValue(QStringLiteral("Get my messages error!")));
        return;
    }
    result.insert(UserCentreArea::DataKey, QVariant::fromValue(*messages));
    appStatus().myMessagesNext = JurvanPagingCursor::fromReply(reply[UserCentreArea::NextKey]);
}

} // namespace

UserCentreArea::OperationPtr UserCentreArea::getCommented(const QVariantMap &parameters, LegacyCompletion completion)
{
    // Own and other users' comments share this path and converter; only the presence of "userId"
    // tells the requests apart.
    return legacyGET(QStringLiteral("user/comments"), parameters, convertCommented, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyCommentedWithPage(const QString &page, const QVariant &,
                                                                    LegacyCompletion completion)
{
    return getCommented(FacadeParameters::withoutNil({{QStringLiteral("page"), page}}), std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getOtherUserCommentedWithUserId(const QString &userId, const QString &page,
                                                                             const QVariant &,
                                                                             LegacyCompletion completion)
{
    return getCommented(FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}, {QStringLiteral("page"), page}}),
                        std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyMessageCountsWithUserInfo(const QVariant &,
                                                                            LegacyCompletion completion)
{
    return legacyGET(
        QStringLiteral("user/counts"), {},
        [](const QJsonValue &reply, QVariantMap &result) {
            // A null or undefined reply has no counts, so "data" is left out instead of holding an
            // empty value.
            if (!reply.isNull() && !reply.isUndefined())
                result.insert(DataKey, QVariant(reply));
        },
        std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyCommentsToMeWithOffset(const QString &offset, const QVariant &,
                                                                         LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("user/commentsToMe"), FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}}),
                     convertCommentsToMe, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyCommentsToMeWithUserInfo(const QVariant &userInfo,
                                                                           LegacyCompletion completion)
{
    // The first page is asked for with an empty offset, not a null one.
    return getMyCommentsToMeWithOffset(QStringLiteral(""), userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMoreMyCommentsToMeWithUserInfo(const QVariant &userInfo,
                                                                               LegacyCompletion completion)
{
    // The cursor moves on when a reply is converted, not when the request is sent. A second call
    // made before that reply asks for the same page.
    const QString cursor = appStatus().commentsToMeNext;
    if (!JurvanPagingCursor::hasMore(cursor))
        return answerEndOfList<AudioCommentList>(std::move(completion));
    return getMyCommentsToMeWithOffset(cursor, userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyLikedArticlesWithOffset(const QString &offset, const QString &tagId,
                                                                          const QVariant &userInfo,
                                                                          LegacyCompletion completion)
{
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}, {QStringLiteral("tagId"), tagId}});
    parameters.insert(QStringLiteral("full"), QStringLiteral("1"));
    // Two blocks take part: the converter reads the reply and updates the stored state, and the
    // withUserInfo wrapper adds the caller's object to whatever result comes out.
    return legacyGET(
        QStringLiteral("my/liked"), parameters,
        [](const QJsonValue &reply, QVariantMap &result) {
            const QJsonObject fields = RecordReader::unchecked(reply);
            // An array, even an empty one, is a real answer: a user who likes nothing gets an
            // empty list, and the stored copy is emptied too. Only a reply without an array falls
            // back to the stored copy.
            if (fields.value(QStringLiteral("articles")).isArray()) {
                const ArticleList articles = likedArticlesFromReply(fields, true);
                result.insert(DataKey, QVariant::fromValue(articles));
                // Replaces the stored list with the page just received; pages are not joined.
                keepLikedArticles(articles);
                appStatus().myLikedArticlesNext = JurvanPagingCursor::fromReply(fields.value(NextKey));
            } else if (const auto stored = storedLikedArticles()) {
                // The cursor is not touched on this path, because the stored list says nothing
                // about the next page.
                result.insert(DataKey, QVariant::fromValue(*stored));
            }
            // Runs for both outcomes, with or without a list in the reply.
            appStatus().headlines.reset();
            // Only a JSON number is passed on, as a 64-bit integer: a reply with "next": 20 gives
            // the caller 20, while a text or a missing value adds no key. The cursor kept for the
            // "more" calls is set separately above.
            if (const QJsonValue next = fields.value(NextKey); next.isDouble())
                result.insert(NextKey, JsonNumber::toInt64(next.toDouble()));
        },
        withUserInfo(userInfo, std::move(completion)));
}

UserCentreArea::OperationPtr UserCentreArea::getMyLikedArticlesWithUserInfo(const QVariant &userInfo,
                                                                            const QString &tagId,
                                                                            LegacyCompletion completion)
{
    return getMyLikedArticlesWithOffset(QStringLiteral(""), tagId, userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyLikedArticlesWithUserInfo(const QVariant &userInfo,
                                                                            LegacyCompletion completion)
{
    // The null tag id means the list is not narrowed to a tag.
    return getMyLikedArticlesWithUserInfo(userInfo, QString(), std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMoreMyLikedArticlesWithUserInfo(const QVariant &userInfo,
                                                                                const QString &tagId,
                                                                                LegacyCompletion completion)
{
    // One cursor serves the liked list whatever the tag, so pass the tag id that the preceding
    // page was fetched with. Another tag would be combined with a cursor from a different list.
    const QString cursor = appStatus().myLikedArticlesNext;
    if (!JurvanPagingCursor::hasMore(cursor))
        return answerEndOfList<ArticleList>(std::move(completion));
    return getMyLikedArticlesWithOffset(cursor, tagId, userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMoreMyLikedArticlesWithUserInfo(const QVariant &userInfo,
                                                                                LegacyCompletion completion)
{
    return getMoreMyLikedArticlesWithUserInfo(userInfo, QString(), std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getOtherUserLikedArticlesWithUserID(const QString &userId,
                                                                                 const QString &offset,
                                                                                 const QVariant &,
                                                                                 LegacyCompletion completion)
{
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}, {QStringLiteral("userId"), userId}});
    parameters.insert(QStringLiteral("full"), QStringLiteral("1"));
    return legacyGET(
        QStringLiteral("user/likes"), parameters,
        [userId](const QJsonValue &reply, QVariantMap &result) {
            const QJsonObject fields = RecordReader::unchecked(reply);
            // No stored copy is consulted for another user: the answer simply lacks "data", and
            // that user's cursor stays as it was.
            if (!fields.value(QStringLiteral("articles")).isArray())
                return;
            result.insert(DataKey, QVariant::fromValue(likedArticlesFromReply(fields, false)));
            appStatus().setOtherUserLikedArticlesNext(JurvanPagingCursor::fromReply(fields.value(NextKey)), userId);
        },
        std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getOtherUserLikedArticlesWithUserIDUserInfo(const QString &userId,
                                                                                         const QVariant &userInfo,
                                                                                         LegacyCompletion completion)
{
    return getOtherUserLikedArticlesWithUserID(userId, QStringLiteral(""), userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMoreOtherUserLikedArticlesWithUserId(const QString &userId,
                                                                                     const QVariant &userInfo,
                                                                                     LegacyCompletion completion)
{
    // A user whose first page has not been read has no entry, so value() gives an empty cursor and
    // the call ends as at the end of a list. Fetch the first page for the same user id beforehand.
    const QString cursor = appStatus().otherUserLikedArticlesNext.value(userId);
    if (!JurvanPagingCursor::hasMore(cursor))
        return answerEndOfList<ArticleList>(std::move(completion));
    return getOtherUserLikedArticlesWithUserID(userId, cursor, userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyMessagesWithOffset(const QString &offset, const QVariant &,
                                                                     LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("user/messagesToMe"), FacadeParameters::withoutNil({{QStringLiteral("offset"), offset}}),
                     convertMessages, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMyMessagesWithUserInfo(const QVariant &userInfo,
                                                                       LegacyCompletion completion)
{
    return getMyMessagesWithOffset(QStringLiteral(""), userInfo, std::move(completion));
}

UserCentreArea::OperationPtr UserCentreArea::getMoreMyMessagesWithUserInfo(const QVariant &userInfo,
                                                                           LegacyCompletion completion)
{
    // Set by convertMessages from the last page that had an "items" list.
    const QString cursor = appStatus().myMessagesNext;
    if (!JurvanPagingCursor::hasMore(cursor))
        return answerEndOfList<MessageList>(std::move(completion));
    return getMyMessagesWithOffset(cursor, userInfo, std::move(completion));
}

// Builds the articles in reply order and, when asked, archives each one as it goes. Everything
// read from the element must be applied before archiving, or the file would lack it.
UserCentreArea::ArticleList UserCentreArea::likedArticlesFromReply(const QJsonObject &reply, bool keepOnDevice)
{
    // The folder is looked up once for the whole list, and not at all when nothing is to be kept.
    const QString articlesFolder
        = keepOnDevice ? JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::Articles) : QString();
    ArticleList articles;
    for (const QJsonValue &element : reply.value(QStringLiteral("articles")).toArray()) {
        auto article = JurvanArticle::fromDictionary(element);
        // An element that does not read as an article is skipped, so the list can be shorter than
        // the reply's array.
        if (!article)
            continue;
        const RecordReader reader(element.toObject());
        article->isInClip = reader.numberToBool(QStringLiteral("type"));
        if (article->isInClip) {
            // The clip is replaced only when one could be read; otherwise the article keeps what
            // fromDictionary gave it, with isInClip still true.
            if (auto clip = reader.record<JurvanClip>(QStringLiteral("clip")))
                article->clip = std::move(clip);
        }
        // The list element also carries the detail fields, so the same dictionary is read a second
        // time for them.
        article->loadDetailInfoWithDictionary(reader.dictionary());
        // A missing key leaves the article's comment as it is. A key that is present overwrites it
        // with whatever the reader returns, without the check made for the clip.
        if (reader.contains(QStringLiteral("audioComment")))
            article->audiocomment = reader.record<JurvanAudioComment>(QStringLiteral("audioComment"));
        if (keepOnDevice) {
            const QString path = JurvanArchiveFiles::pathIn(articlesFolder, article->articleId);
            // An article without a usable file path is not archived but still appears in the
            // returned list.
            if (!path.isNull())
                JurvanArchiveStore::archiveObject(article, path);
        }
        // The move empties the local pointer, so it has to stay the last use of the article.
        articles.append(std::move(article));
    }
    return articles;
}

QString UserCentreArea::likedArticlesPath()
{
    return JurvanArchiveFiles::pathIn(JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::Feeds),
                                      LikedArticlesFileName);
}

void UserCentreArea::keepLikedArticles(const ArticleList &articles)
{
    const QString path = likedArticlesPath();
    // With no path there is nowhere to store the list, and the caller's answer is unaffected.
    if (path.isNull())
        return;
    QVariantList list;
    // Each article is wrapped as a CodingPtr, the type storedLikedArticles asks for when it reads
    // the elements back. The two methods must change together.
    for (const auto &article : articles)
        list.append(QVariant::fromValue(pf::CodingPtr(article)));
    // The list is turned into bytes before the write is handed over, so later changes to the
    // article objects do not reach this copy.
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(list)));
}

std::optional<UserCentreArea::ArticleList> UserCentreArea::storedLikedArticles()
{
    const QString path = likedArticlesPath();
    const QVariant stored = path.isNull() ? QVariant() : PendingArchiveWrites::unarchive(path);
    // A missing path or a value of another type ends here as "nothing stored". A stored empty list
    // passes and is returned as an empty list, so callers can tell the two apart.
    if (stored.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    ArticleList articles;
    for (const QVariant &element : stored.toList()) {
        // An element that holds no object, or an object of another class, casts to null and is
        // left out; the rest of the list is still returned.
        if (auto article = std::dynamic_pointer_cast<JurvanArticle>(element.value<pf::CodingPtr>()))
            articles.append(std::move(article));
    }
    return articles;
}
