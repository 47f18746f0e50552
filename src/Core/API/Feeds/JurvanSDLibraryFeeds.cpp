/*
 * Requests feed pages and takes each reply through two steps: a reader turns it into a page, then
 * a store keeps that page and builds the result dictionary for the caller. The home feed has its
 * own reader and store. The column lists share requestClipPage, where a ClipPageRequest carries
 * the kind, ids, offset and user info from the call to the store step. The kind also decides how
 * strictly the reply is read and on which thread.
 */
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"

#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/API/Feeds/ClipPageStore.h"
#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Feeds/HomeFeedReply.h"
#include "Core/API/Feeds/HomeFeedStore.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/BackgroundQueue.h"

namespace {

const QString fullKey = QStringLiteral("full");
const QString imageKey = QStringLiteral("image");
const QString clipIdKey = QStringLiteral("clipId");
const QString noteKey = QStringLiteral("note");
const QString tagIdKey = QStringLiteral("tagId");
const QString one = QStringLiteral("1");

// Only the picture list demands entries in its arrays; for the other kinds an empty array is
// acceptable in a page.
ClipPageReply::Strictness strictnessOf(ClipPageRequest::Kind kind)
{
    return kind == ClipPageRequest::Kind::ImageColumn ? ClipPageReply::Strictness::ArraysMustHaveEntries
                                                      : ClipPageReply::Strictness::ArraysMayBeEmpty;
}

// The result is an argument, so the store has already kept the page when the completion is tested.
// A call without a completion therefore still updates the kept lists.
void answer(const JurvanSDLibraryBase::LegacyCompletion &completion, const QVariantMap &result)
{
    if (completion)
        completion(result);
}

} // namespace

JurvanSDLibraryFeeds::OperationPtr JurvanSDLibraryFeeds::getUserFeedsOffset(const QString &offset, const QString &tagId,
                                                                            LegacyCompletion completion)
{
    // The order matters: the offset stands first, so a nil one ends the list before "full" is
    // reached. The tag id is added separately and does not depend on the offset.
    QVariantMap parameters = FacadeParameters::untilFirstNil({{OffsetKey, offset}, {fullKey, one}});
    NSMutableDictionaryUtility::safeSetObject(parameters, tagId, tagIdKey);
    return client().GETOperationOfPath(
        QStringLiteral("user/feeds"), parameters,
        [offset, completion = std::move(completion)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // Only the reading runs on the worker; storing and answering happen in the second
            // function. A failed request takes the same path, with its error handed to the store
            // beside whatever page was read. The offset is captured by value because both
            // functions run after this method has returned.
            pf::BackgroundQueue::run([reply] { return HomeFeedReply::read(reply); }, {},
                                     [offset, error, completion](const HomeFeedReply &page) {
                                         answer(completion, HomeFeedStore::keep(offset, error, page));
                                     });
        });
}

JurvanSDLibraryFeeds::OperationPtr JurvanSDLibraryFeeds::getUserFeedsOffset(const QString &offset,
                                                                            LegacyCompletion completion)
{
    // A null tag id stands for the feed without a tag.
    return getUserFeedsOffset(offset, QString(), std::move(completion));
}

JurvanSDLibraryFeeds::OperationPtr JurvanSDLibraryFeeds::getClipArticlesWithClipId(const QString &clipId,
                                                                                   const QString &offset,
                                                                                   const QString &image,
                                                                                   LegacyCompletion completion)
{
    // The list is cut at the first nil, so its order decides what is sent. A nil offset loses only
    // itself, a nil column id also takes "note" and the offset with it, and a nil image leaves
    // "full" alone.
    const QVariantMap parameters = FacadeParameters::untilFirstNil(
        {{fullKey, one}, {imageKey, image}, {clipIdKey, clipId}, {noteKey, one}, {OffsetKey, offset}});
    // The fields are filled by position: kind, column id, tag id, offset, user info. Ids and
    // offset are all texts, so swapping two of them would still compile.
    return requestClipPage(QStringLiteral("clip/items"), parameters,
                           {ClipPageRequest::Kind::ByClipId, clipId, {}, offset, {}}, std::move(completion));
}

JurvanSDLibraryFeeds::OperationPtr
JurvanSDLibraryFeeds::getClipArticlesWithClip(const QString &clipId, const QString &offset, LegacyCompletion completion)
{
    // Goes through the by-id call, so the page is read and kept as ByClipId and not as Images,
    // unlike the overload with an images argument.
    return getClipArticlesWithClipId(clipId, offset, QStringLiteral(""), std::move(completion));
}

JurvanSDLibraryFeeds::OperationPtr JurvanSDLibraryFeeds::getClipArticlesWithClip(const QString &clipId,
                                                                                 const QString &offset,
                                                                                 const QString &images,
                                                                                 LegacyCompletion completion)
{
    // The same parameters in the same order as getClipArticlesWithClipId. The calls differ in the
    // kind given below, which steers how the reply is handled.
    const QVariantMap parameters = FacadeParameters::untilFirstNil(
        {{fullKey, one}, {imageKey, images}, {clipIdKey, clipId}, {noteKey, one}, {OffsetKey, offset}});
    return requestClipPage(QStringLiteral("clip/items"), parameters,
                           {ClipPageRequest::Kind::Images, clipId, {}, offset, {}}, std::move(completion));
}

JurvanSDLibraryFeeds::OperationPtr
JurvanSDLibraryFeeds::getClipArticlesWithTagId(const QString &tagId, const QString &clipId, const QString &offset,
                                               const QVariant &userInfo, LegacyCompletion completion)
{
    // Here a nil value removes only its own entry. With a nil column id, "full", "note", the
    // offset and the tag id are still sent, whereas a list cut at the first nil would lose the tag
    // id, which stands last.
    const QVariantMap parameters = FacadeParameters::withoutNil(
        {{fullKey, one}, {clipIdKey, clipId}, {noteKey, one}, {OffsetKey, offset}, {tagIdKey, tagId}});
    // The user info goes into the request record alone; it is not sent to the server.
    return requestClipPage(QStringLiteral("clip/items"), parameters,
                           {ClipPageRequest::Kind::Tag, clipId, tagId, offset, userInfo}, std::move(completion));
}

JurvanSDLibraryFeeds::OperationPtr
JurvanSDLibraryFeeds::getClipImagesWithClip(const QString &clipId, const QString &offset, LegacyCompletion completion)
{
    // There is no image entry here, so the column id is the first value that can cut the list:
    // when it is nil, only "full" is sent.
    const QVariantMap parameters
        = FacadeParameters::untilFirstNil({{fullKey, one}, {clipIdKey, clipId}, {noteKey, one}, {OffsetKey, offset}});
    return requestClipPage(QStringLiteral("clip/images"), parameters,
                           {ClipPageRequest::Kind::ImageColumn, clipId, {}, offset, {}}, std::move(completion));
}

JurvanSDLibraryFeeds::OperationPtr JurvanSDLibraryFeeds::requestClipPage(const QString &path,
                                                                         const QVariantMap &parameters,
                                                                         ClipPageRequest request,
                                                                         LegacyCompletion completion)
{
    // The column lists take their reply as a JsonDom document, while the home feed receives a
    // QJsonValue, so the two readers are not interchangeable.
    return client().GETDocumentOfPath(
        path, parameters,
        [request, completion = std::move(completion)](const pf::JsonDom &reply, const std::optional<pf::Error> &error) {
            const auto strictness = strictnessOf(request.kind);
            // Both branches read with the same strictness and store in the same way; they differ
            // in where the reading runs. This one reads, stores and answers before the reply
            // callback returns, so a long page holds up the thread that delivers it.
            if (!request.isReadOnWorker()) {
                answer(completion, ClipPageStore::keep(request, error, ClipPageReply::read(reply, strictness)));
                return;
            }
            // The worker gets only the reply and the strictness. The request and the error wait
            // for the second function, which stores the page and then answers, as for the home
            // feed.
            pf::BackgroundQueue::run([reply, strictness] { return ClipPageReply::read(reply, strictness); }, {},
                                     [request, error, completion](const ClipPageReply &page) {
                                         answer(completion, ClipPageStore::keep(request, error, page));
                                     });
        });
}
