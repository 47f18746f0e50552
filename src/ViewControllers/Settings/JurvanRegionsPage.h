#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class JurvanRegion;

// One page of "portal/regions" or "portal/search" as the region chooser reads it: the regions of
// "items" (entries that are not non-empty dictionaries are skipped) and the cursor of the next page.
struct JurvanRegionsPage
{
    // False when the reply had no "items" array: the rows the chooser holds stay as they are.
    bool hasItems = false;
    QList<std::shared_ptr<JurvanRegion>> regions;
    // "-1" or a missing "next" means no further page; the cursor is then null.
    QString next;

    bool isLast() const { return endsAt(next); }
    // Whether a page's cursor, as next holds it, ends its list.
    static bool endsAt(const QString &next) { return next.isNull(); }

    static JurvanRegionsPage fromReply(const QJsonValue &reply);
};
