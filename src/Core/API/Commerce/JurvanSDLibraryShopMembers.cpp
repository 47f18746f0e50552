/*
 * Builds the requests for a shop's membership: opening it, joining and leaving, listing members,
 * asking about membership and messaging the members. The methods that take two required texts test
 * them for null here and refuse the call before a request is built, while those with a single
 * required value pass it with its key to a base class helper. Requests that change membership take
 * a different helper or GET variant from those that only read it. The message to members is the
 * one POST.
 */
#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"

#include "Core/API/FacadeBase/FacadeParameters.h"

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::openMemberFunctionWithShopId(
    const QString &shopId, const QString &intro, CompletionBlock completion)
{
    // Either text being null refuses the whole call. An empty introduction that is not null
    // passes, so a shop can be opened with a blank one.
    if (shopId.isNull() || intro.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPathSentOnce(QStringLiteral("order/openMember"),
                                       {{ItemIdKey, shopId}, {QStringLiteral("intro"), intro}}, std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::joinMemberWithShopId(const QString &shopId,
                                                                                          CompletionBlock completion)
{
    // Uses changeWithRequired, as leaving does, while the membership queries below use
    // getWithRequired. A new call that alters membership belongs with the first kind.
    return changeWithRequired(QStringLiteral("order/joinMember"), ItemIdKey, shopId, std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::removeMemberWithShopId(
    const QString &shopId, CompletionBlock completion)
{
    return changeWithRequired(QStringLiteral("order/removeMember"), ItemIdKey, shopId, std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::getMemberListOfShopId(const QString &shopId,
                                                                                           CompletionBlock completion)
{
    // The null offset is what marks the start of the list: the overload below filters it out, so
    // the request carries the shop id alone.
    return getMemberListOfShopId(shopId, QString(), std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::getMemberListOfShopId(const QString &shopId,
                                                                                           const QString &offset,
                                                                                           CompletionBlock completion)
{
    if (shopId.isNull())
        return refuseMissingArgument(std::move(completion));
    // The shop id is known to be non-null by now, so only the offset can be dropped. An offset of
    // "40" is sent beside the id; a null one leaves just the id. No page size is sent.
    return client().GETOperationOfPath(QStringLiteral("order/members"),
                                       FacadeParameters::withoutNil({{ItemIdKey, shopId}, {OffsetKey, offset}}),
                                       std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::getMyMembersWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("my/members"), {}, std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::isMemberOfShopId(const QString &shopId,
                                                                                      CompletionBlock completion)
{
    // The key is written out as "id" here instead of taken from ItemIdKey, so a change to that
    // constant does not reach this request.
    return getWithRequired(QStringLiteral("order/isMember"), QStringLiteral("id"), shopId, std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::isMembersOfShops(const QString &shopIds,
                                                                                      CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("order/memberStatus"), QStringLiteral("ids"), shopIds, std::move(completion));
}

JurvanSDLibraryShopMembers::OperationPtr JurvanSDLibraryShopMembers::sendMembersOfShopId(const QString &shopId,
                                                                                         const QString &message,
                                                                                         CompletionBlock completion)
{
    // Both texts are needed, and the test is for null only, so an empty message still goes out.
    if (shopId.isNull() || message.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().POSTOperationOfPath(QStringLiteral("order/message"),
                                        {{QStringLiteral("text"), message}, {ItemIdKey, shopId}},
                                        std::move(completion));
}
