#pragma once

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanDiscover;

// The discover menu's two sections from "discover/types2" (a list of entries): group entries
// ("entity" 1) and people entries ("entity" 0); entries of other kinds are not shown.
struct DiscoverEntries
{
    using Entries = QList<std::shared_ptr<JurvanDiscover>>;

    static constexpr qint32 kPeopleEntity = 0;
    static constexpr qint32 kGroupEntity = 1;

    Entries groups;
    Entries people;

    // Nil for a reply that is not a list (a failure, an error envelope).
    static std::optional<DiscoverEntries> fromReply(const QJsonValue &reply);
    bool isEmpty() const { return groups.isEmpty() && people.isEmpty(); }
};
