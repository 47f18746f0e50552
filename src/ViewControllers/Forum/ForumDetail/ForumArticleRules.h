#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanAudioComment;
class JurvanUser;
class ReplyVerdict;

// The post page's rules that need no screen (the menu's are ForumArticlePopUpRules): which floor action,
// whose avatar opens a home, which picture a tapped id opens, how counts read, and which server
// replies count as done. Any thread.
class ForumArticleRules
{
public:
    enum class FloorAction { Delete, Report };

    static inline const QString DeleteFailedText = QStringLiteral("删除失败");

    ForumArticleRules() = delete;

    // A user record without an id reads "(null)": that is nobody.
    static bool isUserId(const QString &userId);
    // The author's id, empty when the post has no author with an id.
    static QString creatorId(const JurvanArticle &article);
    // An administrator deletes any floor, everybody else only their own; other floors are reported.
    static FloorAction floorAction(const JurvanUser *reader, const JurvanAudioComment &floor);
    // Another user's home opens; one's own avatar and an author without id open nothing.
    static bool opensUserHome(const QString &userId, const JurvanUser *reader);
    static bool isAuthorFloor(const JurvanAudioComment &floor, const JurvanArticle &article);
    // The picture's place among the post's pictures: its last place, 0 when it has none.
    static qsizetype imageIndex(const std::optional<QStringList> &imageIds, const QString &imageId);
    // Counts never show below 0; the unsigned sentinels (-1 seen as 2^32 - 1 or more) read 0.
    static qint64 shownCount(qint64 count);
    // The post a trade change answers: only with code 0 and the same post back.
    static std::shared_ptr<JurvanArticle> tradeChangedPost(const QJsonValue &reply, const JurvanArticle &article);
    // What a refused delete says: the reply's non-empty "message", else DeleteFailedText.
    static QString refusalText(const ReplyVerdict &verdict);
};
