#pragma once

#include <QString>

// Posted by the chat-group detail when a refetch changes the user's standing in the group; the
// object is the new group (pf::CodingPtr holding a JurvanGroup).
inline const QString JurvanGroupDetailVisibleStateChangedNotification =
    QStringLiteral("JurvanGroupDetailVisibleStateChangedNotification");
