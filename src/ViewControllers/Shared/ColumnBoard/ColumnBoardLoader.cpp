/*
 * Loads a column board's pages one request at a time and passes them to two handlers. Both load
 * methods go through request, whose callback reaches firstPageReplied or nextPageReplied only
 * while m_generation still equals the number that request took. The cursor from a reply is kept in
 * m_paging and becomes the offset of the next page. Setting another clip or tag cancels nothing by
 * itself; loadFirstPage must follow.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLoader.h"

#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/API/Feeds/JurvanSDLibraryLegacyFeeds.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Json/JsonNumber.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"

#include <QPointer>

namespace {

constexpr qint32 kClipItemsType = 0;
constexpr qint32 kTaggedItemsType = 11;
constexpr qint32 kLikedType = 3;

} // namespace

ColumnBoardLoader::ColumnBoardLoader(QObject *parent) : QObject(parent) {}

ColumnBoardLoader::~ColumnBoardLoader()
{
    cancel();
}

ColumnBoardLoader::OperationPtr ColumnBoardLoader::loadFirstPage()
{
    // This has to come before the flag is raised, because cancel clears m_isRefreshing.
    cancel();
    m_isRefreshing = true;
    return request(QStringLiteral(""), true);
}

ColumnBoardLoader::OperationPtr ColumnBoardLoader::loadNextPage()
{
    // m_paging is not told of a first page under way, so that is checked separately.
    if (m_isRefreshing || !m_paging.canFetchMore())
        return nullptr;
    m_paging.setFetchingMore(true);
    return request(m_paging.next(), false);
}

void ColumnBoardLoader::cancel()
{
    // Raised before the operation is cancelled, so a callback run from inside that cancel already
    // counts as stale.
    ++m_generation;
    m_isRefreshing = false;
    m_paging.setFetchingMore(false);
    if (const OperationPtr running = m_operation.lock())
        running->cancel();
    m_operation.reset();
}

ColumnBoardLoader::OperationPtr ColumnBoardLoader::request(const QString &offset, bool firstPage)
{
    // If request 5 is running, loadFirstPage raises the number to 6 in cancel and to 7 here; a
    // late reply to 5 no longer matches and is dropped.
    const quint64 generation = ++m_generation;
    QPointer<ColumnBoardLoader> self(this);
    auto done = [self, generation, firstPage](const QVariantMap &reply) {
        if (!self || generation != self->m_generation)
            return;
        // Cleared before the handlers run: one that starts another load sets m_operation anew, and
        // a later reset would wipe it.
        self->m_operation.reset();
        if (firstPage)
            self->firstPageReplied(reply);
        else
            self->nextPageReplied(reply);
    };
    const QString clipId = m_clip ? m_clip->clipId : QString();
    OperationPtr operation;
    // A column without a type reads as type 0, as its integer value does.
    switch (m_clip ? m_clip->typeValue() : -1) {
    case kClipItemsType:
    case kTaggedItemsType:
        operation = JurvanSDLibraryFeeds::getClipArticlesWithTagId(m_selectedTagId, clipId, offset, QVariant(), done);
        break;
    case kLikedType:
        operation = firstPage
            ? JurvanSDLibraryUserCentre::getMyLikedArticlesWithUserInfo(QVariant(), m_selectedTagId, done)
            : JurvanSDLibraryUserCentre::getMyLikedArticlesWithOffset(offset, m_selectedTagId, QVariant(), done);
        break;
    default:
        operation = JurvanSDLibraryFeeds::getUserFeedsOffset(offset, m_selectedTagId, done);
        break;
    }
    // Held weakly, so the loader does not keep the request alive.
    m_operation = operation;
    return operation;
}

void ColumnBoardLoader::firstPageReplied(const QVariantMap &reply)
{
    // The loading state and cursor are settled before the handler runs, so it can ask for the next
    // page at once.
    m_isRefreshing = false;
    m_paging.reopen();
    const auto articles = FeedReply::articlesUnlessFailed(reply);
    Page page{articles.value_or(ArticleList()), !articles};
    QString cursor = cursorText(reply);
    // The cursor comes from the device copy too, so paging goes on from where that copy ends.
    // page.failed stays true, which lets the handler tell a copy from a fresh page.
    if (page.failed) {
        const QString clipId = m_clip ? m_clip->clipId : QString();
        const QVariantMap copy = JurvanSDLibraryLegacyFeeds::getLocalTagClipArticlesWithTagId(m_selectedTagId, clipId);
        page.articles = FeedReply::articles(copy).value_or(ArticleList());
        cursor = cursorText(copy);
    }
    m_paging.takeCursor(cursor);
    if (m_firstPageHandler)
        m_firstPageHandler(page);
}

void ColumnBoardLoader::nextPageReplied(const QVariantMap &reply)
{
    m_paging.setFetchingMore(false);
    const auto articles = FeedReply::articlesUnlessFailed(reply);
    // A failed page keeps the old cursor, so the next call asks for the same page again.
    if (articles)
        m_paging.takeCursor(cursorText(reply));
    if (m_nextPageHandler)
        m_nextPageHandler(Page{articles.value_or(ArticleList()), !articles});
}

QString ColumnBoardLoader::cursorText(const QVariantMap &reply)
{
    const QVariant next = reply.value(FeedReply::NextKey);
    switch (next.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Numbers become text so that -1 ends the board whether it arrives as a number or as a
        // string.
        return JsonNumber::text(next.toDouble());
    case QMetaType::QString:
        return next.toString();
    default:
        return QString();
    }
}
