/*
 * Checks the picture for anonymous users, which changes with the VIP state, and the stretchable
 * border frames, which exist for two styles only. Both need the app's real image resources, which
 * the fixture's base class is there for.
 */
#include "UIUtils/Images/JVSDUtilitiesAvatars.h"

#include "Core/Config/JurvanAppStatus.h"

#include "../UIUtilsTestSupport.h"

namespace {

class JVSDUtilitiesAvatarsTest : public ShippedResourcesTest
{
protected:
    // The VIP flag lives in a shared instance, so it is cleared for the tests that follow.
    ~JVSDUtilitiesAvatarsTest() override { JurvanAppStatus::sharedInstance().setIsVipNow(false); }
};

TEST_F(JVSDUtilitiesAvatarsTest, AnonymousPictureFollowsTheVipState)
{
    JurvanAppStatus::sharedInstance().setIsVipNow(false);
    const pf::Image plain = JVSDUtilitiesAvatars::imageForAnonymousUser();
    JurvanAppStatus::sharedInstance().setIsVipNow(true);
    const pf::Image vip = JVSDUtilitiesAvatars::imageForAnonymousUser();

    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(vip.isNull());
    EXPECT_EQ(plain.scale(), 2.0);
    // One pixel that differs is enough to show that two different pictures were loaded.
    EXPECT_NE(plain.bitmap().pixelColor(1, 1), vip.bitmap().pixelColor(1, 1));
}

TEST_F(JVSDUtilitiesAvatarsTest, BorderFramesForStylesElevenAndTwelveOnly)
{
    for (const qint32 style : {JVSDUtilitiesAvatars::BorderStyleStand, JVSDUtilitiesAvatars::BorderStyleStandAlternate}) {
        const pf::Image frame = JVSDUtilitiesAvatars::imageResizedForBorderImageStyleType(style);
        ASSERT_FALSE(frame.isNull());
        EXPECT_TRUE(frame.isResizable());
        EXPECT_EQ(frame.capInsets(), QMarginsF(2, 1, 2, 2));
        // Equal cache keys mean that both calls share the same pixel data, so the frame is not
        // built anew each time.
        EXPECT_EQ(JVSDUtilitiesAvatars::imageResizedForBorderImageStyleType(style).bitmap().cacheKey(),
                  frame.bitmap().cacheKey());
    }
    EXPECT_TRUE(JVSDUtilitiesAvatars::imageResizedForBorderImageStyleType(13).isNull());
    EXPECT_TRUE(JVSDUtilitiesAvatars::imageResizedForBorderImageStyleType(0).isNull());
}

} // namespace
