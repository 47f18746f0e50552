#include "Core/API/Feeds/JurvanSDLibraryPosts.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/MainQueue.h"

#include <QJsonArray>

namespace {

using PostList = QList<std::shared_ptr<JurvanPost>>;

// A non-empty text only.
QString nonEmpty(const QString &text)
{
    return text.isEmpty() ? QString() : text;
}

PostList postsOf(const QJsonObject &reply, const std::function<void(JurvanPost &, const QJsonArray &)> &fillPoster)
{
    const QJsonArray users = reply.value(QStringLiteral("users")).toArray();
    PostList posts;
    for (const QJsonValue &element : reply.value(QStringLiteral("contribs")).toArray()) {
        auto post = JurvanPost::fromDictionary(element);
        if (!post)
            continue;
        fillPoster(*post, users);
        posts.append(std::move(post));
    }
    return posts;
}

// The user lists of the own and other-user pages name posters by numeric id. The poster record
// comes along too: the cards draw its level, which would read 0 without it.
void fillPosterByNumericId(JurvanPost &post, const QJsonArray &users)
{
    for (const QJsonValue &user : users) {
        const QJsonObject entry = user.toObject();
        const auto userId = JurvanAPIUtil::numberOrNilOfData(entry.value(QStringLiteral("userId")));
        if (!userId || JsonNumber::text(*userId) != post.postUserId)
            continue;
        post.postUserName = JurvanAPIUtil::stringOrNilOfData(entry.value(QStringLiteral("name")));
        post.postUserImage = JurvanAPIUtil::stringOrNilOfData(entry.value(QStringLiteral("avatar")));
        post.postUser = JurvanUser::fromDictionary(entry);
        return;
    }
}

// All posts, the list the forum opens with; the server takes a missing type or filter as 0.
bool isDefaultList(const QString &type, const QString &filter)
{
    const auto isZero = [](const QString &value) { return value.isEmpty() || value == QLatin1String("0"); };
    return isZero(type) && isZero(filter);
}

} // namespace

JurvanSDLibraryPosts::OperationPtr
JurvanSDLibraryPosts::getContribListWithOffset(const QString &offset, const QString &type, const QString &sort,
                                               const QString &filter, LegacyCompletion completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{OffsetKey, nonEmpty(offset)},
                                                                 {QStringLiteral("type"), nonEmpty(type)},
                                                                 {QStringLiteral("sort"), nonEmpty(sort)},
                                                                 {QStringLiteral("filter"), nonEmpty(filter)}});
    return client().GETOperationOfPath(
        QStringLiteral("contrib/list"), parameters,
        [offset, type, filter, completion = std::move(completion)](const QJsonValue &reply,
                                                                    const std::optional<pf::Error> &error) {
            QVariantMap result;
            if (error)
                result.insert(ErrorKey, QVariant::fromValue(*error));
            else if (reply.isObject() && !reply.toObject().isEmpty())
                result = forumPage(reply.toObject(), offset, type, filter);
            pf::MainQueue::post([completion, result] {
                if (completion)
                    completion(result);
            });
        });
}

QVariantMap JurvanSDLibraryPosts::forumPage(const QJsonObject &reply, const QString &offset, const QString &type,
                                            const QString &filter)
{
    const PostList page
        = postsOf(reply, [](JurvanPost &post, const QJsonArray &users) { post.loadUserInfomationWithArray(users); });
    auto &posts = JurvanAppStatus::sharedInstance().posts;
    if (!offset.isNull() && offset.isEmpty() && !page.isEmpty()) {
        posts.clear();
        if (isDefaultList(type, filter))
            FeedArchive::write(FeedArchive::path(JurvanArchiveFolders::Feeds,
                                                 JurvanArchiveFiles::allPosts(WelmClientContext::current()->loggedInUserId())),
                               CodingList::toVariantList(page));
    }
    posts.append(page);
    QVariantMap result{{DataKey, CodingList::toVariantList(page)}};
    addRemindAndNext(reply, result);
    return result;
}

JurvanSDLibraryPosts::OperationPtr
JurvanSDLibraryPosts::getContribByMeWithOffset(const QString &offset, const QVariant &, LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("contrib/byme"), FacadeParameters::withoutNil({{OffsetKey, offset}}), userPostsPage,
                     std::move(completion));
}

JurvanSDLibraryPosts::OperationPtr JurvanSDLibraryPosts::getContribByUser(const QString &userId, const QString &offset,
                                                                          const QVariant &, LegacyCompletion completion)
{
    return legacyGET(QStringLiteral("contrib/byUser"),
                     FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}, {OffsetKey, offset}}),
                     userPostsPage, std::move(completion));
}

// A user's posts, the signed-in user's included, stay out of the forum's kept list: opening
// them must not replace what the forum shows first.
void JurvanSDLibraryPosts::userPostsPage(const QJsonValue &reply, QVariantMap &result)
{
    const QJsonObject dictionary = reply.toObject();
    result.insert(DataKey, CodingList::toVariantList(postsOf(dictionary, fillPosterByNumericId)));
    addRemindAndNext(dictionary, result);
}

void JurvanSDLibraryPosts::addRemindAndNext(const QJsonObject &reply, QVariantMap &result)
{
    if (auto remind = JurvanPostRemind::fromDictionary(reply.value(QStringLiteral("counts"))))
        result.insert(QStringLiteral("remind"), QVariant::fromValue(pf::CodingPtr(remind)));
    const QString next = JurvanAPIUtil::stringOrNilOfData(reply.value(NextKey));
    if (!next.isNull())
        result.insert(NextKey, next);
}
