#pragma once

#include <QString>

// Posted by a block-list row when its unblock button is tapped, with the row as the object
// (which answers user()). The forum's lists hear it beside the board card's notifications.
inline const QString kForumCellUnblock = QStringLiteral("kForumCellUnblock");
