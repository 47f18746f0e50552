/*
 * Runs a messages list against a scripted local server and checks its rows, its cursor and whether
 * it has ended after each answer. A test scripts replies by type and offset, starts a request,
 * waits until the page handler has appended the answer to a shared list, then reads the list's
 * state or the server's request log. A helper pairs one start with one answer; tests that overlap
 * requests start them directly and count the pages themselves. The segment-switch tests also move
 * the timers on by hand, while replies still arrive through the event loop.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Platform/Foundation/Timer.h"
#include "ViewControllers/PersonalDetail/NewMessagesList.h"
#include "ViewControllers/PersonalDetail/NewMessagesTestSupport.h"
#include "support/AudioSamples.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using messagestest::Answer;
using messagestest::MessagesServer;
using messagestest::messages;
using messagestest::page;
using Fetch = NewMessagesList::Fetch;

// As request parameters these two read "-1" and "3", which is why the expected logs hold strings
// such as "-1@p2" and "3@".
const QString kAll = JurvanSDLibraryMessagesTypeAll;
const QString kComments = JurvanSDLibraryMessagesTypeComment;

class NewMessagesListTest : public articletest::ArticleScreenTest
{
protected:
    NewMessagesListTest()
    {
        list.setPageHandler([this](const NewMessagesList::Page &answered) { pages.append(answered); });
    }

    // The count is taken before start() runs, so an answer delivered inside start() is noticed
    // too. A timeout fails the expectation but does not stop the test: the caller then gets the
    // previous page, or a default one if none has arrived.
    NewMessagesList::Page load(const std::function<void()> &start)
    {
        const qsizetype before = pages.size();
        start();
        EXPECT_TRUE(waitUntil([&] { return pages.size() > before; }));
        return pages.isEmpty() ? NewMessagesList::Page() : pages.last();
    }
    QStringList ids() const
    {
        QStringList shown;
        for (const auto &item : list.items())
            shown.append(item->messageId);
        return shown;
    }
    // Writes each messages request as type@offset. A first page has no cursor, so its entry ends
    // at the "@".
    static QStringList offsets(LocalServer &at)
    {
        QStringList sent;
        for (const auto &request : at.requests().to(QStringLiteral("/api/user/messages")))
            sent.append(request.param(QStringLiteral("type")) + "@" + request.param(QStringLiteral("offset")));
        return sent;
    }

    NewMessagesList list;
    QList<NewMessagesList::Page> pages;
};

TEST_F(NewMessagesListTest, PagesAppendUntilTheCursorEndsAndNoRequestGoesOutWithoutOne)
{
    struct Case
    {
        const char *name;
        QJsonValue lastNext; // the second page's cursor
    };
    const Case cases[] = {
        {"minus one", "-1"}, {"number", -1}, {"missing", QJsonValue::Undefined}, {"empty", ""}, {"null", QJsonValue()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessagesServer scripted({{kAll, "", page(messages({"a", "b"}), "p2")},
                                 {kAll, "p2", page(messages({"c", "d"}), c.lastNext)}});
        LocalServer &at = *scripted.server;
        // Each case needs a new list, because the one before has ended and would send nothing
        // more. The pages list is shared between cases, which load() allows for by comparing with
        // the count at its start.
        NewMessagesList paged;
        paged.setPageHandler([this](const NewMessagesList::Page &answered) { pages.append(answered); });
        EXPECT_FALSE(load([&] { paged.fetchFirstPage(kAll, Fetch::Replace, true); }).ended);
        EXPECT_FALSE(paged.isFooterBusy());
        const auto last = load([&] { paged.fetchMore(kAll); });
        EXPECT_FALSE(last.failed);
        EXPECT_TRUE(last.ended);
        EXPECT_TRUE(paged.isNoMore());
        // An ended list keeps its footer busy although no request runs. The flag therefore means
        // that load-more is blocked, not that something is loading.
        EXPECT_TRUE(paged.isFooterBusy());
        paged.fetchMore(kAll);
        EXPECT_FALSE(paged.isLoading());
        // Gives a stray third request time to reach the server before the log is compared.
        processEventsFor(30);
        EXPECT_EQ(offsets(at), (QStringList{"-1@", "-1@p2"}));
        QStringList shown;
        for (const auto &item : paged.items())
            shown.append(item->messageId);
        EXPECT_EQ(shown, (QStringList{"a", "b", "c", "d"}));
    }
}

// Two pages shown, then a counts change: the new messages go on top, and the next load-more
// asks for the third page, not the second again.
TEST_F(NewMessagesListTest, ACountsChangeMergesOnTopAndKeepsTheCursorOfAPagedList)
{
    auto before = std::make_unique<MessagesServer>(QList<Answer>{
        {kAll, "", page(messages({"a", "b"}), "p2")}, {kAll, "p2", page(messages({"c", "d"}), "p3")}});
    load([&] { list.fetchFirstPage(kAll, Fetch::Replace, true); });
    load([&] { list.fetchMore(kAll); });
    ASSERT_EQ(list.next(), QStringLiteral("p3"));

    // The server's first page now starts with two new messages, its cursor on the old second page.
    MessagesServer after({{kAll, "", page(messages({"n1", "n2", "a"}), "p2")},
                          {kAll, "p3", page(messages({"b", "e"}), "-1")}});
    // The reply holds n1, n2 and a. Row a is already shown and is left out, so n1 and n2 go in
    // front of a, b, c, d. Taking the reply's p2 would make the next load-more fetch c and d
    // again.
    const auto merged = load([&] { list.countsChanged(kAll); });
    EXPECT_EQ(merged.fetch, Fetch::Merge);
    EXPECT_FALSE(merged.busyToast);
    EXPECT_EQ(ids(), (QStringList{"n1", "n2", "a", "b", "c", "d"}));
    EXPECT_EQ(list.next(), QStringLiteral("p3"));
    EXPECT_FALSE(list.isNoMore());

    // A cursor the new messages shifted repeats a shown row: it is not shown twice.
    EXPECT_TRUE(load([&] { list.fetchMore(kAll); }).ended);
    EXPECT_EQ(ids(), (QStringList{"n1", "n2", "a", "b", "c", "d", "e"}));

    // An ended list stays ended through a merge.
    MessagesServer later({{kAll, "", page(messages({"n3"}), "p2")}});
    // The reply offers p2 as its cursor. Taking it would reopen a list that has already reached
    // its end.
    load([&] { list.countsChanged(kAll); });
    EXPECT_EQ(ids().first(), QStringLiteral("n3"));
    EXPECT_TRUE(list.isNoMore());
    EXPECT_TRUE(list.isFooterBusy());
}

TEST_F(NewMessagesListTest, AMergeIntoAnEmptyListTakesTheRepliesCursor)
{
    MessagesServer scripted({{kAll, "", page(messages({"a"}), "p2")}});
    // With no rows there is no earlier paging position to protect, so here the merge does take the
    // cursor p2.
    load([&] { list.countsChanged(kAll); });
    EXPECT_EQ(ids(), QStringList{"a"});
    EXPECT_EQ(list.next(), QStringLiteral("p2"));
    EXPECT_FALSE(list.isNoMore());
}

TEST_F(NewMessagesListTest, FailedAndUnusableRepliesKeepRowsAndCursor)
{
    MessagesServer scripted({{kAll, "", page(messages({"a", "b"}), "p2")}, {kAll, "p2", QJsonArray{1, 2}}});
    LocalServer &at = *scripted.server;
    load([&] { list.fetchFirstPage(kAll, Fetch::Replace, true); });
    EXPECT_TRUE(load([&] { list.fetchMore(kAll); }).failed) << "a list is not a page";

    using sample::Fault;
    for (const Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson, Fault::Kind::DropConnection}) {
        SCOPED_TRACE(int(kind));
        // Three faulty answers match the three loads below, one each for replace, merge and
        // load-more, so none is left over for the next kind of fault.
        at.faults().inject("/api/user/messages", Fault::of(kind).limitedTo(3));
        // Even a replacing fetch must leave a and b in place until a usable reply has come.
        EXPECT_TRUE(load([&] { list.fetchFirstPage(kAll, Fetch::Replace, true); }).failed);
        EXPECT_TRUE(load([&] { list.countsChanged(kAll); }).failed);
        EXPECT_TRUE(load([&] { list.fetchMore(kAll); }).failed);
        EXPECT_EQ(ids(), (QStringList{"a", "b"}));
        EXPECT_EQ(list.next(), QStringLiteral("p2"));
        EXPECT_FALSE(list.isNoMore());
    }
}

// A counts change while a list request runs is dropped; one later merges.
TEST_F(NewMessagesListTest, ACountsChangeWaitsForNoRequest)
{
    MessagesServer scripted({{kAll, "", page(messages({"a"}), "-1")}});
    // The delay keeps the first request running while the counts change arrives.
    scripted.server->faults().inject("/api/user/messages", sample::Fault::delayed(200ms).limitedTo(1));
    list.fetchFirstPage(kAll, Fetch::Replace, true);
    list.countsChanged(kAll);
    ASSERT_TRUE(waitUntil([&] { return pages.size() == 1; }));
    // A merge that had been queued rather than dropped would show up in this time, as a second
    // page or a second request.
    processEventsFor(30);
    EXPECT_EQ(pages.size(), 1);
    EXPECT_EQ(offsets(*scripted.server).size(), 1);
}

// Holds a ManualTime for the length of each test, so that the switch window passes through
// pf::Timer::advance() and not by waiting.
class NewMessagesSwitchTest : public NewMessagesListTest
{
protected:
    ManualTime manual;
};

// The second tap inside the 0.1 s window wins: the rows fetched are the segment shown selected.
TEST_F(NewMessagesSwitchTest, TwoQuickSegmentTapsFetchTheLastOneTapped)
{
    MessagesServer scripted({{kAll, "", page(messages({"a"}), "-1")}, {kComments, "", page(messages({"c"}, 3), "-1")}});
    QList<bool> busy;
    list.setStartHandler([&busy](bool shown) { busy.append(shown); });
    list.switchTo(kComments);
    pf::Timer::advance(50ms);
    list.switchTo(kAll);
    EXPECT_TRUE(list.isSwitchPending());
    EXPECT_TRUE(list.isFooterBusy()) << "no load-more mixes the old list's cursor into the new one";
    // This is 110 ms after the first tap but only 60 ms after the second. The switch has fired all
    // the same, so the window runs from the first tap, and a later tap changes the type to fetch
    // without starting the window again.
    pf::Timer::advance(60ms);
    EXPECT_FALSE(list.isSwitchPending());
    ASSERT_TRUE(waitUntil([&] { return pages.size() == 1; }));
    EXPECT_EQ(offsets(*scripted.server), QStringList{"-1@"});
    EXPECT_EQ(ids(), QStringList{"a"});
    // Two taps lead to one fetch, so the start handler runs once.
    EXPECT_EQ(busy, QList<bool>{true});
}

// A merge that started after the switch was armed runs on; the switch fetches once it answered.
TEST_F(NewMessagesSwitchTest, TheSwitchWaitsForARunningRequest)
{
    MessagesServer scripted({{kAll, "", page(messages({"a"}), "-1")}, {kComments, "", page(messages({"c"}, 3), "-1")}});
    scripted.server->faults().inject("/api/user/messages", sample::Fault::delayed(150ms).limitedTo(1));
    list.switchTo(kComments);
    // An armed switch does not hold back a merge: this request goes out at once, and its delayed
    // answer keeps it running during the two advances below.
    list.countsChanged(kAll);
    pf::Timer::advance(100ms);
    pf::Timer::advance(100ms);
    // The window has run out, but the switch stays armed because the merge has not answered yet.
    EXPECT_TRUE(list.isSwitchPending());
    ASSERT_TRUE(waitUntil([&] { return pages.size() == 1; }));
    // The answer alone does not start the switch's fetch in this test; the timer is moved on once
    // more before the second page is awaited.
    pf::Timer::advance(100ms);
    ASSERT_TRUE(waitUntil([&] { return pages.size() == 2; }));
    EXPECT_EQ(offsets(*scripted.server), (QStringList{"-1@", "3@"}));
    // The switched segment replaces the merged row a instead of adding to it.
    EXPECT_EQ(ids(), QStringList{"c"});
}

} // namespace
