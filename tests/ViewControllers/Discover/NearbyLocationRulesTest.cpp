/*
 * Tests the decisions of the nearby entry as pure functions of the services switch and the
 * authorization status. onStart() chooses the step when the screen opens, onAuthorizationChange()
 * the step when the status changes later, and locationText() writes the position for the request.
 */
#include "ViewControllers/Discover/NearbyLocationRules.h"

#include "Platform/Device/Location.h"

#include <gtest/gtest.h>

namespace {

using Status = NearbyLocationRules::Status;
using Step = NearbyLocationRules::Step;

} // namespace

// While-in-use permission is enough, and a first visit asks and waits for the answer instead of
// showing the screen's own alert beside the system's question.
TEST(NearbyLocationRulesTest, StartAndAnswerTakeWhileInUseAndWaitForTheUser)
{
    // At the start the switch comes before the status: with services off, every status listed
    // gives the same alert. On a change the status comes first for two of them: undetermined waits
    // and denied leaves, whatever the switch says. Denied thus alerts at the start but leaves on a
    // change, when the user has just refused.
    const struct {
        bool enabled;
        Status status;
        Step onStart;
        Step onChange;
    } cases[] = {
        {true, Status::NotDetermined, Step::AskAndWait, Step::Wait},
        {true, Status::AuthorizedWhenInUse, Step::Locate, Step::Locate},
        {true, Status::AuthorizedAlways, Step::Locate, Step::Locate},
        {true, Status::Denied, Step::AlertNotAuthorized, Step::Leave},
        {true, Status::Restricted, Step::AlertNotAuthorized, Step::AlertNotAuthorized},
        {false, Status::NotDetermined, Step::AlertServicesOff, Step::Wait},
        {false, Status::AuthorizedWhenInUse, Step::AlertServicesOff, Step::AlertServicesOff},
        {false, Status::Denied, Step::AlertServicesOff, Step::Leave},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", status " << int(c.status));
        EXPECT_EQ(NearbyLocationRules::onStart(c.enabled, c.status), c.onStart);
        EXPECT_EQ(NearbyLocationRules::onAuthorizationChange(c.enabled, c.status), c.onChange);
    }
}

TEST(NearbyLocationRulesTest, TheLocationIsLatitudeLongitudeAndAltitude)
{
    // Six decimals are written even for whole numbers, so -3 becomes -3.000000, and the sign is
    // kept in all three places.
    EXPECT_EQ(NearbyLocationRules::locationText({30.25, 120.15, 12.5, {}}),
              QStringLiteral("30.250000,120.150000,12.500000"));
    EXPECT_EQ(NearbyLocationRules::locationText({-33.5, -70.25, -3, {}}),
              QStringLiteral("-33.500000,-70.250000,-3.000000"));
}
