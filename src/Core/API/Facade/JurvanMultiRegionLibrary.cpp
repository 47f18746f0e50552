/*
 * Wraps the portal's calls as static methods that keep no state: each one puts together a path and
 * parameters, hands them with the completion block to the shared portal client and returns the
 * operation. The paged region calls go through one helper, so they send location, cursor and size
 * alike. The calls that need the portal id read it from the current client context each time and
 * refuse before any request is made when it is empty.
 */
#include "Core/API/Facade/JurvanMultiRegionLibrary.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Transport/PortalAPIClient.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::getRegionsWithCompletionBlock(CompletionBlock completion)
{
    // Asks the same path as the paged variant but without parameters, so page size and starting
    // point are left to the server.
    return PortalAPIClient::sharedClient().GETOperationOfPath(QStringLiteral("portal/regions"), {}, std::move(completion));
}

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::getRegionsWithLBS(const QString &lbs,
                                                                                   const QString &offset, qint64 size,
                                                                                   CompletionBlock completion)
{
    return regionsPage(QStringLiteral("portal/regions"), {}, lbs, offset, size, std::move(completion));
}

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::searchRegionsWithKeyword(
    const QString &keyword, const QString &lbs, const QString &offset, qint64 size, CompletionBlock completion)
{
    // A nil keyword is left out of the request, not sent as empty text.
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("keyword"), keyword}});
    return regionsPage(QStringLiteral("portal/search"), parameters, lbs, offset, size, std::move(completion));
}

// The parameters are taken by value, so each caller passes its own starting set, empty for the
// plain list or holding the keyword for a search, and the paging entries are added to that copy.
JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::regionsPage(const QString &path,
                                                                             QVariantMap parameters,
                                                                             const QString &lbs,
                                                                             const QString &offset, qint64 size,
                                                                             CompletionBlock completion)
{
    NSMutableDictionaryUtility::safeSetObject(parameters, lbs, QStringLiteral("lbs"));
    NSMutableDictionaryUtility::safeSetObject(parameters, offset, QStringLiteral("offset"));
    // Set without a condition, unlike the two entries above, so a size of 0 is sent as well.
    NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return PortalAPIClient::sharedClient().GETOperationOfPath(path, parameters, std::move(completion));
}

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::setRegionWithRegionId(const QJsonValue &regionId,
                                                                                       CompletionBlock completion)
{
    // Tests the type first because toString() gives a null string for anything but text; the
    // literal keeps the value empty but not null. The id "12" is sent as it is, the number 12 as
    // empty text.
    const QString region = regionId.isString() ? regionId.toString() : QStringLiteral("");
    return PortalAPIClient::sharedClient().POSTOperationOfPath(QStringLiteral("portal/setRegion"),
                                                               {{QStringLiteral("region"), region}},
                                                               std::move(completion));
}

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::getPortalStartUpInfoWithCompletionBlock(
    CompletionBlock completion)
{
    return PortalAPIClient::sharedClient().GETOperationOfPath(QStringLiteral("portal/startup"), {}, std::move(completion));
}

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::getPortalAppVersionWithCompletionBlock(
    CompletionBlock completion)
{
    const QString portalId = WelmClientContext::current()->portalId();
    // The block is moved either into the refusal or into the request, never both, so it must not
    // be used after this branch.
    if (portalId.isEmpty())
        return refuseMissingArgument(std::move(completion));
    return PortalAPIClient::sharedClient().GETOperationOfPath(
        QStringLiteral("version"), {{QStringLiteral("app"), portalId}, {QStringLiteral("client"), QStringLiteral("iphone")}},
        std::move(completion));
}

JurvanMultiRegionLibrary::OperationPtr JurvanMultiRegionLibrary::getShareTextWithCompletionBlock(
    CompletionBlock completion)
{
    const QString portalId = WelmClientContext::current()->portalId();
    // The same refusal as for the version call: the id is the request's only parameter, so without
    // it there is nothing to ask for.
    if (portalId.isEmpty())
        return refuseMissingArgument(std::move(completion));
    return PortalAPIClient::sharedClient().GETOperationOfPath(QStringLiteral("share/appText"),
                                                              {{QStringLiteral("app"), portalId}}, std::move(completion));
}
