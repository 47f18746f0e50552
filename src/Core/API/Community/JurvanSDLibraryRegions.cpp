/*
 * Builds the portal region requests and hands each reply to the caller's block without reading it.
 * The two filtered queries collect the optional texts first and then add the page size, while the
 * choice of a region is posted. Nothing is kept between calls, so a caller that pages must pass
 * the next offset itself.
 */
#include "Core/API/Community/JurvanSDLibraryRegions.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

using RegionsArea = JurvanSDLibraryRegions;

RegionsArea::OperationPtr RegionsArea::getRegionsWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("portal/regions"), {}, std::move(completion));
}

RegionsArea::OperationPtr RegionsArea::getRegionsWithLBS(const QString &lbs, const QString &offset, qint32 size,
                                                         CompletionBlock completion)
{
    // Texts that were not given are left out of the query instead of being sent empty.
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("lbs"), lbs}, {QStringLiteral("offset"), offset}});
    NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("portal/regions"), parameters, std::move(completion));
}

RegionsArea::OperationPtr RegionsArea::searchRegionsWithKeyword(const QString &keyword, const QString &lbs,
                                                                const QString &offset, qint32 size,
                                                                CompletionBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil(
        {{QStringLiteral("keyword"), keyword}, {QStringLiteral("lbs"), lbs}, {QStringLiteral("offset"), offset}});
    NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("portal/search"), parameters, std::move(completion));
}

RegionsArea::OperationPtr RegionsArea::setRegionWithRegionId(const QString &regionId, CompletionBlock completion)
{
    // A null id becomes an empty text, so "region" is present in the request even when no region
    // was chosen.
    return client().POSTOperationOfPath(QStringLiteral("portal/setRegion"),
                                        {{QStringLiteral("region"), regionId.isNull() ? QStringLiteral("") : regionId}},
                                        std::move(completion));
}
