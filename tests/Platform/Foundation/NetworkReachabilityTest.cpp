#include "Platform/Foundation/NetworkReachability.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkReachability, OnlyANetworkKnownToBeDownIsUnreachable)
{
    using R = QNetworkInformation::Reachability;
    const std::pair<R, bool> cases[] = {
        {R::Unknown, true}, {R::Disconnected, false}, {R::Local, true}, {R::Site, true}, {R::Online, true},
    };
    for (const auto &[reachability, reachable] : cases)
        EXPECT_EQ(pf::NetworkReachability::isReachable(reachability), reachable) << int(reachability);
}

TEST(NetworkReachability, FollowsTheBackendOrCountsAsReachableWithoutOne)
{
    EXPECT_TRUE(pf::NetworkReachability(nullptr).isReachable());
    const bool shared = pf::NetworkReachability::shared().isReachable();
    if (const QNetworkInformation *backend = QNetworkInformation::instance())
        EXPECT_EQ(shared, pf::NetworkReachability::isReachable(backend->reachability()));
    else
        EXPECT_TRUE(shared);
}

} // namespace
