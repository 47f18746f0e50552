#pragma once

#include <QString>

// What the draft upload queue announces. The object of the draft notifications is the draft, a
// pf::CodingPtr holding a JurvanDraft.
// The server took the post: user info "message" (the words for the user) and "success" (true).
inline const QString DraftPostFinishedNotification = QStringLiteral("DraftPostFinishedNotification");
// The post failed: after a refusing reply "message" and "success" (false); after a failed
// transfer no user info.
inline const QString DraftPostFailedNotification = QStringLiteral("DraftPostFailedNotification");
// A network check failed before anything was sent; no object, no user info.
inline const QString DraftPostManagerNetworkFailedNotification
    = QStringLiteral("DraftPostManagerNetworkFailedNotification");
// A draft's status or progress changed; no user info.
inline const QString DraftProgressChangedNotification = QStringLiteral("DraftProgressChangedNotification");

inline const QString DraftPostManagerErrorMessageUserInfoKey = QStringLiteral("message");
inline const QString DraftPostManagerSuccessUserInfoKey = QStringLiteral("success");
