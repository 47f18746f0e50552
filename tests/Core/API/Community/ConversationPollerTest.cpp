/*
 * Checks when a conversation poller asks the server for the newest message id and what it does
 * with the answer. Time is moved by hand, so intervals of minutes pass at once, while the requests
 * are real ones to a local server. The hooks hand the poller the fixture's busy flag and known id
 * and record the fetches and counted replies it asks for. Most tests step the clock one interval
 * at a time and wait for each reply, because a reply has to be handled before the next tick for
 * the count to be exact.
 */
#include "Core/API/Community/ConversationPoller.h"

#include "Core/API/ApiTestSupport.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Platform/Foundation/Timer.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

using namespace std::chrono_literals;

namespace {

const QString lastPath = QStringLiteral("/api/mp/last");

// The argument is pasted in as raw JSON, so the caller also picks its type: 125 gives a number,
// "125" with its quotes a string.
QByteArray lastRoute(const QByteArray &last)
{
    return R"({"method": "GET", "reply": {"code": 0, "last": )" + last + "}}";
}

// A poller against a local server whose "mp/last" answers the given "last", on the manual clock.
class ConversationPollerTest : public AppStateTest
{
protected:
    explicit ConversationPollerTest(const QByteArray &last = "125")
        : routes({{QStringLiteral("api/mp/last"), lastRoute(last)}}), server(routes.path())
    {
        JurvanHttpClient::setAPIHost(server.host());
        pf::Timer::setManualTime(true);
    }
    ~ConversationPollerTest() override
    {
        // The poller has to be gone before the real clock comes back, or its timer could go on
        // running outside the test.
        poller.reset();
        pf::Timer::setManualTime(false);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    // The hooks read the fixture's fields when they are called, so a test can change the busy flag
    // or the known id after this. A second call replaces the poller, and the reply count starts
    // from nothing.
    void makePoller()
    {
        poller = std::make_unique<ConversationPoller>(ConversationPoller::Hooks{
            [this] { return busy; }, [this] { return knownId; },
            [this](const QString &afterId) { fetches.append(afterId); },
            [this](const QString &known) { counted.append(known); }});
    }
    qsizetype polls() { return server.requests().to(lastPath).size(); }
    // Moves the clock on and, when a poll is due, waits until its reply was handled.
    void advance(std::chrono::seconds by)
    {
        // A request may have been sent but not yet have reached the server, so the count alone
        // could miss it; the polling flag covers that case. If no tick fell due, neither holds and
        // there is no wait.
        const qsizetype before = polls();
        pf::Timer::advance(by);
        if (polls() > before || poller->isPolling())
            ASSERT_TRUE(waitUntil([this] { return !poller->isPolling(); }));
    }
    void startAndAnswer()
    {
        poller->start();
        ASSERT_TRUE(waitUntil([this] { return !poller->isPolling(); }));
    }

    apitest::RouteFolder routes;
    LocalServer server;
    std::unique_ptr<ConversationPoller> poller;
    bool busy = false;
    QString knownId = QStringLiteral("125");
    QStringList fetches;
    QStringList counted;
};

TEST_F(ConversationPollerTest, TwentyGoodRepliesPerPhaseSlowTheTimerDown)
{
    makePoller();
    startAndAnswer();
    ASSERT_EQ(polls(), 1) << "the start polls at once";
    // The poll made by the start is reply 1, so nineteen ticks bring the count to 20 and the
    // interval from 10 to 30 seconds.
    for (int reply = 2; reply <= 20; ++reply)
        advance(10s);
    EXPECT_EQ(polls(), 20);
    EXPECT_EQ(poller->interval(), 30s);
    advance(10s);
    EXPECT_EQ(polls(), 20) << "the slow phase does not tick after 10 s";
    advance(20s);
    EXPECT_EQ(polls(), 21);
    // Reply 21 was the first of the second phase; 22 to 40 complete its twenty and bring 300
    // seconds.
    for (int reply = 22; reply <= 40; ++reply)
        advance(30s);
    EXPECT_EQ(poller->interval(), 300s);
    advance(299s);
    EXPECT_EQ(polls(), 40);
    advance(1s);
    EXPECT_EQ(polls(), 41);
    EXPECT_TRUE(fetches.isEmpty()) << "the newest id is the known one";
}

TEST_F(ConversationPollerTest, FailedRepliesDoNotCountTowardsTheBackOff)
{
    struct Case {
        const char *name;
        sample::Fault fault;
    };
    const Case cases[] = {
        {"server error", sample::Fault::of(sample::Fault::Kind::ServerError)},
        {"malformed JSON", sample::Fault::of(sample::Fault::Kind::MalformedJson)},
        {"dropped connection", sample::Fault::of(sample::Fault::Kind::DropConnection)},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        makePoller();
        // The whole first tick fails, also when the network session retries a dropped GET.
        server.faults().inject(lastPath, testCase.fault);
        // The list is shared by the rounds and still holds the replies counted in the one before.
        counted.clear();
        startAndAnswer();
        EXPECT_TRUE(counted.isEmpty()) << "a failed reply is not reported as counted";
        server.faults().clear(lastPath);
        advance(10s);
        EXPECT_EQ(counted, QStringList{"125"});
        // Tick 1 failed and tick 2 was the first good one, so tick 20 is the nineteenth good reply
        // and tick 21 the twentieth.
        for (int tick = 3; tick <= 20; ++tick)
            advance(10s);
        EXPECT_EQ(poller->interval(), 10s) << "nineteen good replies";
        advance(10s);
        EXPECT_EQ(poller->interval(), 30s) << "the twentieth good one";
    }
}

TEST_F(ConversationPollerTest, TicksAreSkippedWhileAFetchRunsAndNewsOnlyResetsASlowPhase)
{
    makePoller();
    startAndAnswer();
    busy = true;
    advance(10s);
    EXPECT_EQ(polls(), 1) << "a fetch of newer messages is running";
    busy = false;
    // The skipped tick did not stop the timer: the next one comes ten seconds later and polls. It
    // did not count as a reply either, as poll 20 below is what slows the timer.
    advance(10s);
    EXPECT_EQ(polls(), 2);

    poller->newsArrived();
    EXPECT_EQ(polls(), 2) << "news in the fast phase changes nothing";
    for (int reply = 3; reply <= 20; ++reply)
        advance(10s);
    ASSERT_EQ(poller->interval(), 30s);
    poller->newsArrived();
    EXPECT_EQ(poller->interval(), 10s);
    ASSERT_TRUE(waitUntil([this] { return polls() == 21 && !poller->isPolling(); })) << "polled at once";
    // The immediate poll 21 is the first of a new twenty, so 40 is the last one needed.
    for (int reply = 22; reply <= 40; ++reply)
        advance(10s);
    EXPECT_EQ(poller->interval(), 30s) << "the counter started again";
}

TEST_F(ConversationPollerTest, StoppingEndsTheTicksAndDropsTheRunningPoll)
{
    makePoller();
    // A known id below the server's 125 means that the delayed reply would cause a fetch if it
    // were still handled.
    knownId = QStringLiteral("120");
    server.faults().inject(lastPath, sample::Fault::delayed(300ms));
    poller->start();
    ASSERT_TRUE(waitUntil([this] { return polls() == 1; }));
    poller->stop();
    EXPECT_FALSE(poller->isPolling());
    // Twice the longest interval, so a timer left running in any phase would have ticked.
    advance(600s);
    EXPECT_EQ(polls(), 1);
    // A second poller's reply comes after the delayed one: by then the first would have fetched.
    server.faults().clear(lastPath);
    // Its known id equals the server's answer, so this poller has no reason to fetch and needs no
    // hook for it.
    ConversationPoller other({{}, [] { return QStringLiteral("125"); }, {}, {}});
    other.start();
    ASSERT_TRUE(waitUntil([&other] { return !other.isPolling(); }));
    ASSERT_TRUE(waitForPostedTasks());
    EXPECT_TRUE(fetches.isEmpty());
}

struct NewestCase {
    const char *name;
    const char *last;
    const char *knownId; // nullptr: nothing known
    // The ids that fetches are asked to start after: the known id, not the newer one from the
    // server.
    QStringList fetches;
};

class ConversationPollerNewestTest : public ConversationPollerTest, public ::testing::WithParamInterface<NewestCase>
{
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture, and GetParam is static, so the order of the two base classes does not matter.
    ConversationPollerNewestTest()
        : ConversationPollerTest(GetParam().last)
    {
    }
};

TEST_P(ConversationPollerNewestTest, FetchesAfterTheKnownIdOnlyForANewerOne)
{
    knownId = GetParam().knownId ? QString::fromLatin1(GetParam().knownId) : QString();
    makePoller();
    startAndAnswer();
    EXPECT_EQ(fetches, GetParam().fetches);
}

// Of the five, only 125 against a known 120 leads to a fetch. A zero, a quoted number and an
// absent known id must each leave the list empty. The names become part of the test names, where
// GoogleTest wants them unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Replies, ConversationPollerNewestTest,
    ::testing::Values(NewestCase{"Same", "120", "120", {}}, NewestCase{"Newer", "125", "120", {"120"}},
                      NewestCase{"Zero", "0", "120", {}}, NewestCase{"NotANumber", "\"125\"", "120", {}},
                      NewestCase{"NothingKnown", "125", nullptr, {}}),
    [](const ::testing::TestParamInfo<NewestCase> &info) { return std::string(info.param.name); });

} // namespace
