/*
 * Checks, case by case, whether tapping the post button is ignored, asks for a login or opens the
 * editor.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardPosting.h"

#include <gtest/gtest.h>

namespace {

using Gate = ColumnBoardPosting::Gate;

TEST(ColumnBoardPostingTest, ThePostButtonAsksForALoginOnlyWhereTheUserMayNotPost)
{
    struct Case {
        bool contrib;
        qint32 loginType;
        bool anonymous;
        bool vipNow;
        Gate gate;
    };
    // A column closed to contributions ignores the tap whatever the user is. In an open one a user
    // who isn't anonymous gets the editor, and an anonymous one only with login type 2 and vipNow
    // set.
    const Case cases[] = {
        {false, 0, false, false, Gate::Ignore},    {false, 1, true, true, Gate::Ignore},
        {true, 0, true, false, Gate::AskLogin},    {true, 0, true, true, Gate::AskLogin},
        {true, 0, false, false, Gate::OpenEditor}, {true, 2, true, true, Gate::OpenEditor},
        {true, 2, true, false, Gate::AskLogin},    {true, 2, false, false, Gate::OpenEditor},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ColumnBoardPosting::gate(c.contrib, c.loginType, c.anonymous, c.vipNow), c.gate)
            << c.contrib << c.loginType << c.anonymous << c.vipNow;
    }
}

} // namespace
