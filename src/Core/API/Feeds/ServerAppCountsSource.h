#pragma once

#include "Core/Config/AppCountsSource.h"

// The new-content counts from the server's counts call (JurvanSDLibraryContent). Installed at
// start-up.
class ServerAppCountsSource final : public AppCountsSource
{
public:
    void fetchLatestCounts(Completion completion) const override;
};
