#pragma once

#include <QString>

// Notifications of the comment list that pages of other areas observe.
inline const QString Notification_CommentListNumChange = QStringLiteral("Notification_CommentListNumChange");
