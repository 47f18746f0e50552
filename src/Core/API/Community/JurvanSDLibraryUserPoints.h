#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The user's address, posts, points, point rules and daily sign-in, and the member check and
// confirmation that end the SMS registration and binding. Replies go to the caller unchanged.
class JurvanSDLibraryUserPoints : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryUserPoints() = delete;

    static OperationPtr setUserAddr(const QString &addr, CompletionBlock completion);
    // "size" only when above 0.
    static OperationPtr getPostsWithUserId(const QString &userId, const QString &offset, qint32 size,
                                           CompletionBlock completion);
    static OperationPtr getUserScoreWithCompletionBlock(CompletionBlock completion);
    static OperationPtr getScoreRulesWithCompletionBlock(CompletionBlock completion);
    static OperationPtr userSignWithCompletionBlock(CompletionBlock completion);
    static OperationPtr getMemberInfoWithCompletionBlock(CompletionBlock completion);
    static OperationPtr checkMemberWithCode(const QString &code, CompletionBlock completion);
    // Sent with the device-fingerprint "sec"; the avatar is an image id.
    static OperationPtr memberConfirmWithNickName(const QString &nick, const QString &password, const QString &code,
                                                  const QString &avatar, CompletionBlock completion);
};
