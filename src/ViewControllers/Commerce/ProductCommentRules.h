#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QString>
#include <QtGlobal>

// The rules of the product messages screen that need no widgets: the title, the text limit,
// how a reply is written, the like count, who may write and whose message a row is. Any thread.
class ProductCommentRules
{
public:
    static constexpr qsizetype kTextLimit = 150;

    static inline const QString Title = QStringLiteral("全部留言");
    static inline const QString Placeholder = QStringLiteral("写留言…");
    static inline const QString TooLongText = QStringLiteral("超过字数限制");
    static inline const QString LoadFailedText = FetchTexts::Failed;
    static inline const QString DeleteFailedText = QStringLiteral("删除失败");

    enum class SheetAction { Delete, Report };

    ProductCommentRules() = delete;

    // Counted in UTF-16 units, untrimmed: a character outside the basic plane counts 2.
    static bool isTooLong(const QString &text) { return text.size() > kTextLimit; }
    // "回复 N: T", what goes out for a reply.
    static QString replyText(const QString &userName, const QString &text);
    // "回复 N:" while replying to N, else "写留言…".
    static QString placeholder(const QString &replyingUserName, bool replying);
    // "全部留言" below 1, else "全部留言 (N)".
    static QString title(qint32 count);
    // The count after the user's tap: one less when it was liked, one more otherwise, never
    // below 0.
    static qint32 toggledLikeCount(bool liked, qint32 likedCount);
    // Writing needs a user who is not anonymous, or, for an app with a login type, a VIP one.
    static bool isLoginUser(int loginType, bool vipNow, bool anonymous);
    // Ids compared as exact text; a message without author id is another's.
    static bool isOwn(const QString &authorId, const QString &currentUserId);
    // An author's home opens for another author with an id.
    static bool opensAuthorHome(const QString &authorId, const QString &currentUserId);
    static SheetAction sheetAction(const QString &authorId, const QString &currentUserId);
    static QString sheetActionTitle(SheetAction action);
};
