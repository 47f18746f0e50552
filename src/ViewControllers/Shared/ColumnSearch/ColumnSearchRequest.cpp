/*
 * Sends a column search and sorts the answer into failure, odd reply or page. The static search
 * does this for any caller and keeps no state. The member start wraps it with a generation number
 * and a context guard, and cancel moves that number on so that older answers no longer match.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchRequest.h"

#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Platform/Foundation/Error.h"

#include <QDebug>

ColumnSearchRequest::~ColumnSearchRequest()
{
    // The operation is held weakly, so there is something to cancel only while it still exists
    // elsewhere.
    if (const auto running = m_operation.lock())
        running->cancel();
}

std::shared_ptr<WelmRequestOperation> ColumnSearchRequest::search(const QString &keyword, const QString &clipId,
                                                                  const QString &offset, Completion completion)
{
    return JurvanSDLibraryContent::searchArticlesWithKeyword(
        keyword, clipId, QString::number(kPageSize), offset,
        [completion](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (error) {
                qDebug().noquote() << "ColumnSearchBar: search failed:" << error->localizedDescription();
                completion(error, std::nullopt, std::nullopt);
                return;
            }
            const std::optional<ColumnSearchReply::Page> page = ColumnSearchReply::read(reply);
            if (!page) {
                qDebug().noquote() << "ColumnSearchBar: a search reply without results";
                // No error and no lists marks an odd reply, whereas a failure carries its error.
                completion(std::nullopt, std::nullopt, std::nullopt);
                return;
            }
            completion(std::nullopt, page->ads, page->items);
        });
}

void ColumnSearchRequest::start(const QString &keyword, const QString &clipId, const QString &offset, QObject *context,
                                Completion completion)
{
    cancel();
    // Read after cancel has raised it, so this search holds the newest number until the next start
    // or cancel.
    const quint64 generation = m_generation;
    QPointer<QObject> guard(context);
    m_operation = search(keyword, clipId, offset,
                         [this, guard, generation, completion](const std::optional<pf::Error> &error,
                                                               const std::optional<AdItemList> &ads,
                                                               const std::optional<ItemList> &items) {
                             // The context owns this request: while it lives, so does the generation.
                             if (!guard || generation != m_generation)
                                 return;
                             // Cancelling is no failure to report, so the completion stays silent
                             // even if the generation still matches.
                             if (error && WelmURLError::isCancellation(*error))
                                 return;
                             completion(error, ads, items);
                         });
}

void ColumnSearchRequest::cancel()
{
    // The generation rises only after this call, so an answer given during it would still match
    // and is left to the cancellation check in start.
    if (const auto running = m_operation.lock())
        running->cancel();
    ++m_generation;
}
