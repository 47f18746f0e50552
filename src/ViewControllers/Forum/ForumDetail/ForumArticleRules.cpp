/*
 * Decides, without keeping any state, what the post page offers and shows: it compares user ids,
 * finds a tapped picture and checks server replies. The user rules rest on isUserId, so an empty
 * id and the text "(null)" both count as nobody.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"

#include <QJsonObject>

namespace {

// Checking one side is enough, as the ids must then be equal; without the check two missing ids
// would match and make strangers the same user.
bool sameUser(const QString &userId, const QString &otherId)
{
    return ForumArticleRules::isUserId(userId) && userId == otherId;
}

} // namespace

bool ForumArticleRules::isUserId(const QString &userId)
{
    return !userId.isEmpty() && userId != QLatin1String("(null)");
}

QString ForumArticleRules::creatorId(const JurvanArticle &article)
{
    return article.creator && isUserId(article.creator->userId) ? article.creator->userId : QString();
}

ForumArticleRules::FloorAction ForumArticleRules::floorAction(const JurvanUser *reader,
                                                              const JurvanAudioComment &floor)
{
    if (reader && (reader->role == 1 || sameUser(reader->userId, floor.commentUserId)))
        return FloorAction::Delete;
    return FloorAction::Report;
}

bool ForumArticleRules::opensUserHome(const QString &userId, const JurvanUser *reader)
{
    // Without a signed-in reader (null), each real id opens a home.
    return isUserId(userId) && !(reader && reader->userId == userId);
}

bool ForumArticleRules::isAuthorFloor(const JurvanAudioComment &floor, const JurvanArticle &article)
{
    return sameUser(floor.commentUserId, creatorId(article));
}

qsizetype ForumArticleRules::imageIndex(const std::optional<QStringList> &imageIds, const QString &imageId)
{
    // lastIndexOf gives -1 for an unknown id, which becomes 0; for the ids a, b, a the id a gives
    // 2.
    return imageIds ? std::max<qsizetype>(0, imageIds->lastIndexOf(imageId)) : 0;
}

qint64 ForumArticleRules::shownCount(qint64 count)
{
    return ArticleLikeToggle::shownCount(count);
}

std::shared_ptr<JurvanArticle> ForumArticleRules::tradeChangedPost(const QJsonValue &reply,
                                                                   const JurvanArticle &article)
{
    // An empty id is refused here, or a reply without an id could match it below.
    if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply) || article.articleId.isEmpty())
        return nullptr;
    auto changed = JurvanArticle::fromDictionary(reply);
    if (!changed || changed->articleId != article.articleId)
        return nullptr;
    changed->loadDetailInfoWithDictionary(reply.toObject());
    return changed;
}

QString ForumArticleRules::refusalText(const ReplyVerdict &verdict)
{
    return verdict.failureText(DeleteFailedText);
}
