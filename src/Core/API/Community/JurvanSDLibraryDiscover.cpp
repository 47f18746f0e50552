/*
 * Turns discover page, chat group and conversation list calls into requests. Two older calls go
 * through legacyGET with a converter that turns the JSON reply into records and stores either data
 * or an error in a result map; the others hand the reply to the caller's block. Reads use the
 * plain GET, while calls that change something on the server use the sent-once GET. Where an id is
 * required, a null one is refused before a request is built. The voice message entry point
 * forwards to the conversation sends.
 */
#include "Core/API/Community/JurvanSDLibraryDiscover.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Community/JurvanSDLibraryConversationSends.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

namespace {

using DiscoverArea = JurvanSDLibraryDiscover;

void convertDiscoverTypes(const QJsonValue &reply, QVariantMap &result)
{
    // The test is on whether a list could be read at all, not on how many kinds it holds.
    if (const auto kinds = RecordLists::listWithArray<JurvanDiscover>(reply))
        result.insert(DiscoverArea::DataKey, QVariant::fromValue(*kinds));
    else
        result.insert(DiscoverArea::ErrorKey,
                      DiscoverArea::unsucceedErrorValue(QStringLiteral("Get discover types error!")));
}

void convertDiscoverUsers(const QJsonValue &reply, QVariantMap &result)
{
    // The users sit under "items" in the reply, unlike the kinds above, where the reply itself is
    // the list.
    const auto users = RecordLists::listWithArray<JurvanUser>(reply[QStringLiteral("items")]);
    if (!users) {
        result.insert(DiscoverArea::ErrorKey,
                      DiscoverArea::unsucceedErrorValue(QStringLiteral("Get discover users error!")));
        // Leaving here keeps a failed result free of a cursor, so an error never comes together
        // with "next".
        return;
    }
    result.insert(DiscoverArea::DataKey, QVariant::fromValue(*users));
    const QString next = JurvanAPIUtil::stringOrNilOfData(reply[DiscoverArea::NextKey]);
    // The cursor is stored only when the reply has one, so a caller must check whether the key is
    // present before asking for another page.
    if (!next.isNull())
        result.insert(DiscoverArea::NextKey, next);
}

} // namespace

DiscoverArea::OperationPtr DiscoverArea::getDiscoverTypesWith(const QVariant &, LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("discover/types"), {}, convertDiscoverTypes, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getDiscoverTypesWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("discover/types2"), {}, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getDiscoverUsersWithType(const QString &type, const QString &offset,
                                                                  const QString &location, const QVariant &,
                                                                  LegacyCompletion completion)
{
    // None of the three is required: with type "2" and the others null, the request carries type=2
    // alone.
    const QVariantMap parameters = FacadeParameters::withoutNil(
        {{QStringLiteral("type"), type}, {QStringLiteral("offset"), offset}, {QStringLiteral("loc"), location}});
    return legacyGET(QStringLiteral("discover/users"), parameters, convertDiscoverUsers, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getDiscoverGroupsWithType(const QString &type, const QString &offset,
                                                                   qint64 size, CompletionBlock completion)
{
    if (type.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("type"), type}, {QStringLiteral("offset"), offset}});
    // The size is passed on here whatever its value, unlike in getPublicTaskListWithSize, which
    // tests it first.
    NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("discover/groups"), parameters, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getPublicTaskListWithSize(qint64 size, CompletionBlock completion)
{
    // The "-1" is a fixed task value that selects the conversation list, and has nothing to do
    // with the -1 used below as a size.
    QVariantMap parameters{{QStringLiteral("task"), QStringLiteral("-1")}};
    if (size > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("mp/list"), parameters, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getPublicTaskListWithCompletionBlock(CompletionBlock completion)
{
    // Any size not above 0 would do: -1 fails the test in getPublicTaskListWithSize, so no "size"
    // field is sent.
    return getPublicTaskListWithSize(-1, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::clearPublicTaskMessages(const QString &taskId, ResultBlock result)
{
    if (taskId.isNull())
        return refuseMissingArgument(std::move(result));
    // The caller's ResultBlock is wrapped into a data block, because the request call reports
    // through the same kind of block as the calls that return data.
    return client().GETOperationOfPathSentOnce(QStringLiteral("mp/clear"), {{QStringLiteral("taskId"), taskId}},
                                               WelmHTTPRequestOperationManager::dataBlockWithResultBlock(std::move(result)));
}

// Shared by the two public deletes, which differ only in the type they send: "1" for a public task
// and "2" for a group task. The null check on the id is made here for both.
DiscoverArea::OperationPtr DiscoverArea::deleteTask(const QString &taskId, const QString &type, ResultBlock result)
{
    if (taskId.isNull())
        return refuseMissingArgument(std::move(result));
    return client().GETOperationOfPathSentOnce(
        QStringLiteral("mp/delete"), {{QStringLiteral("taskId"), taskId}, {QStringLiteral("type"), type}},
        WelmHTTPRequestOperationManager::dataBlockWithResultBlock(std::move(result)));
}

DiscoverArea::OperationPtr DiscoverArea::deletePublicTask(const QString &taskId, ResultBlock result)
{
    return deleteTask(taskId, QStringLiteral("1"), std::move(result));
}

DiscoverArea::OperationPtr DiscoverArea::deleteGroupTask(const QString &taskId, ResultBlock result)
{
    return deleteTask(taskId, QStringLiteral("2"), std::move(result));
}

// Common path of the group details and group members reads. Applying to a group sends the same
// field but stays separate, since it changes something and needs the sent-once call.
DiscoverArea::OperationPtr DiscoverArea::getWithGroupId(const QString &path, const QString &groupId,
                                                        CompletionBlock completion)
{
    if (groupId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(path, {{QStringLiteral("groupId"), groupId}}, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::addToGroup(const QString &groupId, CompletionBlock completion)
{
    if (groupId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPathSentOnce(QStringLiteral("mp/apply"), {{QStringLiteral("groupId"), groupId}},
                                               std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getGroupInfo(const QString &groupId, CompletionBlock completion)
{
    return getWithGroupId(QStringLiteral("mp/group"), groupId, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::getGroupMembers(const QString &groupId, CompletionBlock completion)
{
    return getWithGroupId(QStringLiteral("mp/members"), groupId, std::move(completion));
}

DiscoverArea::OperationPtr DiscoverArea::setGroup(const QString &taskId, bool pushable, ResultBlock result)
{
    if (taskId.isNull())
        return refuseMissingArgument(std::move(result));
    // The switch is sent as the text "1" or "0", so turning push off is an explicit value and not
    // a missing field.
    return client().GETOperationOfPathSentOnce(
        QStringLiteral("mp/setPush"),
        {{QStringLiteral("taskId"), taskId},
         {QStringLiteral("on"), pushable ? QStringLiteral("1") : QStringLiteral("0")}},
        WelmHTTPRequestOperationManager::dataBlockWithResultBlock(std::move(result)));
}

QString DiscoverArea::stickerURLWithId(const QString &stickerId, const QString &icon)
{
    // Encoding leaves "." and ".." as they are, and the URL would climb out of the sticker path.
    for (const QString &part : {stickerId, icon}) {
        // An empty part is refused as well, since it would leave an empty segment, as in
        // "sticker//icon".
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    // Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing. An icon "a/b"
    // becomes "a%2Fb" and adds no path level.
    const auto segment = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // All three values must go into one arg() call, which replaces the markers in a single pass.
    // With chained calls, the "%2" inside an encoded "%2F" could be taken for a place marker.
    return QStringLiteral("http://%1/api/sticker/%2/%3")
        .arg(WelmAppHostInfo::info().mainHost(), segment(stickerId), segment(icon));
}

DiscoverArea::OperationPtr DiscoverArea::uploadMPAudioURL(const QUrl &audioURL, const QString &audioName,
                                                          const QString &duration, const QString &taskId,
                                                          CompletionBlock completion)
{
    // The null QString stands for no "after" id and is dropped from the fields. The checks on
    // duration and task id are made in the send itself.
    return JurvanSDLibraryConversationSends::sendPublicAudioURL(audioURL, audioName, duration, taskId, QString(), std::move(completion));
}
