#pragma once

#include "ViewControllers/Shared/ColumnSearch/ColumnSearchReply.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class WelmRequestOperation;

namespace pf {
class Error;
} // namespace pf

// The column search of one bar: GET "search/article" for a keyword in a column, 20 a page. One
// search is in flight at a time: a new one cancels the one before, and only the newest search's
// reply is handed on, so a cancelled, superseded or late reply changes nothing. GUI thread.
class ColumnSearchRequest
{
public:
    using ItemList = ColumnSearchReply::ItemList;
    using AdItemList = ColumnSearchReply::AdItemList;
    // (error, promoted items, result items); both lists nil after a failure or an odd reply.
    using Completion = std::function<void(const std::optional<pf::Error> &error, const std::optional<AdItemList> &ads,
                                          const std::optional<ItemList> &items)>;

    static constexpr int kPageSize = 20;

    ColumnSearchRequest() = default;
    ~ColumnSearchRequest();
    ColumnSearchRequest(const ColumnSearchRequest &) = delete;
    ColumnSearchRequest &operator=(const ColumnSearchRequest &) = delete;

    // One search, the offset left out when null; the completion runs once on the GUI thread.
    static std::shared_ptr<WelmRequestOperation> search(const QString &keyword, const QString &clipId,
                                                        const QString &offset, Completion completion);

    // Replaces the search in flight; the reply reaches the completion while the context lives.
    void start(const QString &keyword, const QString &clipId, const QString &offset, QObject *context,
               Completion completion);
    // The search in flight is cancelled and its reply dropped.
    void cancel();

private:
    std::weak_ptr<WelmRequestOperation> m_operation;
    // Bumped by every start and cancel, so that only the newest search's reply is handed on.
    quint64 m_generation = 0;
};
