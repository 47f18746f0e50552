#include "Core/API/Feeds/ServerAppCountsSource.h"

#include "Core/API/Feeds/JurvanSDLibraryContent.h"

namespace {

[[maybe_unused]] const bool serverAppCountsSourceInstalled = [] {
    AppCountsSource::install(std::make_shared<ServerAppCountsSource>());
    return true;
}();

} // namespace

void ServerAppCountsSource::fetchLatestCounts(Completion completion) const
{
    JurvanSDLibraryContent::getLatestAppCountsWithCompletionBlock(std::move(completion));
}
