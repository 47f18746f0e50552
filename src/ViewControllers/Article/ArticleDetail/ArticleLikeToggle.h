#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class JurvanArticle;

// The reader's like of an article: changed at once on the article (opinion and count, never a
// count below 0) and in its file, then sent. When the server refuses or the request fails, the
// article and its file go back to where they were, unless another change came since; the page is
// then told (when it is still there) so that it shows the old state and says so. GUI thread.
class ArticleLikeToggle
{
public:
    enum class Change { Liked, Unliked };
    using Reverted = std::function<void(Change change)>;
    using Answered = std::function<void()>;

    // What the pages say: the change at once, and a revert.
    static inline const QString LikedText = QStringLiteral("您已喜欢了该文章！");
    static inline const QString UnlikedText = QStringLiteral("您已取消喜欢该文章！");
    static inline const QString FailedText = QStringLiteral("操作失败，请稍后重试");

    ArticleLikeToggle() = delete;

    // Counts never show below 0; the unsigned sentinels (-1 seen as 2^32 - 1 or more) read 0.
    static qint64 shownCount(qint64 count);

    // Likes the article when its opinion is 0 or -1, takes the like back otherwise. answered runs
    // once the server's answer is in (after reverted), while the context is there: a page that
    // lets taps wait meanwhile hears it.
    static Change toggle(const std::shared_ptr<JurvanArticle> &article, QObject *context, Reverted reverted,
                         Answered answered = {});
};
