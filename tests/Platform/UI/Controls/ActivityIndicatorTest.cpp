#include "Platform/UI/Controls/ActivityIndicator.h"

#include <gtest/gtest.h>

TEST(ActivityIndicator, ShowsOnlyWhileAnimatingUnlessToldOtherwise)
{
    pf::ActivityIndicator spinner(pf::ActivityIndicator::Style::Gray);
    EXPECT_EQ(spinner.frame().size(), QSizeF(20, 20));
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    spinner.startAnimating();
    EXPECT_TRUE(spinner.isAnimating());
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_FALSE(spinner.isAnimating());
    EXPECT_TRUE(spinner.isHidden());
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_EQ(pf::ActivityIndicator(pf::ActivityIndicator::Style::WhiteLarge).frame().size(), QSizeF(37, 37));
}

