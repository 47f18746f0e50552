#pragma once

#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanServiceProvider;

// The providers a list screen shows and its paging cursor, apart from the screen: the first page
// replaces the rows, later pages append, and a phone call raises the count of the called
// provider on a copy, so a record another screen holds never changes under it.
class ServiceProviderListRules
{
public:
    using Provider = std::shared_ptr<JurvanServiceProvider>;
    using Providers = QList<Provider>;

    // The providers of a reply's "items"; nil when the reply has no such array. Elements that
    // are no dictionary are dropped.
    static std::optional<Providers> providersOfReply(const QJsonValue &reply);
    // The count after one more call, as decimal text ("" and "abc" count as 0).
    static QString raisedCallCount(const QString &times);

    const Providers &providers() const { return m_providers; }
    int count() const { return int(m_providers.size()); }
    Provider providerAt(int row) const;

    void replace(const Providers &providers) { m_providers = providers; }
    void append(const Providers &providers) { m_providers.append(providers); }
    void insertFirst(const Provider &provider) { m_providers.prepend(provider); }
    // Every entry of the same provider (same id) goes.
    void removeEqual(const JurvanServiceProvider &provider);
    // The first provider with the id becomes a copy with one more call; false when none has it.
    bool raiseCallCount(const QString &spId);

    // The cursor of the following page. A reply without "next" ends the list as "-1" does, so
    // a server that leaves it out never gets the first page asked for again and again.
    QString next() const { return m_paging.next(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    // Each page's cursor decides alone, a first page's or a next one's.
    void takeNext(const QJsonValue &reply) { m_paging.takeFirstPageCursorOf(reply); }

private:
    Providers m_providers;
    CursorPaging m_paging{&CursorPaging::endsAtNegativeOrNone};
};
