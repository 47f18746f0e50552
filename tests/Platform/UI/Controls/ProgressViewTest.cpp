#include "Platform/UI/Controls/ProgressView.h"

#include <gtest/gtest.h>

TEST(ProgressView, ClampsProgress)
{
    pf::ProgressView progress(QRectF(0, 0, 200, 2));
    progress.setProgress(1.7);
    EXPECT_EQ(progress.progress(), 1.0);
    progress.setProgress(-1);
    EXPECT_EQ(progress.progress(), 0.0);
}
