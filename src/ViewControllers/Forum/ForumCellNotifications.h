#pragma once

#include "ViewControllers/Shared/BlockList/BlockListNotifications.h"

#include <QString>

// What a board post card tells the visible list. Each is posted on the
// default centre with the cell as its object; the list reads the cell's post.

// userInfo "isLike": the state the tap asks for.
inline const QString kForumCellLike = QStringLiteral("kForumCellLike");
// userInfo kForumCellShowCommentKeyboardKey: 1 from the comment button, 0 from the preview box.
inline const QString kForumCellComment = QStringLiteral("kForumCellComment");
inline const QString kForumCellShare = QStringLiteral("kForumCellShare");
inline const QString kForumCellMore = QStringLiteral("kForumCellMore");
// userInfo "view" (the image view), "imageIds" (QStringList) and "currentIndex" (qint64).
inline const QString kForumCellImageTapped = QStringLiteral("kForumCellImageTapped");
inline const QString kForumCellAvatarTapped = QStringLiteral("kForumCellAvatarTapped");
// kForumCellUnblock comes from the block-list row's header above.

inline const QString kForumCellShowCommentKeyboardKey = QStringLiteral("kForumCellShowCommentKeyboardKey");
