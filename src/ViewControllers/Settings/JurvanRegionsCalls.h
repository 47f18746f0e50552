#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The region chooser's three server calls, sent through the portal's client in a portal build and
// through the application's client otherwise; both send the same paths and parameters. Pages are
// 30 regions; nil location and cursor are left out.
class JurvanRegionsCalls
{
public:
    using OperationPtr = JurvanSDLibraryBase::OperationPtr;
    using CompletionBlock = JurvanSDLibraryBase::CompletionBlock;

    static constexpr int kPageSize = 30;

    JurvanRegionsCalls() = delete;

    static OperationPtr regions(const QString &lbs, const QString &offset, CompletionBlock completion);
    static OperationPtr search(const QString &keyword, const QString &lbs, const QString &offset,
                               CompletionBlock completion);
    static OperationPtr setRegion(const QString &regionId, CompletionBlock completion);
};
