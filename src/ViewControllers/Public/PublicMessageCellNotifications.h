#pragma once

#include <QString>

// What a conversation's message cell and its bubble report. The conversation screen observes
// them while it is shown and acts on the message.

// Bubble, picture tapped; object: the message (pf::CodingPtr holding the JurvanPublic).
inline const QString PublicMessageCellImageTappedNotification = QStringLiteral("PublicMessageCellImageTappedNotification");
// Bubble, phone number tapped in a text; object: the number (QString).
inline const QString PublicMessageCellTelTappedNotification = QStringLiteral("PublicMessageCellTelTappedNotification");
// Bubble, web link tapped in a text (http or https only); object: the QUrl.
inline const QString PublicMessageCellLinkTappedNotification = QStringLiteral("PublicMessageCellLinkTappedNotification");
// Cell, menu item "删除" / "复制"; object: the cell (QObject *).
inline const QString PublicCellDeleteMenuTappedNotification = QStringLiteral("PublicCellDeleteMenuTappedNotification");
inline const QString PublicCellCopyMenuTappedNotification = QStringLiteral("PublicCellCopyMenuTappedNotification");
// Cell, retry mark of a failed send tapped; object: the cell.
inline const QString PublicCellRetryTappedNotification = QStringLiteral("PublicCellRetryTappedNotification");
// Cell, avatar of a received message tapped; object: the cell.
inline const QString kPublicCellAvatarTappedNotification = QStringLiteral("kPublicCellAvatarTappedNotification");
// Posted by the conversation screen when it has a sender's user record; object: the sender's
// user id (QString); user info "user": the JurvanUser as a pf::CodingPtr.
inline const QString PublicCellRefreshUserNameNotification = QStringLiteral("PublicCellRefreshUserNameNotification");
