/*
 * Drives the paged rows of one conversation through first, earlier and newer loads, with the
 * message archive and a local server as its two sources. The fixture points the HTTP client at
 * that server, gives rows a fixed height and records the changes that the pages object reports. A
 * test starts a load, waits for its change, then compares the row ids and the requests that the
 * server saw. The canned list reply is the same whatever the query asks, so paging is checked by
 * the recorded "before" and "after" values and by how repeated ids merge.
 */
#include "Core/API/Community/ConversationPages.h"

#include "Core/API/Community/ConversationPoller.h"

#include "Core/API/ApiTestSupport.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/Foundation/Timer.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Change = ConversationPages::Change;
const QString listPath = QStringLiteral("/api/mp/list");
constexpr qreal rowHeight = 40; // 13 rows make the 4-inch screen's screenful

// Both ends are included and the order is ascending. The id goes out as a JSON number and comes
// back in rows and queries as a string, so 1 is compared as "1".
QJsonArray serverMessages(int first, int last)
{
    QJsonArray array;
    for (int id = first; id <= last; ++id)
        array.append(QJsonObject{{"id", id}, {"taskId", "5"}, {"dir", 1}, {"type", 0},
                                 {"message", QStringLiteral("第%1条").arg(id)}, {"avatar", "a.png"}});
    return array;
}

QByteArray listRoute(const QJsonArray &messages)
{
    const QJsonObject route{{"method", "GET"}, {"reply", QJsonObject{{"code", 0}, {"messages", messages}}}};
    return QJsonDocument(route).toJson(QJsonDocument::Compact);
}

// The conversation "5" against a local server whose "mp/list" answers the given messages.
class ConversationPagesTest : public AppStateTest
{
protected:
    // The 31 answered by "mp/last" matters to the polling test: it is above the archived 30, and
    // equals the newest id once 29 to 31 have been merged.
    explicit ConversationPagesTest(const QJsonArray &listed = serverMessages(1, 3))
        : routes({{QStringLiteral("api/mp/list"), listRoute(listed)},
                  {QStringLiteral("api/mp/last"), R"({"method": "GET", "reply": {"code": 0, "last": 31}})"}}),
          server(routes.path())
    {
        JurvanHttpClient::setAPIHost(server.host());
        // With one height for every message, the length of an archive page depends on the row
        // count alone: 13 rows come to 520.
        JurvanSDLibraryPublics::setMessageHeightMeasure([](const JurvanPublic &) { return rowHeight; });
    }
    ~ConversationPagesTest() override
    {
        // The pages go first, so that a load still running cannot report into the fixture while it
        // is torn down. The height measure is process-wide, and the empty function takes the fixed
        // height away again.
        pages.reset();
        JurvanSDLibraryPublics::setMessageHeightMeasure({});
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    void open()
    {
        // On a second call the new object replaces the old one, but the list of changes is kept
        // and runs on over both.
        pages = std::make_unique<ConversationPages>("5", [this](Change change) { changes.append(change); });
    }
    // Runs a load and waits for the change it reports.
    void expectChange(const std::function<void()> &load, Change expected)
    {
        // The size is read before the load, so a change reported from inside the call counts too.
        // A failed ASSERT leaves only this helper; the calling test goes on.
        const qsizetype before = changes.size();
        load();
        ASSERT_TRUE(waitUntil([&] { return changes.size() > before; }));
        EXPECT_EQ(changes.last(), expected);
    }
    QStringList rows() const
    {
        QStringList ids;
        for (const auto &message : pages->messages().messages())
            ids.append(message->publicId);
        return ids;
    }
    static QStringList range(int first, int last)
    {
        QStringList ids;
        for (int id = first; id <= last; ++id)
            ids.append(QString::number(id));
        return ids;
    }
    qsizetype listRequests() { return server.requests().to(listPath).size(); }

    TempDataRoot dataRoot;
    // Members are built in the order of declaration, so the route folder has to stand before the
    // server that is given its path.
    apitest::RouteFolder routes;
    LocalServer server;
    std::unique_ptr<ConversationPages> pages;
    QList<Change> changes;
};

TEST_F(ConversationPagesTest, TheFirstOpenAsksTheServerAndTheNextReadsTheArchive)
{
    open();
    expectChange([this] { pages->loadFirst(); }, Change::FirstPage);
    EXPECT_EQ(rows(), range(1, 3));
    EXPECT_EQ(server.requests().lastTo(listPath)->queryValue("task"), QStringLiteral("5"));
    settle();

    // The new object starts without rows, so what it shows next has to come from what the first
    // load stored.
    open();
    expectChange([this] { pages->loadFirst(); }, Change::FirstPage);
    EXPECT_EQ(rows(), range(1, 3));
    EXPECT_EQ(listRequests(), 1) << "an archived conversation shows without a request";
}

// Prepending turns 1, 2, 3 into 3, 2, 1.
QJsonArray newestFirst(int first, int last)
{
    QJsonArray array;
    for (const QJsonValue &message : serverMessages(first, last))
        array.prepend(message);
    return array;
}

class ConversationPagesNewestFirstTest : public ConversationPagesTest
{
protected:
    ConversationPagesNewestFirstTest()
        : ConversationPagesTest(newestFirst(1, 3))
    {
    }
};

// The server lists a page newest first; the rows read oldest first, as the archive does.
TEST_F(ConversationPagesNewestFirstTest, PagesListedNewestFirstShowOldestFirst)
{
    open();
    expectChange([this] { pages->loadFirst(); }, Change::FirstPage);
    EXPECT_EQ(rows(), range(1, 3));
    EXPECT_EQ(pages->messages().lastServerId(), QStringLiteral("3"));

    // A message the archive does not hold: the page before it comes from the server.
    pages->messages().reset({JurvanPublic::fromDictionary(serverMessages(9, 9).first())});
    expectChange([this] { pages->loadEarlier(); }, Change::EarlierPage);
    EXPECT_EQ(server.requests().lastTo(listPath)->queryValue("before"), QStringLiteral("9"));
    // The reply 3, 2, 1 is placed in front of the 9 and in ascending order.
    EXPECT_EQ(rows(), (QStringList{"1", "2", "3", "9"}));
}

TEST_F(ConversationPagesTest, EarlierPagesComeFromTheArchiveThenTheServerUntilItHasNone)
{
    // Given the conversation id, this call also fills the archive: the loads below show these
    // messages without a list request.
    JurvanSDLibraryPublics::publicsWithArray(serverMessages(4, 30), "5");
    settle();
    open();
    expectChange([this] { pages->loadFirst(); }, Change::FirstPage);
    // The 27 archived messages come in pages of 13: 18 to 30, then 5 to 17, then the single 4 that
    // is left. A short archive page still counts as an earlier page.
    EXPECT_EQ(rows(), range(18, 30));
    expectChange([this] { pages->loadEarlier(); }, Change::EarlierPage);
    EXPECT_EQ(rows(), range(5, 30));
    expectChange([this] { pages->loadEarlier(); }, Change::EarlierPage);
    EXPECT_EQ(rows(), range(4, 30));
    EXPECT_EQ(listRequests(), 0) << "the archive served every page so far";

    expectChange([this] { pages->loadEarlier(); }, Change::EarlierPage);
    EXPECT_EQ(rows(), range(1, 30));
    EXPECT_EQ(server.requests().lastTo(listPath)->queryValue("before"), QStringLiteral("4"));

    // The server answers the same three again: nothing earlier is left.
    expectChange([this] { pages->loadEarlier(); }, Change::NoMoreEarlier);
    // Called without a wait, since no change is due. The two requests counted are the one that
    // brought 1 to 3 and the one that brought nothing new.
    pages->loadEarlier();
    EXPECT_EQ(listRequests(), 2) << "no request once the server had nothing earlier";
    EXPECT_EQ(rows(), range(1, 30)) << "no message twice";
}

TEST_F(ConversationPagesTest, FailedRepliesShowNothingAndPullingAgainRetries)
{
    using Kind = sample::Fault::Kind;
    for (const Kind kind : {Kind::ServerError, Kind::MalformedJson, Kind::DropConnection}) {
        SCOPED_TRACE(int(kind));
        // A fresh connection: the network session resends a GET only on a kept one.
        JurvanHttpClient::sharedClient().clearConnectionCache();
        server.faults().inject(listPath, sample::Fault::of(kind));
        open();
        expectChange([this] { pages->loadFirst(); }, Change::FirstFailed);
        EXPECT_TRUE(rows().isEmpty());
        const qsizetype before = listRequests();
        // Without rows there is no message to page before, so the pull must end without a request.
        pages->loadEarlier();
        EXPECT_EQ(listRequests(), before) << "nothing to page before";

        // The 9 gives the pull something to page before, and nothing older is archived, so it goes
        // to the server while the fault is still set. The fault is lifted only after that request
        // has been counted.
        pages->messages().reset(JurvanSDLibraryPublics::publicsWithArray(serverMessages(9, 9)));
        pages->loadEarlier();
        ASSERT_TRUE(waitUntil([&] { return listRequests() > before; }));
        server.faults().clear(listPath);
        // Pulls while the failed page runs are ignored; the first after its silent end retries.
        ASSERT_TRUE(waitUntil([&] {
            pages->loadEarlier();
            return !changes.isEmpty() && changes.last() == Change::EarlierPage;
        }));
        EXPECT_EQ(rows(), (QStringList{"1", "2", "3", "9"})) << "a failed page does not end the paging";
        changes.clear();
        settle();
        // The page that succeeded left 1 to 3 in the archive. If they stayed, the next round's
        // first load would show them and not fail.
        JurvanSDLibraryPublics::removeLocalMessagesWithTaskId("5");
    }
}

class ConversationPagesNewerTest : public ConversationPagesTest
{
protected:
    ConversationPagesNewerTest()
        : ConversationPagesTest(serverMessages(29, 31))
    {
    }
};

TEST_F(ConversationPagesNewerTest, NewerMessagesMergeByServerIdAndLateRepliesReachNobody)
{
    open();
    pages->messages().reset(JurvanSDLibraryPublics::publicsWithArray(serverMessages(28, 30)));
    expectChange([this] { pages->loadNewer("30"); }, Change::NewerMessages);
    // The reply holds 29, 30 and 31; the first two are known by their ids, so only 31 adds a row.
    EXPECT_EQ(rows(), range(28, 31));
    const auto request = server.requests().lastTo(listPath);
    EXPECT_EQ(request->queryValue("after"), QStringLiteral("30"));
    EXPECT_EQ(request->queryValue("task"), QStringLiteral("5"));

    // The delay keeps the reply outstanding while the pages object is destroyed. The request still
    // has to reach the server, or the test would show nothing about a late reply.
    server.faults().inject(listPath, sample::Fault::delayed(std::chrono::milliseconds(200)));
    pages->loadNewer("31");
    EXPECT_TRUE(pages->isFetching());
    pages.reset();
    ASSERT_TRUE(waitUntil([this] { return listRequests() == 2; }));
    server.faults().clear(listPath);
    // This object has its own callback, so its load adds nothing to the recorded changes. Waiting
    // for it keeps events running, which gives a leaked reply the chance to show up.
    ConversationPages other("5", [](Change) {});
    other.loadNewer("1");
    ASSERT_TRUE(waitUntil([&other] { return !other.isFetching(); }));
    EXPECT_EQ(changes.size(), 1) << "the cancelled reply changed nothing";
}

TEST_F(ConversationPagesNewerTest, APollThatFindsNewsFetchesAfterTheLastStoredMessageOnce)
{
    JurvanSDLibraryPublics::publicsWithArray(serverMessages(28, 30), "5");
    settle();
    pf::Timer::setManualTime(true);
    std::unique_ptr<ConversationPoller> poller;
    // The callback uses the poller by reference before one exists. That works because the poller
    // is touched only on newer messages, and the first load reports a first page.
    pages = std::make_unique<ConversationPages>("5", [&](Change change) {
        changes.append(change);
        if (change == Change::NewerMessages)
            poller->newsArrived();
    });
    poller = std::make_unique<ConversationPoller>(ConversationPoller::Hooks{
        [this] { return pages->isFetching(); }, [this] { return pages->messages().lastServerId(); },
        [this](const QString &afterId) { pages->loadNewer(afterId); }, {}});
    expectChange([this] { pages->loadFirst(); }, Change::FirstPage);
    // Starting polls at once: 31 is above the stored 30, so a fetch after 30 follows. Its change
    // calls the poller back, as a screen would have to.
    expectChange([&] { poller->start(); }, Change::NewerMessages);
    EXPECT_EQ(rows(), range(28, 31)) << "the repeated 29 and 30 keep their rows";
    EXPECT_EQ(server.requests().lastTo(listPath)->queryValue("after"), QStringLiteral("30"));

    const qsizetype polls = server.requests().to(QStringLiteral("/api/mp/last")).size();
    // Ten seconds is the fast interval, so exactly one more poll falls due. It reads 31 against a
    // last id of 31 and must not fetch.
    pf::Timer::advance(std::chrono::seconds(10));
    ASSERT_TRUE(waitUntil([&] { return server.requests().to(QStringLiteral("/api/mp/last")).size() > polls; }));
    ASSERT_TRUE(waitUntil([&] { return !poller->isPolling(); }));
    EXPECT_EQ(listRequests(), 1) << "the newest id is now the last stored one";
    // The hooks read the pages object, so the poller goes before the fixture destroys it, and
    // before the real clock returns.
    poller.reset();
    pf::Timer::setManualTime(false);
}

} // namespace
