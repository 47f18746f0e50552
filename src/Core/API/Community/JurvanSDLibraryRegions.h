#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The region list of a portal application (used when the build has no portal id), searched by
// place or keyword, and the user's choice of region. Replies go to the caller unchanged.
class JurvanSDLibraryRegions : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryRegions() = delete;

    static OperationPtr getRegionsWithCompletionBlock(CompletionBlock completion);
    // "lbs" and "offset" when given; "size" always.
    static OperationPtr getRegionsWithLBS(const QString &lbs, const QString &offset, qint32 size,
                                          CompletionBlock completion);
    static OperationPtr searchRegionsWithKeyword(const QString &keyword, const QString &lbs, const QString &offset,
                                                 qint32 size, CompletionBlock completion);
    // "region" is always sent; no region id sends the empty text.
    static OperationPtr setRegionWithRegionId(const QString &regionId, CompletionBlock completion);
};
