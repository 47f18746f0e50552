#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"

#include <QString>

// A shop's membership: the owner opens it with an introduction, users join and leave, the owner
// lists the members and writes to all of them. Replies go to the block unchanged.
class JurvanSDLibraryShopMembers : public JurvanSDLibraryCommerceBase
{
public:
    JurvanSDLibraryShopMembers() = delete;

    static OperationPtr openMemberFunctionWithShopId(const QString &shopId, const QString &intro,
                                                     CompletionBlock completion);
    static OperationPtr joinMemberWithShopId(const QString &shopId, CompletionBlock completion);
    static OperationPtr removeMemberWithShopId(const QString &shopId, CompletionBlock completion);
    static OperationPtr getMemberListOfShopId(const QString &shopId, CompletionBlock completion);
    static OperationPtr getMemberListOfShopId(const QString &shopId, const QString &offset,
                                              CompletionBlock completion);
    // The shops whose membership the signed-in user holds.
    static OperationPtr getMyMembersWithCompletionBlock(CompletionBlock completion);
    static OperationPtr isMemberOfShopId(const QString &shopId, CompletionBlock completion);
    // The shop ids as one text the caller joined.
    static OperationPtr isMembersOfShops(const QString &shopIds, CompletionBlock completion);
    static OperationPtr sendMembersOfShopId(const QString &shopId, const QString &message,
                                            CompletionBlock completion);
};
