#include "Platform/Foundation/Error.h"

#include <gtest/gtest.h>

TEST(Error, CarriesDomainCodeAndTexts)
{
    const auto error = pf::Error::withDescription("com.welm.error.service", -1011,
                                                  "service response failed", "response: 500");
    EXPECT_EQ(error.domain(), "com.welm.error.service");
    EXPECT_EQ(error.code(), -1011);
    EXPECT_EQ(error.localizedDescription(), "service response failed");
    EXPECT_EQ(error.localizedFailureReason(), "response: 500");
}

TEST(Error, FallsBackToGenericDescriptionWithoutOne)
{
    const pf::Error error("JurvanAPIError", -1);
    EXPECT_TRUE(error.localizedFailureReason().isNull());
    EXPECT_TRUE(error.localizedDescription().contains(QStringLiteral("未能完成操作。（“JurvanAPIError”错误 -1。）")));
}
