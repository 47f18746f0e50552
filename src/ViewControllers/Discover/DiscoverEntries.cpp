/*
 * Splits the reply's entries by kind into two lists, each in the reply's order; a readable list
 * with neither kind gives an empty result, not the nullopt of an unreadable one.
 */
#include "ViewControllers/Discover/DiscoverEntries.h"

#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/RecordReader.h"

std::optional<DiscoverEntries> DiscoverEntries::fromReply(const QJsonValue &reply)
{
    const auto entries = RecordLists::listWithArray<JurvanDiscover>(reply);
    if (!entries)
        return std::nullopt;
    DiscoverEntries split;
    for (const auto &entry : *entries) {
        if (entry->entity == kGroupEntity)
            split.groups.append(entry);
        else if (entry->entity == kPeopleEntity)
            split.people.append(entry);
    }
    return split;
}
