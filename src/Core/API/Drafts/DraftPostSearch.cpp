/*
 * Pages through the user's own posts to learn whether a draft has already reached the server.
 * fetch() hides the two sources, forum posts and articles, behind one Page type; newestPost()
 * reads a single page, while look() follows the cursors through lookFrom() until finish() reports
 * an outcome. The pending callbacks hold a shared pointer to the search, so it outlives a caller
 * that drops it. Callbacks test the cancelled flag before they answer.
 */
#include "Core/API/Drafts/DraftPostSearch.h"

#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/Community/UserPostsReply.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/RecordTexts.h"
#include "Core/Model/Support/CodingList.h"

namespace {

bool isEndCursor(const QString &next)
{
    return next.isEmpty() || next == QLatin1String("-1");
}

} // namespace

std::shared_ptr<DraftPostSearch> DraftPostSearch::newestPost(qint32 draftKind, NewestDone done)
{
    std::shared_ptr<DraftPostSearch> search(new DraftPostSearch(draftKind));
    search->fetch(QString(), [search, done = std::move(done)](std::optional<Page> page) {
        if (search->m_cancelled)
            return;
        search->m_answered = true;
        if (!page) {
            done(std::nullopt);
            return;
        }
        QString newest;
        for (const OwnPost &post : page->posts) {
            // Ids are compared as numbers: of "98" and "101" this keeps "101", where a text
            // comparison would keep "98". An empty page leaves the id empty, which differs from
            // the nullopt of a failed page.
            if (newest.isEmpty() || RecordTexts::integerValue(post.id) > RecordTexts::integerValue(newest))
                newest = post.id;
        }
        done(newest);
    });
    return search;
}

std::shared_ptr<DraftPostSearch> DraftPostSearch::look(qint32 draftKind, const QVariantMap &sent,
                                                       const QString &afterId, LookDone done)
{
    std::shared_ptr<DraftPostSearch> search(new DraftPostSearch(draftKind));
    search->m_sent = sent;
    search->m_afterId = afterId;
    search->m_lookDone = std::move(done);
    search->lookFrom(QString(), MaxPages);
    return search;
}

void DraftPostSearch::cancel()
{
    // The flag is set before the operation is cancelled, so a callback that still arrives finds it
    // and gives no answer.
    m_cancelled = true;
    if (m_operation)
        m_operation->cancel();
}

bool DraftPostSearch::isPostOf(qint32 draftKind, const OwnPost &post, const QVariantMap &sent)
{
    // The text must match exactly. For a forum post the pictures count in order, so "a;b" is not
    // "b;a"; a request without "image" reads as "" and matches a post without pictures.
    if (post.text != sent.value(QStringLiteral("text")).toString())
        return false;
    // The column kinds name their pictures in the marked-up text.
    return draftKind != JurvanDraft::Post || post.imageIds == sent.value(QStringLiteral("image")).toString();
}

void DraftPostSearch::lookFrom(const QString &offset, int pagesLeft)
{
    const auto self = shared_from_this();
    fetch(offset, [self, pagesLeft](std::optional<Page> page) {
        if (self->m_cancelled)
            return;
        if (!page) {
            self->finish(Outcome::Unknown);
            return;
        }
        const qint64 boundary = RecordTexts::integerValue(self->m_afterId);
        for (const OwnPost &post : page->posts) {
            // The boundary is tested before the content, so an older post with the same text is
            // not taken for this one. With the boundary "100", posts 103 and 101 are compared and
            // 100 ends the search. An empty boundary sets no limit.
            if (!self->m_afterId.isEmpty() && RecordTexts::integerValue(post.id) <= boundary) {
                self->finish(Outcome::NotFound); // newest first: the rest is older still
                return;
            }
            if (isPostOf(self->m_kind, post, self->m_sent)) {
                self->finish(Outcome::Found);
                return;
            }
        }
        // The end of the list is tested before the page limit: a last page read as number 20 still
        // proves NotFound, while a further cursor at that point leaves the outcome Unknown.
        if (page->isLast || page->posts.isEmpty())
            self->finish(Outcome::NotFound);
        else if (pagesLeft <= 1)
            self->finish(Outcome::Unknown);
        else
            self->lookFrom(page->next, pagesLeft - 1);
    });
}

void DraftPostSearch::finish(Outcome outcome)
{
    m_operation.reset();
    m_answered = true;
    // Taking the handler out first means a second finish() answers nothing, and isRunning() is
    // already false when the handler runs.
    if (const LookDone done = std::exchange(m_lookDone, {}))
        done(outcome);
}

void DraftPostSearch::fetch(const QString &offset, PageDone done)
{
    if (m_kind == JurvanDraft::Post) {
        m_operation = JurvanSDLibraryPosts::getContribByMeWithOffset(
            offset, {}, [done = std::move(done)](const QVariantMap &result) {
                const auto posts = CodingList::fromVariant<JurvanPost>(result.value(JurvanSDLibraryBase::DataKey));
                if (result.contains(JurvanSDLibraryBase::ErrorKey) || !posts) {
                    done(std::nullopt);
                    return;
                }
                Page page;
                for (const auto &post : *posts)
                    page.posts.append({post->postId, post->postText, post->imageIds().value_or(QStringList()).join(u';')});
                page.next = result.value(JurvanSDLibraryBase::NextKey).toString();
                page.isLast = isEndCursor(page.next);
                done(page);
            });
        return;
    }
    m_operation = JurvanSDLibraryUserPoints::getPostsWithUserId(
        WelmClientContext::current()->loggedInUserId(), offset, 0,
        [done = std::move(done)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const auto articles = UserPostsReply::pageOf(reply, error);
            if (!articles) {
                done(std::nullopt);
                return;
            }
            Page page;
            // The picture ids stay empty because isPostOf compares them for forum posts only.
            for (const auto &article : articles->records)
                page.posts.append({article->articleId, article->content, QString()});
            page.next = articles->next;
            page.isLast = isEndCursor(page.next);
            done(page);
        });
}
