/*
 * Drives a conversation's sending engine, its pages and its poll together against a local sample
 * server, and checks where each message ends up after faults, retries, reopening, deletes and
 * clears. A newer page fetched by the poll makes the pages call back into the engine's
 * reconcile(), which is how a message whose reply was lost meets its stored copy. Timers run on
 * manual time, so the poll moves only when a test advances it, while network replies are real and
 * have to be waited for. A typical test opens a conversation, injects a fault on one path, sends,
 * clears the fault, and then counts the message on the server, in the pages and in the archive.
 */
#include "Core/API/Uploads/ConversationSending.h"

#include "Core/API/Community/CommunityApiTest.h"
#include "Core/API/Community/ConversationPages.h"
#include "Core/API/Community/ConversationPoller.h"
#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/API/Community/JurvanSDLibraryConversationSends.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "sample/ReplyHold.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <optional>

namespace {

using communitytest::CommunityApiTest;
using FaultKind = sample::Fault::Kind;
using PublicList = ConversationSending::PublicList;

enum class MessageKind { Text, Sticker, Picture, Voice };

// Picture bytes are posted to the root path. The fixture points the upload host at the sample
// server too, so requests to this path count the uploads.
const QString uploadPath = QStringLiteral("/");
const QString textPath = QStringLiteral("/api/mp/text");
const QString messageListPath = QStringLiteral("/api/mp/list");

QString nameOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Text: return QStringLiteral("text");
    case MessageKind::Sticker: return QStringLiteral("sticker");
    case MessageKind::Picture: return QStringLiteral("picture");
    case MessageKind::Voice: return QStringLiteral("voice");
    }
    // Reached only by a value outside the enum. Without a default case the compiler can still warn
    // when a new kind is not handled above.
    return {};
}

// One open conversation as the screen holds it: its pages, its sending engine and its poll on
// manual time, against the sample server, signed in as aming.
class ConversationSendingTest : public CommunityApiTest
{
protected:
    ConversationSendingTest()
    {
        signIn(QStringLiteral("aming"));
        context->appIdValue = QStringLiteral("12");
        context->userIdValue = QStringLiteral("2001");
        // The host info outlives a single test, so the old upload host is kept here and put back
        // by the destructor.
        previousUploadHost = WelmAppHostInfo::info().qnImageUploadHost();
        WelmAppHostInfo::info().setQnImageUploadHost(server.host());
        pf::Timer::setManualTime(true);
        // The shared upload service must not take a token an earlier test's server gave it: each
        // test's clock starts a day later than the one before, past every short-lived token.
        static int day = 0;
        // One second is far less than the jump on the next line, so a token handed out before the
        // jump has run out after it.
        server.setUploadTokenLifetime(std::chrono::seconds(1));
        // The counter is static and survives from one fixture to the next in the same process: the
        // first test advances 24 hours, the second 48, the third 72.
        pf::Timer::advance(std::chrono::hours(24 * ++day));
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, ConversationSending::ClearSuccessNotification,
            [this](const pf::Notification &notification) { clearedTasks.append(notification.object().toString()); });
    }
    ~ConversationSendingTest() override
    {
        // The conversation goes first, while time is still manual and the observer is still
        // registered. Nothing of it is left to react once the shared settings below are restored.
        close();
        pf::NotificationCenter::defaultCenter().removeObserver(&observer);
        pf::Timer::setManualTime(false);
        // Archive writes run on a queue of their own, so they are drained here and cannot land
        // during the next test.
        pf::ArchiveWriteQueue::waitForDone();
        WelmAppHostInfo::info().setQnImageUploadHost(previousUploadHost);
        // The height measure is set through a static function and would otherwise carry over from
        // the test that installs one.
        JurvanSDLibraryPublics::setMessageHeightMeasure({});
    }

    // With the poll, or without it where a newer page would change what a test looks at.
    void open(const QString &taskId, bool polling = true)
    {
        // The parts are built and wired before the first page is asked for, so the engine is
        // already there when messages arrive. settle() then waits for that page and gives the poll
        // one tick.
        make(taskId, polling);
        pages->loadFirst();
        settle();
    }
    // The conversation's parts, before its first page.
    void make(const QString &taskId, bool polling = true)
    {
        // Kept because send(), onServer(), archived() and expectOnceEverywhere() all work on the
        // current task.
        task = taskId;
        pages = std::make_unique<ConversationPages>(task, [this](ConversationPages::Change change) {
            // The pages are created before the engine and destroyed after it, so a change can
            // arrive while there is no engine. The null check covers both ends.
            if (change == ConversationPages::Change::NewerMessages && sending)
                sending->reconcile();
        });
        // The hooks only record what the engine reports, so tests can compare the lists and the
        // counter afterwards.
        ConversationSending::Hooks hooks;
        hooks.toast = [this](const ConversationSending::Toast &toast) { toasts.append(toast.text); };
        hooks.confirmed = [this](const std::shared_ptr<JurvanPublic> &) { ++confirmations; };
        hooks.progress = [this](const QString &, double fraction) { progress.append(fraction); };
        sending = std::make_unique<ConversationSending>(task, *pages, hooks);
        if (polling) {
            // The poller owns no messages. It asks the pages whether a fetch is running and which
            // server id is the last, and has them load what comes after that id. Its hooks use the
            // pages without a null check, so it must not outlive them.
            poller = std::make_unique<ConversationPoller>(ConversationPoller::Hooks{
                [this] { return pages->isFetching(); }, [this] { return pages->messages().lastServerId(); },
                [this](const QString &afterId) { pages->loadNewer(afterId); }});
            poller->start();
        }
    }
    void close()
    {
        // The reverse of the order in make(): the poller's hooks read the pages, and the engine
        // was given a reference to them. Calling close() twice is harmless, because resetting an
        // empty pointer does nothing.
        poller.reset();
        sending.reset();
        pages.reset();
    }
    // Lets the requests under way end, then one tick of the poll.
    void settle()
    {
        // The first wait keeps the tick from falling into a running fetch or send, and the second
        // lets whatever the tick started come to an end. A failed assertion leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(waitUntil([this] { return isQuiet(); }));
        pf::Timer::advance(ConversationPoller::FastInterval);
        ASSERT_TRUE(waitUntil([this] { return isQuiet(); }));
    }
    bool isQuiet() const
    {
        // The poller is optional, as open() can leave it out, but the pages and the engine must
        // exist.
        return !pages->isFetching() && !(poller && poller->isPolling()) && !sending->isBusy();
    }
    QStringList rows() const
    {
        // The ids come in the order the pages hold them, oldest first. Pending messages are not
        // part of this list: after a successful clear it is empty although one unsent message
        // remains.
        QStringList ids;
        for (const auto &message : pages->messages().messages())
            ids.append(message->publicId);
        return ids;
    }
    std::shared_ptr<JurvanPublic> onlyPending() const
    {
        // Null means none pending or more than one, so a test that needs exactly one can assert on
        // the pointer.
        const PublicList &pending = sending->pendingMessages();
        return pending.size() == 1 ? pending.first() : nullptr;
    }
    // The message is confirmed or has failed (with its copy looked for).
    bool waitForOutcome()
    {
        // Meant for at most one pending message, since the status is read through onlyPending().
        // Status 2 alone is not enough: the engine must also be idle, because it may still be
        // looking for a copy on the server.
        return waitUntil([this] {
            return sending->pendingMessages().isEmpty() || (onlyPending()->performingStatus == 2 && !sending->isBusy());
        });
    }

    void send(MessageKind kind)
    {
        switch (kind) {
        case MessageKind::Text:
            // The task id makes the text unique to its conversation, so requests from different
            // cases can be told apart in the server's log. The fixed beginning is what isOurs()
            // looks for.
            ASSERT_TRUE(sending->sendText(QStringLiteral("你好，") + task));
            break;
        case MessageKind::Sticker:
            ASSERT_TRUE(sending->sendSticker(QStringLiteral("clap.gif"), QStringLiteral("yunxi.faces"),
                                             QStringLiteral("[鼓掌]")));
            break;
        case MessageKind::Picture: {
            QImage picture(100, 50, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            ASSERT_TRUE(sending->sendPicture(picture));
            break;
        }
        case MessageKind::Voice: {
            const QString name = QStringLiteral("clip-") + task;
            // The clip has to lie where the audio library expects that local name before
            // sendVoice() is called, so the file is written first. The task id in the name keeps
            // the clips of different conversations apart.
            const QUrl clip = JurvanSDLibraryAudio::audioFileURLForID(name);
            ASSERT_TRUE(pf::AtomicFile::write(clip.toLocalFile(), QByteArray(600, 'v')));
            ASSERT_TRUE(sending->sendVoice(clip, name, 3.46));
            break;
        }
        }
    }
    // Recognises a message by its content, because its id changes from a local one to the server's
    // on confirmation. The opening text some tests send first begins differently and is not
    // counted as ours.
    static bool isOurs(MessageKind kind, const JurvanPublic &message)
    {
        switch (kind) {
        case MessageKind::Text: return message.message.startsWith(QStringLiteral("你好，"));
        case MessageKind::Sticker: return message.stickerId == QStringLiteral("yunxi.faces");
        case MessageKind::Picture: return message.type == 1;
        case MessageKind::Voice: return message.type == 2;
        }
        return false;
    }
    static qsizetype countOf(MessageKind kind, const PublicList &messages)
    {
        return std::count_if(messages.cbegin(), messages.cend(),
                             [kind](const auto &message) { return isOurs(kind, *message); });
    }
    PublicList onServer()
    {
        // Asks the server directly instead of going through the pages, so the result does not
        // depend on what the screen has loaded. A reply without a message array gives an empty
        // list.
        apitest::Completion listed;
        JurvanSDLibraryPublics::getPublicListWithTaskId(task, listed.block());
        EXPECT_TRUE(listed.waitForCall());
        PublicList messages;
        for (const QJsonValue &element : listed.reply.toObject().value(QStringLiteral("messages")).toArray())
            messages.append(JurvanPublic::fromDictionary(element));
        return messages;
    }
    PublicList archived()
    {
        // Reading before the queued writes are done could miss a message that was just confirmed
        // or still find one that was just deleted.
        pf::ArchiveWriteQueue::waitForDone();
        return JurvanSDLibraryPublics::publicsWithFirstId(QString(), task).value_or(PublicList());
    }
    // Exactly once on the server, in the messages and in the archive; nothing left pending.
    void expectOnceEverywhere(MessageKind kind)
    {
        // A copy missing from one place and doubled in another must not cancel out, so each place
        // is counted on its own. The outbox is opened anew for the task instead of asking the
        // engine about it.
        EXPECT_TRUE(sending->pendingMessages().isEmpty());
        EXPECT_TRUE(ConversationOutbox(task).entries().isEmpty()) << "the outbox let go of it";

        EXPECT_EQ(countOf(kind, onServer()), 1) << "on the server";
        EXPECT_EQ(countOf(kind, pages->messages().messages()), 1) << "in the messages";
        EXPECT_EQ(countOf(kind, archived()), 1) << "in the archive";
    }

    QString previousUploadHost;
    QString task;
    std::unique_ptr<ConversationPages> pages;
    std::unique_ptr<ConversationSending> sending;
    std::unique_ptr<ConversationPoller> poller;
    // Toasts pile up over a whole test; a test that looks at one action clears the list just
    // before it.
    QStringList toasts;
    QStringList clearedTasks;
    // Only ever goes up, so a test compares it with a value taken before its send.
    int confirmations = 0;
    // The fractions are stored without the message id the hook passes, so the list makes sense
    // only while a single picture is being sent.
    QList<double> progress;
    // Serves as the identity under which the notification observer is added and removed.
    QObject observer;
};

TEST_F(ConversationSendingTest, EachKindGoesOutWithItsFieldsAndOnlyTextCarriesAfter)
{
    open(QStringLiteral("t7000"));
    // Gives the conversation a last server id, without which there would be nothing to compare the
    // text's "after" with.
    ASSERT_TRUE(sending->sendText(QStringLiteral("开场")));
    ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
    const QString opener = pages->messages().lastServerId();
    ASSERT_FALSE(opener.isEmpty());

    struct Case {
        MessageKind kind;
        QString path;
        QStringList fields;
    };
    // The text case must stay first. Its "after" is compared with the opener, which is the last
    // server message only until another case has been confirmed.
    const Case cases[] = {
        {MessageKind::Text, textPath, {"text", "task", "after"}},
        {MessageKind::Sticker, "/api/mp/sticker", {"id", "icon", "text", "task"}},
        {MessageKind::Picture, "/api/mp/imgId", {"imageId", "task"}},
        {MessageKind::Voice, "/api/mp/audio", {"len", "task"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(nameOf(testCase.kind).toStdString());
        const int before = confirmations;
        send(testCase.kind);
        // Waits for the confirmation count to rise instead of for an empty pending list, so it
        // cannot pass before the send has been confirmed.
        ASSERT_TRUE(waitUntil([&] { return confirmations > before; }));
        const auto request = server.requests().lastTo(testCase.path);
        ASSERT_TRUE(request);
        for (const QString &field : testCase.fields)
            EXPECT_TRUE(request->hasParam(field)) << field.toStdString();
        EXPECT_EQ(request->hasParam("after"), testCase.kind == MessageKind::Text);
        EXPECT_EQ(request->param("task"), task);
        if (testCase.kind == MessageKind::Text)
            EXPECT_EQ(request->param("after"), opener);
        // 3.46 s is 34.6 tenths, and the fraction is cut off: 34, where rounding would give 35.
        if (testCase.kind == MessageKind::Voice)
            EXPECT_EQ(request->param("len"), QStringLiteral("34")) << "3.46 s in whole tenths";
        expectOnceEverywhere(testCase.kind);
    }
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(ConversationSendingTest, APicturesProgressFollowsItsUploadAndCompletesOncePosted)
{
    // Without the poll, no newer page can confirm the picture in place of its own reply.
    open(QStringLiteral("t7500"), false);
    QImage picture(1200, 900, QImage::Format_RGB32);
    // Noise compresses badly, so the encoded picture stays large enough to leave in several pieces
    // and report progress between them. The fixed seed gives the same picture in every run; the
    // unsigned arithmetic wraps on overflow. The first pixel is 7 * 1664525 + 1013904223 =
    // 1025555898.
    quint32 noise = 7;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = (noise = noise * 1664525u + 1013904223u);
    }
    ASSERT_TRUE(sending->sendPicture(picture));
    EXPECT_TRUE(onlyPending()->message.startsWith(QStringLiteral("loc"))) << "shown under its local id at once";
    ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), 0.0);
    EXPECT_EQ(progress.last(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    // 0 at the start and 0.9 when uploaded besides: the rest came from the bytes as they left.
    EXPECT_GT(progress.size(), 3) << "the upload reports on its way";
    // Leaves out the last entry, which is the 1.0 of the finished post. A run such as 0, 0.3, 0.6,
    // 0.9, 1.0 passes, while 0.95 before the end would mean the upload claimed the part kept for
    // the post.
    EXPECT_TRUE(std::all_of(progress.cbegin(), progress.cend() - 1, [](double f) { return f <= 0.9; }));
    const auto request = server.requests().lastTo("/api/mp/imgId");
    ASSERT_TRUE(request);
    // The id carries the picture's size. The source is 1200 by 900, and both accepted sizes keep
    // its 4:3 shape.
    EXPECT_TRUE(request->param("imageId").contains(QStringLiteral(".640.480.")) || request->param("imageId").contains(QStringLiteral(".1280.960.")))
        << request->param("imageId").toStdString();
}

enum class Then {
    Retry,        // retried on the same screen
    LeaveEarly,   // the screen left while the send runs, opened again, retried
    Reopen,       // the failed message comes back from the outbox after a restart, retried
};

struct SendingFaultCase {
    MessageKind kind;
    QString path;
    FaultKind fault;
    Then then;
};

// Builds the full product: 5 kind and path pairs, 4 faults and 3 next steps make 60 cases.
// Pictures appear twice because they take two requests, the upload of the bytes and the post of
// the resulting id, and either can fail.
QList<SendingFaultCase> sendingFaultCases()
{
    const QList<QPair<MessageKind, QString>> paths{{MessageKind::Text, textPath},
                                            {MessageKind::Sticker, "/api/mp/sticker"},
                                            {MessageKind::Picture, "/api/mp/imgId"},
                                            {MessageKind::Picture, uploadPath},
                                            {MessageKind::Voice, "/api/mp/audio"}};
    QList<SendingFaultCase> cases;
    for (const auto &[kind, path] : paths) {
        // The faults differ in what the server is left with. After StoredThenDropped it has the
        // message although the client sees an error, so a blind resend would make a second copy.
        for (const FaultKind fault : {FaultKind::ServerError, FaultKind::MalformedJson, FaultKind::DropConnection,
                                      FaultKind::StoredThenDropped}) {
            for (const Then then : {Then::Retry, Then::LeaveEarly, Then::Reopen})
                cases.append({kind, path, fault, then});
        }
    }
    return cases;
}

// The heart of sending: whatever goes wrong on the way, and whatever the user does next, every
// message ends exactly once on the server, in the messages and in the archive.
TEST_F(ConversationSendingTest, EveryMessageEndsExactlyOnceWhateverFailsOnTheWay)
{
    int index = 0;
    for (const SendingFaultCase &testCase : sendingFaultCases()) {
        SCOPED_TRACE(QStringLiteral("%1 %2 fault %3 then %4")
                         .arg(nameOf(testCase.kind), testCase.path)
                         .arg(int(testCase.fault))
                         .arg(int(testCase.then))
                         .toStdString());
        // Each case gets a conversation of its own, t7100 to t7159, so counting one message never
        // picks up another case's.
        open(QStringLiteral("t71%1").arg(index++, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(sending->sendText(QStringLiteral("开场")));
        ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
        // The request log runs on through all the cases, so only the difference from this point
        // tells how many uploads this case made.
        const qsizetype uploadsBefore = server.requests().to(uploadPath).size();

        // Injected only after the opener is confirmed, since for a text both use the same path.
        server.faults().inject(testCase.path, sample::Fault::of(testCase.fault));
        send(testCase.kind);
        if (testCase.then == Then::LeaveEarly) {
            ASSERT_TRUE(waitUntil([&] { return !server.requests().to(testCase.path).isEmpty(); }));
            close();
        } else {
            ASSERT_TRUE(waitForOutcome());
            settle();
        }
        // Lifted before the reopening or the retry, so that the next attempt can get through.
        server.faults().clear(testCase.path);
        if (testCase.then != Then::Retry) {
            close();
            // The reopened conversation reads what the old one stored, so the queued archive
            // writes must be finished first.
            pf::ArchiveWriteQueue::waitForDone();
            open(task);
        }
        // Nothing may be pending any more: when the server had stored the message, its copy
        // confirms it without a retry. The pointer is fetched again after the wait, because the
        // message can also be confirmed during it.
        if (const auto pending = onlyPending()) {
            ASSERT_TRUE(waitForOutcome());
            if (const auto failed = onlyPending()) {
                EXPECT_EQ(failed->performingStatus, 2) << "the retry mark shows";
                sending->retry(failed->publicId);
            }
        }
        ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
        settle();
        expectOnceEverywhere(testCase.kind);
        if (testCase.path == QStringLiteral("/api/mp/imgId"))
            EXPECT_EQ(server.requests().to(uploadPath).size(), uploadsBefore + 1)
                << "an uploaded picture is posted again by its id";
        close();
    }
}

// The server stores a text long after the send's reply was lost, past the look for its copy: the
// message stays maybe stored, and the first look after the store confirms it by that copy, never
// sending it twice, whether that look comes with a reopening, a retry or the poll.
TEST_F(ConversationSendingTest, AMessageTheServerStoresLateIsConfirmedByItsCopyNotSentAgain)
{
    enum class Next { Reopen, Retry, ReopenThenPoll };
    struct Case {
        const char *name;
        Next next;
    };
    const Case cases[] = {
        {"reopened after the store", Next::Reopen},
        {"retried after the store", Next::Retry},
        {"reopened before the store, then polled", Next::ReopenThenPoll},
    };
    // Counts requests by their exact text. The task id in the text leaves out the other cases, and
    // the opener does not match either.
    const auto textsSent = [this] {
        const auto requests = server.requests().to(textPath);
        return std::count_if(requests.cbegin(), requests.cend(),
                             [this](const auto &request) { return request.param("text") == QStringLiteral("你好，") + task; });
    };
    server.clock().setSecondsAfterOrigin(0);
    int index = 0;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        open(QStringLiteral("t76%1").arg(index++));
        ASSERT_TRUE(sending->sendText(QStringLiteral("开场")));
        ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
        // The limit of one lets only the first send be stored late. A resend would be stored at
        // once and show up as a second copy.
        server.faults().inject(textPath, sample::Fault::storedLate(std::chrono::seconds(45)).limitedTo(1));
        send(MessageKind::Text);
        ASSERT_TRUE(waitForOutcome());
        ASSERT_TRUE(onlyPending()) << "no copy yet";

        if (testCase.next == Next::ReopenThenPoll) {
            close();
            // Calls make() and not open(), to see the message as it comes back from the outbox
            // before a page has been loaded. Its status is 1 at that point and turns to 2 only
            // after the first page has come without a copy.
            make(task);
            ASSERT_TRUE(onlyPending());
            EXPECT_EQ(onlyPending()->performingStatus, 1) << "no retry offered before its copy was looked for";
            pages->loadFirst();
            settle();
            ASSERT_TRUE(onlyPending()) << "still no copy";
            EXPECT_EQ(onlyPending()->performingStatus, 2);
        }
        // Matches the 45 seconds of the fault, so the store falls after the looks made so far and
        // before the next one.
        server.clock().advance(45);
        switch (testCase.next) {
        case Next::Reopen:
            close();
            open(task);
            break;
        case Next::Retry:
            sending->retry(onlyPending()->publicId);
            break;
        // Nothing but a poll tick here: the newer page it brings holds the copy, and the pages'
        // callback runs reconcile().
        case Next::ReopenThenPoll:
            settle();
            break;
        }
        ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
        settle();
        expectOnceEverywhere(MessageKind::Text);
        EXPECT_EQ(textsSent(), 1);
        close();
    }
}

// A server that stores a text only after the retry looked and found none gets it twice: the app
// cannot tell the late copy from the one it sent again, and shows both. The resend leaves on the
// look's answer, with no request between.
TEST_F(ConversationSendingTest, AStoreComingAfterTheRetrysLookMakesASecondCopyThatShows)
{
    server.clock().setSecondsAfterOrigin(0);
    open(QStringLiteral("t7700"));
    ASSERT_TRUE(sending->sendText(QStringLiteral("开场")));
    ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
    server.faults().inject(textPath, sample::Fault::storedLate(std::chrono::seconds(45)).limitedTo(1));
    send(MessageKind::Text);
    ASSERT_TRUE(waitForOutcome());
    ASSERT_TRUE(onlyPending());
    // Leaves only the requests made from the retry on, so the end of the list can be compared.
    server.requests().clear();

    sending->retry(onlyPending()->publicId);
    ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
    QStringList paths;
    for (const auto &request : server.requests().all())
        paths.append(request.path);
    ASSERT_GE(paths.size(), 2);
    // Only the last two paths are compared, since a poll may have asked for the list earlier. With
    // five requests, mid(3) gives the fourth and the fifth.
    EXPECT_EQ(paths.mid(paths.size() - 2), (QStringList{messageListPath, textPath})) << paths.join(u' ').toStdString();

    // The clock moves only now, after the resend has been confirmed, so the look before the resend
    // could not have found the late copy.
    server.clock().advance(45);
    settle();
    EXPECT_EQ(countOf(MessageKind::Text, onServer()), 2) << "the late store and the resend";
    EXPECT_EQ(countOf(MessageKind::Text, pages->messages().messages()), 2) << "both shown, none hidden";
    EXPECT_TRUE(sending->pendingMessages().isEmpty());
}

// A send whose connection drops after the server stored it is never sent again by the network
// layer, not even on a connection kept from an earlier request.
TEST_F(ConversationSendingTest, TheNetworkLayerNeverSendsAMessageAgainByItself)
{
    const QString clipName = QStringLiteral("clip-once");
    const QUrl clip = JurvanSDLibraryAudio::audioFileURLForID(clipName);
    ASSERT_TRUE(pf::AtomicFile::write(clip.toLocalFile(), QByteArray(600, 'v')));
    using Sends = JurvanSDLibraryConversationSends;
    // These cases call the request functions directly, without an engine or an outbox, so a second
    // request could come only from the network layer.
    struct Case {
        QString path;
        std::function<void(JurvanSDLibraryBase::CompletionBlock)> send;
    };
    const Case cases[] = {
        {textPath, [](auto done) { Sends::sendPublicText("一次", "t7200", "1", std::move(done)); }},
        {"/api/mp/sticker", [](auto done) { Sends::sendPublicSticker("yunxi.faces", "clap.gif", "[鼓掌]", "t7200", {}, std::move(done)); }},
        {"/api/mp/imgId", [](auto done) { Sends::sendPublicImageId("portal.100.50.0.1", "t7200", {}, std::move(done)); }},
        {"/api/mp/audio", [&](auto done) { Sends::sendPublicAudioURL(clip, clipName, "34", "t7200", {}, std::move(done)); }},
    };
    for (const FaultKind fault : {FaultKind::StoredThenDropped, FaultKind::DropConnection}) {
        for (const Case &testCase : cases) {
            SCOPED_TRACE((testCase.path + QString::number(int(fault))).toStdString());
            // Finishing a harmless request first leaves the client a connection to reuse. A kept
            // connection that breaks is where HTTP stacks tend to repeat a request on their own.
            apitest::Completion warmUp;
            JurvanSDLibraryPublics::getPublicLatestWithCompletionBlock(warmUp.block());
            ASSERT_TRUE(warmUp.waitForCall()) << "a connection to keep";
            server.faults().inject(testCase.path, sample::Fault::of(fault));
            apitest::Completion sent;
            testCase.send(sent.block());
            ASSERT_TRUE(sent.waitForCall());
            EXPECT_TRUE(sent.error.has_value());
            EXPECT_EQ(server.requests().to(testCase.path).size(), 1);
            server.faults().clear(testCase.path);
            // The second fault goes through the same paths again, and its count of one must not
            // include the first round.
            server.requests().clear();
        }
    }
}

TEST_F(ConversationSendingTest, DeletingAPendingMessageLeavesItNowhereEvenWhenTheServerStoredIt)
{
    open(QStringLiteral("t7300"));
    ASSERT_TRUE(sending->sendText(QStringLiteral("开场")));
    ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
    {
        // Holds back the reply to the text, so the message is deleted while its send is still
        // under way.
        sample::ReplyHold holding(server, textPath);
        send(MessageKind::Text);
        // Two requests, the opener and this one: the delete must come after the server has
        // received the text.
        ASSERT_TRUE(waitUntil([this] { return server.requests().to(textPath).size() == 2; }));
        sending->remove(onlyPending());
        EXPECT_TRUE(sending->pendingMessages().isEmpty()) << "its row goes at once";
        ASSERT_TRUE(waitUntil([this] { return !sending->isBusy(); }));
        holding.release(); // the server stores it after all
    }
    // The server's worker stores it in its own time; only a poll after that can see it.
    ASSERT_TRUE(waitUntil([this] { return countOf(MessageKind::Text, onServer()) == 1; }));
    // The tick fetches the stored copy as a newer message. settle() returns only when the engine
    // is idle again, so the copy's removal is finished before the server is asked.
    settle();
    EXPECT_TRUE(ConversationOutbox(task).entries().isEmpty());
    EXPECT_EQ(countOf(MessageKind::Text, onServer()), 0) << "the copy the server kept is removed";
    EXPECT_EQ(countOf(MessageKind::Text, pages->messages().messages()), 0);
    EXPECT_EQ(countOf(MessageKind::Text, archived()), 0);
}

TEST_F(ConversationSendingTest, DeletingDownToTwoRowsRefillsBeforeTheFirstRemainingOneWithoutTheDeleted)
{
    // Three rows make a screenful; the device holds 9501–9506 of 2003, which the server has too.
    JurvanSDLibraryPublics::setMessageHeightMeasure(
        [](const JurvanPublic &) { return JurvanSDLibraryPublics::screenHeightBudget() / 2.5; });
    // The messages go straight into the archive, so the refill has something to find without
    // asking the server.
    QJsonArray stored;
    for (int id = 9501; id <= 9506; ++id)
        stored.append(QJsonObject{{"id", id}, {"taskId", "2003"}, {"dir", 1}, {"type", 0},
                                  {"message", QStringLiteral("第%1条").arg(id)}, {"avatar", "a.png"}});
    JurvanSDLibraryPublics::publicsWithArray(stored, QStringLiteral("2003"));
    pf::ArchiveWriteQueue::waitForDone();
    open(QStringLiteral("2003"), false);
    ASSERT_EQ(rows(), (QStringList{"9504", "9505", "9506"}));

    // Removing 9504 leaves two rows, 0.8 of the budget, so an older screenful is put in front:
    // 9501 to 9503, without 9504. The rows are checked with no wait in between, so the refill may
    // not depend on a network reply.
    sending->remove(pages->messages().messages().first());
    EXPECT_EQ(rows(), (QStringList{"9501", "9502", "9503", "9505", "9506"}));
    ASSERT_TRUE(waitUntil([this] { return !sending->isBusy(); }));
    EXPECT_EQ(server.requests().lastTo("/api/mp/remove")->param("id"), QStringLiteral("9504"));
    EXPECT_FALSE(server.requests().lastTo(messageListPath)) << "the archive served the refill";
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(ConversationSendingTest, ARefusedDeleteOrClearKeepsTheMessagesAndSaysSo)
{
    const QString removePath = QStringLiteral("/api/mp/remove");
    const QString clearPath = QStringLiteral("/api/mp/clear");
    struct Case {
        const char *name;
        QString path;
        // No value means the server carries out the request.
        std::optional<FaultKind> fault;
    };
    const Case cases[] = {
        {"delete refused", removePath, FaultKind::ServerError},
        {"delete unreadable", removePath, FaultKind::MalformedJson},
        {"delete done", removePath, std::nullopt},
        {"clear refused", clearPath, FaultKind::ServerError},
        {"clear lost", clearPath, FaultKind::DropConnection},
        {"clear done", clearPath, std::nullopt},
    };
    int index = 0;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        open(QStringLiteral("t74%1").arg(index++), false);
        // Each text is confirmed before the next is sent, which fixes their order on the server,
        // in the pages and in the archive.
        for (const QString text : {"一", "二", "三"}) {
            ASSERT_TRUE(sending->sendText(text));
            ASSERT_TRUE(waitUntil([this] { return sending->pendingMessages().isEmpty(); }));
        }
        // One still unsent: a clear leaves it.
        server.faults().inject(textPath, sample::Fault::of(FaultKind::ServerError));
        ASSERT_TRUE(sending->sendText(QStringLiteral("四")));
        ASSERT_TRUE(waitForOutcome());
        server.faults().clear(textPath);
        // Holds the three confirmed messages only; the unsent fourth is checked through the
        // pending list at the end.
        const QStringList before = rows();
        // Earlier steps may have left entries, and the comparison below is for the delete or clear
        // alone.
        toasts.clear();
        clearedTasks.clear();

        if (testCase.fault)
            server.faults().inject(testCase.path, sample::Fault::of(*testCase.fault));
        // The middle message is the one removed, so the first and the third have to remain, in
        // that order.
        if (testCase.path == removePath)
            sending->remove(pages->messages().messages().at(1));
        else
            sending->clear();
        ASSERT_TRUE(waitUntil([this] { return !sending->isBusy(); }));
        server.faults().clear(testCase.path);

        QStringList expected = before;
        if (!testCase.fault)
            expected = testCase.path == removePath ? QStringList{before[0], before[2]} : QStringList();
        EXPECT_EQ(rows(), expected);
        QStringList archivedIds;
        for (const auto &message : archived())
            archivedIds.append(message->publicId);
        EXPECT_EQ(archivedIds, expected);
        QStringList serverIds;
        // The server lists the newest message first, so prepending turns the ids round to match
        // the rows.
        for (const auto &message : onServer())
            serverIds.prepend(message->publicId);
        EXPECT_EQ(serverIds, expected);
        const QString failure =
            testCase.path == removePath ? ConversationSending::RemoveFailureToast : ConversationSending::ClearFailureToast;
        EXPECT_EQ(toasts, testCase.fault ? QStringList{failure} : QStringList());
        // The notification goes out only for a clear the server carried out, and it carries the
        // task id.
        EXPECT_EQ(clearedTasks, testCase.path == clearPath && !testCase.fault ? QStringList{task} : QStringList());
        EXPECT_EQ(sending->pendingMessages().size(), 1) << "the unsent message stays";
        close();
    }
}

// The server names a confirmed voice message; the clip recorded under its local name moves to that
// name only when it is a plain file name in the voice folder.
TEST(ConversationSendingVoiceTest, AConfirmedClipMovesOnlyToAPlainFileName)
{
    // Uses a canned reply instead of the sample server, because the name the server gives the clip
    // has to be chosen by the test.
    struct Case {
        const char *name;
        QString serverName;
        bool moves;
    };
    const Case cases[] = {
        {"a plain name", "9600", true},
        {"a name climbing out", "../../outside", false},
        {"a name with a folder", "sub/9601", false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new data folder for each case, so a clip moved in one case cannot satisfy the file
        // checks of the next.
        TempDataRoot dataRoot;
        apitest::ScopedClientContext context;
        context->appIdValue = QStringLiteral("12");
        // For a voice message the "message" field carries the name the server gave the clip, which
        // is the value under test here.
        const QJsonObject stored{{"result", 0}, {"id", 9600}, {"taskId", "t1"}, {"dir", 0}, {"type", 2},
                                 {"message", testCase.serverName}, {"second", 34}};
        const QJsonObject route{{"method", "POST"}, {"reply", stored}};
        apitest::RouteFolder routes({{QStringLiteral("api/mp/audio"), QJsonDocument(route).toJson()}});
        LocalServer server(routes.path());
        JurvanHttpClient::setAPIHost(server.host());
        // Declared before the engine that uses them, so the pages are destroyed after it.
        ConversationPages pages(QStringLiteral("t1"), [](ConversationPages::Change) {});
        ConversationSending sending(QStringLiteral("t1"), pages, {});
        const QUrl clip = JurvanSDLibraryAudio::audioFileURLForID(QStringLiteral("clip-a"));
        ASSERT_TRUE(pf::AtomicFile::write(clip.toLocalFile(), QByteArray(600, 'v')));

        ASSERT_TRUE(sending.sendVoice(clip, QStringLiteral("clip-a"), 3.4));
        ASSERT_TRUE(waitUntil([&] { return sending.pendingMessages().isEmpty(); }));
        // The pending list can be empty before background work has ended, so the pool is drained
        // before looking at the files.
        QThreadPool::globalInstance()->waitForDone();
        const QDir voiceFolder = QFileInfo(clip.toLocalFile()).dir();
        EXPECT_EQ(QFileInfo::exists(clip.toLocalFile()), !testCase.moves) << "the recorded clip";
        EXPECT_EQ(QFileInfo::exists(voiceFolder.filePath("9600.caf")), testCase.moves);
        // For "../../outside" this path leads out of the voice folder, for "sub/9601" into a
        // folder below it. Neither may exist, and the recorded clip stays where it was.
        if (!testCase.moves)
            EXPECT_FALSE(QFileInfo::exists(voiceFolder.filePath(testCase.serverName + ".caf"))) << "nothing outside";
        // The client is shared by the whole process while this case's server ends with the scope,
        // so no connection to it is kept for the next case.
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
}

} // namespace
