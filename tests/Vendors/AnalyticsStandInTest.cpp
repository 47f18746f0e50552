#include "Vendors/Analytics/AnalyticsStandIn.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalyticsStandIn, KeepsOnlyTheLatestFinishedViews)
{
    AnalyticsStandIn service;
    for (int i = 0; i < AnalyticsStandIn::KeptPageViews + 5; ++i) {
        service.beginLogPageView(QString::number(i));
        service.endLogPageView(QString::number(i));
    }
    EXPECT_EQ(service.finishedPageViews().size(), AnalyticsStandIn::KeptPageViews);
    EXPECT_EQ(service.finishedPageViews().first().pageName, "5");
}

} // namespace
