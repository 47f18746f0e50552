#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonValue>
#include <QString>

// The portal build's own calls, through the portal's client (PortalAPIClient): the regions a
// user may choose from, the choice itself, the portal's start-up data, version and share text.
class JurvanMultiRegionLibrary : public JurvanSDLibraryBase
{
public:
    JurvanMultiRegionLibrary() = delete;

    static OperationPtr getRegionsWithCompletionBlock(CompletionBlock completion);
    // Location and cursor are left out when nil; the size is always sent.
    static OperationPtr getRegionsWithLBS(const QString &lbs, const QString &offset, qint64 size,
                                          CompletionBlock completion);
    static OperationPtr searchRegionsWithKeyword(const QString &keyword, const QString &lbs, const QString &offset,
                                                 qint64 size, CompletionBlock completion);
    // A region id that is not text (a number, nil) is sent as the empty text.
    static OperationPtr setRegionWithRegionId(const QJsonValue &regionId, CompletionBlock completion);
    static OperationPtr getPortalStartUpInfoWithCompletionBlock(CompletionBlock completion);
    // Both need the build's portal id; without one nothing is sent and the block gets the
    // missing-argument error.
    static OperationPtr getPortalAppVersionWithCompletionBlock(CompletionBlock completion);
    static OperationPtr getShareTextWithCompletionBlock(CompletionBlock completion);

private:
    static OperationPtr regionsPage(const QString &path, QVariantMap parameters, const QString &lbs,
                                    const QString &offset, qint64 size, CompletionBlock completion);
};
