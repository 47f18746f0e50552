#pragma once

#include "Core/API/Commerce/PlacedOrderSearch.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanOrder;
struct OrderPageReply;

// The order placings whose outcome is not known, kept on the device (one file each, written
// whole and renamed into place) from before the request leaves until the server's answer or a
// look among the buyer's orders settles them, so that no new confirmation of the same shop and
// products, and no restart, places that order again unknowingly. One entry per shop and products,
// per signed-in user. GUI thread only.
class PendingOrderPlacings
{
public:
    struct Entry {
        PlacedOrderSearch::Placing placing;
        QDateTime sentAt; // the device's time when it left: told, never compared with the server's
        bool payOnline = false;
    };

    PendingOrderPlacings();

    // Whether a user is signed in; nothing is kept for nobody.
    bool isUsable() const { return !m_folder.isEmpty(); }
    // `written` hears, on the main queue, whether the entry is on disk; not called when keep
    // answers false.
    bool keep(const Entry &entry, std::function<void(bool written)> written);
    void remove(const QString &formId, const QMap<QString, qint32> &counts);
    std::optional<Entry> find(const QString &formId, const QMap<QString, qint32> &counts) const;
    QList<Entry> entries() const;
    // Drops every kept placing whose order the page of the buyer's newest orders shows.
    void settle(const OrderPageReply &page);

private:
    QString pathOf(const QString &formId, const QMap<QString, qint32> &counts) const;
    static std::optional<Entry> entryFrom(const QVariant &stored);

    QString m_folder;
};
