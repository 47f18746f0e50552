/*
 * Chooses between two server clients for listing, searching and setting regions, asking
 * BuildSettings on each call. The clients' functions take the same arguments, so callers need not
 * know which one answers, and the page size is fixed here for both.
 */
#include "ViewControllers/Settings/JurvanRegionsCalls.h"

#include "Core/API/Community/JurvanSDLibraryRegions.h"
#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/Config/BuildSettings.h"

// The completion is moved into whichever client is called; since the portal branch returns, it is
// never used after the move. The other two calls follow the same pattern.
JurvanRegionsCalls::OperationPtr JurvanRegionsCalls::regions(const QString &lbs, const QString &offset,
                                                             CompletionBlock completion)
{
    if (BuildSettings::isPortalBuild())
        return JurvanMultiRegionLibrary::getRegionsWithLBS(lbs, offset, kPageSize, std::move(completion));
    return JurvanSDLibraryRegions::getRegionsWithLBS(lbs, offset, kPageSize, std::move(completion));
}

JurvanRegionsCalls::OperationPtr JurvanRegionsCalls::search(const QString &keyword, const QString &lbs,
                                                            const QString &offset, CompletionBlock completion)
{
    if (BuildSettings::isPortalBuild())
        return JurvanMultiRegionLibrary::searchRegionsWithKeyword(keyword, lbs, offset, kPageSize, std::move(completion));
    return JurvanSDLibraryRegions::searchRegionsWithKeyword(keyword, lbs, offset, kPageSize, std::move(completion));
}

JurvanRegionsCalls::OperationPtr JurvanRegionsCalls::setRegion(const QString &regionId, CompletionBlock completion)
{
    if (BuildSettings::isPortalBuild())
        return JurvanMultiRegionLibrary::setRegionWithRegionId(regionId, std::move(completion));
    return JurvanSDLibraryRegions::setRegionWithRegionId(regionId, std::move(completion));
}
