/*
 * Runs facade calls that change data through GET requests and checks that a lost answer does not
 * make the client send them again. Each case pairs a call with its server path. The test signs in,
 * makes one harmless call to open a connection, injects a fault on the path, runs the call and
 * counts what the server recorded.
 */
#include "CommerceApiTest.h"

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

using namespace commerceapitest;
using Library = JurvanSDLibrary;
using Block = JurvanSDLibraryBase::CompletionBlock;

namespace {

struct ChangingGetCase
{
    const char *name;
    CommerceCall call;
    const char *path;
};

// GoogleTest uses this to print the parameter, so a failure shows the case's name and not raw
// bytes.
void PrintTo(const ChangingGetCase &changing, std::ostream *out)
{
    *out << changing.name;
}

const ChangingGetCase changingGets[] = {
    {"join", [](Block b) { return Library::joinMemberWithShopId("6005", b); }, "/api/order/joinMember"},
    {"leave", [](Block b) { return Library::removeMemberWithShopId("6001", b); }, "/api/order/removeMember"},
    {"follow", [](Block b) { return Library::followUser("2002", b); }, "/api/user/follow"},
    {"like a provider", [](Block b) { return Library::likeServiceProvider("7001", b); }, "/api/sp/like"},
    {"pin a product", [](Block b) { return Library::pinProduct("8001", b); }, "/api/product/pin"},
    {"remove a comment", [](Block b) { return Library::removeCommentWithId("5001", b); }, "/api/user/removeComment"},
    {"sign in for points", [](Block b) { return Library::userSignWithCompletionBlock(b); }, "/api/user/sign"},
    {"online pay", [](Block b) { return Library::enableOnlinePayWithShop("6003", b); }, "/api/order/setOnlinePay"},
    {"clear a conversation",
     [](Block b) {
         // This callback has another shape, so it is adapted: the flag is dropped and the error is
         // passed on with a null reply, which is enough for a test that looks at the error alone.
         return Library::clearPublicTaskMessages("2002", [b](bool, const std::optional<pf::Error> &error) {
             b(QJsonValue(), error);
         });
     },
     "/api/mp/clear"},
    {"destroy a post",
     [](Block b) {
         // Success and failure arrive in separate callbacks. Both lead to the same block, so
         // whichever one runs is counted as the call's completion.
         return Library::destroyPost(
             "3301", [b](const WelmRequestOperation::Ptr &, const QJsonValue &reply) { b(reply, std::nullopt); },
             [b](const WelmRequestOperation::Ptr &, const pf::Error &error) { b(QJsonValue(), error); });
     },
     "/api/contrib/destroy"},
};

class ChangingGetsSentOnceTest : public CommerceApiTest, public ::testing::WithParamInterface<ChangingGetCase>
{
};

// The server stores the change, then the connection drops before the answer. On a kept-alive
// connection the network layer would send a plain GET again by itself; a change goes once.
TEST_P(ChangingGetsSentOnceTest, ADroppedAnswerLeavesOneRequestOnTheServer)
{
    signIn(QStringLiteral("aming"));
    run([](Block b) { return Library::isMemberOfShopId("6005", b); }); // the connection is kept alive
    // Injected after the warm-up call and for the tested path, so that the warm-up completes
    // normally and leaves a connection to reuse.
    server.faults().inject(QString::fromLatin1(GetParam().path),
                           sample::Fault::of(sample::Fault::Kind::StoredThenDropped));

    const apitest::Completion dropped = run(GetParam().call);

    EXPECT_TRUE(dropped.error) << "the lost answer is reported, not made up";
    // A resend would be recorded as well and make this 2.
    EXPECT_EQ(server.requests().to(QString::fromLatin1(GetParam().path)).size(), 1);
}

// No name generator is given, so the tests are numbered; the names in the table contain spaces,
// which test names may not.
INSTANTIATE_TEST_SUITE_P(Changes, ChangingGetsSentOnceTest, ::testing::ValuesIn(changingGets));

} // namespace
