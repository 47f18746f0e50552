/*
 * Checks how a reply is judged by its result and code members: refusal and acceptance are separate
 * questions, and a reply with neither member answers no to both.
 */
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"

#include "Core/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(JurvanServiceRefusal, AResultOrCodeOtherThanZeroRefusesAndOnlyAnAnswerWithoutOneAccepts)
{
    // Either member alone can refuse: code 0 with result 3 is a refusal. Text "0" and null refuse
    // as well, while false counts as zero.
    const struct
    {
        const char *reply;
        bool refusal;
        bool acceptance;
    } cases[] = {
        {R"({"result":0})", false, true},
        {R"({"code":0,"id":5})", false, true},
        {R"({"code":3,"message":"已举报"})", true, false},
        {R"({"code":0,"result":3})", true, false},
        {R"({"code":"0"})", true, false},
        {R"({"code":false})", false, true},
        {R"({"code":null})", true, false},
        {R"({"id":5})", false, false},
        {"{}", false, false},
        {"[0]", false, false},
        {"0", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(JurvanServiceRefusal::isRefusal(coretest::json(c.reply)), c.refusal);
        EXPECT_EQ(JurvanServiceRefusal::isAcceptance(coretest::json(c.reply)), c.acceptance);
    }
}

} // namespace
