#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The user refresh ("user/me"), which replaces the stored current user and the vendors it
// brings, social unbinding (which refreshes the user the same way) and a few small calls of the
// account, settings and search screens that hand their reply back as it came.
class JurvanSDLibraryUserServices : public JurvanSDLibraryBase
{
public:
    // Succeeds only for a reply without "code" from which a user builds; a failed refresh
    // stores nothing and answers (NO, the transport error or nil).
    static OperationPtr getUserMeWithCompletionBlock(ResultBlock result);
    static OperationPtr getVendorsWithCompletionBlock(CompletionBlock completion);
    // After a successful unbind the block hears the outcome of the user refresh that follows.
    static OperationPtr unbindTarget(const QString &target, ResultBlock result);
    // Nil content is sent as the empty text.
    static OperationPtr feedbackWithContent(const QString &content, ResultBlock result);
    static OperationPtr getAppItemsWithCompletionBlock(CompletionBlock completion);
    static OperationPtr searchArticlesWithKeywordFull(const QString &keyword, const QString &size,
                                                      const QString &offset, const QString &full,
                                                      CompletionBlock completion);

private:
    static bool storeRefreshedUser(const QJsonValue &reply);
};
