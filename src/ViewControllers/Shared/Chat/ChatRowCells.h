#pragma once

#include <QString>

class JurvanGroup;
class JurvanUser;
class JVSDSettingsViewCell;

namespace pf {
class TableView;
} // namespace pf

// The rows of the group, member and people lists: settings cells in the icon-and-subtitle
// style, 65 points high, without a selection look. Group icons come at the icon's size, user
// icons as avatars.
class ChatRowCells
{
public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");

    ChatRowCells() = delete;

    static qreal rowHeight();
    // A reused cell, or a new one; `made` says which.
    static JVSDSettingsViewCell *dequeue(pf::TableView *table, bool *made);
    static void fillUser(JVSDSettingsViewCell *cell, const JurvanUser *user);
    static void fillGroup(JVSDSettingsViewCell *cell, const JurvanGroup *group);
};
