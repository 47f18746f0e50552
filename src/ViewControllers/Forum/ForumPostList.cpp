/*
 * Fetches a forum list page by page and keeps its rows. fetchFirstPage() and fetchMore() both go
 * through start(), which cancels the running request and lets request() pick the call for the
 * mode. The reply passes a generation check and reaches answered(), which moves the cursor,
 * updates the rows and tells the page handler. Rows are posts or users in one list, told apart by
 * casting.
 */
#include "ViewControllers/Forum/ForumPostList.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/Forum/ForumListRules.h"

#include <QPointer>

#include <algorithm>

ForumPostList::ForumPostList(QObject *parent) : QObject(parent) {}

ForumPostList::~ForumPostList()
{
    cancel();
}

void ForumPostList::setMode(const ForumListMode &mode)
{
    if (mode == m_mode)
        return;
    // Cancelled before the mode changes, so a reply for the old mode cannot fill the new one. The
    // rows and the cursor stay until a page for the new mode arrives.
    cancel();
    m_mode = mode;
}

std::shared_ptr<JurvanPost> ForumPostList::postAt(int row) const
{
    // The cast gives null for a row of the other kind as well as for a row out of range, so
    // callers can use it as a type test.
    return row >= 0 && row < count() ? std::dynamic_pointer_cast<JurvanPost>(m_rows.at(row)) : nullptr;
}

std::shared_ptr<JurvanUser> ForumPostList::userAt(int row) const
{
    return row >= 0 && row < count() ? std::dynamic_pointer_cast<JurvanUser>(m_rows.at(row)) : nullptr;
}

void ForumPostList::showStored(const Rows &rows)
{
    m_rows = rows;
    m_showsStored = true;
}

int ForumPostList::removePost(const std::shared_ptr<JurvanPost> &post)
{
    // Compares pointers, not ids: another object with the same postId is not found.
    const int row = static_cast<int>(m_rows.indexOf(post));
    if (row >= 0)
        m_rows.removeAt(row);
    return row;
}

bool ForumPostList::countComment(const QString &postId, int change)
{
    for (int row = 0; row < count(); ++row) {
        const std::shared_ptr<JurvanPost> post = postAt(row);
        if (!post || postId.isEmpty() || post->postId != postId)
            continue;
        // A missing count is taken as 0, so a sent comment makes it 1, and a deletion at 0 gives
        // max(0, -1) = 0.
        post->postComments = std::max(0.0, post->postComments.value_or(0) + change);
        // A deletion leaves the mark alone, since other comments by the user may remain.
        if (change > 0)
            post->postIsCommented = 1;
        return true;
    }
    return false;
}

void ForumPostList::fetchFirstPage()
{
    start(true);
}

void ForumPostList::fetchMore()
{
    if (!m_running && !m_paging.isNoMore())
        start(false);
}

void ForumPostList::cancel()
{
    // Raised first, so a reply delivered from within the cancel() below is already outdated.
    // m_running is emptied before that call too, so isLoading() is false by then.
    ++m_generation;
    if (auto running = std::exchange(m_running, nullptr))
        running->cancel();
}

void ForumPostList::start(bool first)
{
    cancel();
    m_runningFirst = first;
    // Read after cancel() has raised it; read earlier, the new request's own reply would be
    // dropped.
    const quint64 generation = m_generation;
    QPointer<ForumPostList> self(this);
    m_running = request(first ? QStringLiteral("") : m_paging.next(), [self, generation, first](const QVariantMap &result) {
        if (!self || generation != self->m_generation)
            return;
        // Cleared before answered(), which may start the next page; clearing it afterwards would
        // drop that new request.
        self->m_running.reset();
        self->answered(first, result);
    });
}

JurvanSDLibraryBase::OperationPtr ForumPostList::request(const QString &offset,
                                                         JurvanSDLibraryBase::LegacyCompletion done)
{
    switch (m_mode.kind) {
    case ForumListMode::Kind::ByMe:
        return JurvanSDLibraryPosts::getContribByMeWithOffset(offset, {}, std::move(done));
    case ForumListMode::Kind::BlockList:
        return JurvanSDLibraryProfile::getContribBlockListWithOffset(offset, {}, std::move(done));
    case ForumListMode::Kind::ByUser:
        return JurvanSDLibraryPosts::getContribByUser(m_mode.userId, offset, {}, std::move(done));
    case ForumListMode::Kind::Posts:
        break;
    }
    return JurvanSDLibraryPosts::getContribListWithOffset(offset, QString::number(m_mode.postType), QString(),
                                                          QString::number(m_mode.postFilterType), std::move(done));
}

// A failed first page keeps the cursor too; a next page's cursor counts even when its rows are
// unusable, as the server has moved on.
void ForumPostList::answered(bool first, const QVariantMap &result)
{
    Page page;
    page.first = first;
    const bool error = result.contains(JurvanSDLibraryBase::ErrorKey);
    // No value means a failed or unusable page; an empty list is a good page without rows.
    const std::optional<Rows> rows = error ? std::nullopt : rowsOf(result.value(JurvanSDLibraryBase::DataKey));
    if (first)
        m_paging.reopen();
    if (rows || (!error && !first))
        m_paging.takeCursor(result.value(JurvanSDLibraryBase::NextKey).toString());
    page.failed = !rows;
    if (rows) {
        if (first) {
            m_rows = *rows;
            m_showsStored = false;
        }
        else
            m_rows.append(*rows);
        page.remind = std::dynamic_pointer_cast<JurvanPostRemind>(
            result.value(QStringLiteral("remind")).value<pf::CodingPtr>());
        // The cursor was taken above, so next() is already the one this page brought.
        page.loadingMore = rows->isEmpty() && ForumListRules::loadsNextAfterEmptyPage(m_mode, m_paging.next());
        page.empty = first && m_rows.isEmpty() && !page.loadingMore;
    }
    page.ended = m_paging.isNoMore();
    // Asked for before the handler runs, so the handler finds the list loading when loadingMore is
    // set.
    if (page.loadingMore)
        start(false);
    if (m_pageHandler)
        m_pageHandler(page);
}

// Accepts a list of records or a typed list of users. Anything else gives no value, which
// answered() reports as failed.
std::optional<ForumPostList::Rows> ForumPostList::rowsOf(const QVariant &data)
{
    if (data.typeId() == QMetaType::QVariantList) {
        Rows rows;
        for (const QVariant &element : data.toList()) {
            // Elements that hold no record are skipped: three elements with one null give two
            // rows.
            if (auto record = element.value<pf::CodingPtr>())
                rows.append(record);
        }
        return rows;
    }
    if (data.metaType() == QMetaType::fromType<JurvanSDLibraryProfile::UserList>()) {
        Rows rows;
        for (const auto &user : data.value<JurvanSDLibraryProfile::UserList>())
            rows.append(user);
        return rows;
    }
    return std::nullopt;
}
