/*
 * Likes or unlikes an article optimistically: toggle() writes the new state to the article and its
 * archive file, sends the request and returns the change at once. The reply handler keeps both the
 * old and the new state, so a failed request can be undone without fetching the article again.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"

#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Model/JurvanArticle.h"

#include <QPointer>

#include <algorithm>

namespace {

// The two article fields that a toggle changes, kept together so they can be compared and restored
// as one.
struct LikeState
{
    qint32 opinion = 0;
    qint64 likesCount = 0;

    bool operator==(const LikeState &other) const = default;
};

LikeState stateOf(const JurvanArticle &article)
{
    return {article.userOpinion, article.likesCount};
}

void apply(const std::shared_ptr<JurvanArticle> &article, const LikeState &state)
{
    article->userOpinion = state.opinion;
    article->likesCount = state.likesCount;
    FeedArchive::writeArticle(article, article->articleId);
}

} // namespace

qint64 ArticleLikeToggle::shownCount(qint64 count)
{
    constexpr qint64 kUnsignedSentinel = 0xFFFFFFFFLL;
    return count < 0 || count >= kUnsignedSentinel ? 0 : count;
}

ArticleLikeToggle::Change ArticleLikeToggle::toggle(const std::shared_ptr<JurvanArticle> &article, QObject *context,
                                                    Reverted reverted, Answered answered)
{
    const LikeState before = stateOf(*article);
    const bool liking = before.opinion == 0 || before.opinion == -1;
    const Change change = liking ? Change::Liked : Change::Unliked;
    const qint64 likes = shownCount(before.likesCount);
    // Counting starts from the cleaned value: a stored -1 reads as 0 and becomes 1 on liking. The
    // raw value stays in before, so a revert restores -1.
    const LikeState after = liking ? LikeState{1, likes + 1} : LikeState{0, std::max<qint64>(0, likes - 1)};
    apply(article, after);

    auto result = [article, before, after, change, page = QPointer<QObject>(context),
                   reverted = std::move(reverted),
                   answered = std::move(answered)](bool succeeded, const std::optional<pf::Error> &error) {
        // The article is put back only while it still holds what this toggle wrote; otherwise a
        // late failure would overwrite a newer change.
        if (!(succeeded && !error) && stateOf(*article) == after) {
            apply(article, before);
            if (page && reverted)
                reverted(change);
        }
        if (page && answered)
            answered();
    };
    if (liking)
        JurvanSDLibraryArticles::likeArticle(article->articleId, article->itemId, std::move(result));
    else
        JurvanSDLibraryArticles::resetArticle(article->articleId, std::move(result));
    return change;
}
