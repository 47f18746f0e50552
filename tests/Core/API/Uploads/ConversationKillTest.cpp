#include "Core/API/ApiTestSupport.h"
#include "Core/API/Community/ConversationPages.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Uploads/ConversationSending.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "sample/ReplyHold.h"
#include "support/CopyTally.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// A child process sends a text in a conversation while the parent kills it at a moment of the
// send's road, then starts it again on the same data folder, as often as it takes: no text may
// reach the server twice, and none the device kept or the server received may be lost.
namespace {

const char *const chatRootVariable = "CHAT_KILL_ROOT";
const QString chatTextPath = QStringLiteral("/api/mp/text");

QString childSetting(const char *name)
{
    return qEnvironmentVariable(name);
}

void reportLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Where the child stops its GUI thread for the kill; the send's other threads run on.
void hangUntilKilled()
{
    for (;;)
        ::pause();
}

// Another conversation's page archived as the text goes: the archive queue is busy.
void archiveAPageOfAnotherConversation()
{
    QJsonArray page;
    for (int id = 1; id <= 40; ++id)
        page.append(QJsonObject{{"id", id}, {"taskId", "t-side"}, {"dir", 1}, {"type", 0}, {"message", "旁边的会话"}});
    JurvanSDLibraryPublics::publicsWithArray(page, QStringLiteral("t-side"));
}

// The child's side: the application's own road from the send button to the server, and after a
// restart the outbox taken back. CHAT_KILL_TEXT sends its texts (separated by commas, typed one
// right after the other; stopping where CHAT_KILL_STOP_AT says); without one, the pending messages
// are looked for and reported, then, with CHAT_KILL_RETRY, retried and reported again.
TEST(ConversationKillChild, Run)
{
    if (childSetting(chatRootVariable).isEmpty())
        GTEST_SKIP() << "run by ConversationKillTest only";
    pf::AppFolders::setDataRoot(childSetting(chatRootVariable));
    apitest::ScopedClientContext context;
    context->appIdValue = QStringLiteral("12");
    context->userIdValue = QStringLiteral("2001");
    context->tokenValue = childSetting("CHAT_KILL_TOKEN");
    JurvanHttpClient::setAPIHost(childSetting("CHAT_KILL_HOST"));
    const QString task = childSetting("CHAT_KILL_TASK");

    std::unique_ptr<ConversationSending> sending;
    ConversationPages pages(task, [&sending](ConversationPages::Change change) {
        if (change == ConversationPages::Change::NewerMessages && sending)
            sending->reconcile();
    });
    sending = std::make_unique<ConversationSending>(task, pages, ConversationSending::Hooks{});
    pages.loadFirst();
    const auto settled = [&] {
        const auto &pending = sending->pendingMessages();
        return !pages.isFetching() && !sending->isBusy()
               && std::all_of(pending.cbegin(), pending.cend(), [](const auto &message) { return message->performingStatus == 2; });
    };
    const auto reportPending = [&](const QString &stage) {
        for (const auto &message : sending->pendingMessages())
            reportLine(QStringLiteral("%1 %2 %3").arg(stage).arg(message->performingStatus).arg(message->message));
    };
    ASSERT_TRUE(waitUntil(settled));

    const QStringList texts = childSetting("CHAT_KILL_TEXT").split(u',', Qt::SkipEmptyParts);
    if (!texts.isEmpty()) {
        for (const QString &text : texts) {
            archiveAPageOfAnotherConversation();
            ASSERT_TRUE(sending->sendText(text));
        }
        reportLine(QStringLiteral("MOMENT typed"));
        const QString stopAt = childSetting("CHAT_KILL_STOP_AT");
        if (stopAt == QStringLiteral("typed"))
            hangUntilKilled();
        if (stopAt == QStringLiteral("kept")) {
            pf::ArchiveWriteQueue::waitForDone();
            reportLine(QStringLiteral("MOMENT kept"));
            hangUntilKilled();
        }
        EXPECT_TRUE(waitUntil(settled));
    } else {
        reportPending(QStringLiteral("LOOKED"));
        if (childSetting("CHAT_KILL_RETRY") == QStringLiteral("1")) {
            const auto failed = sending->pendingMessages();
            for (const auto &message : failed)
                sending->retry(message->publicId);
            EXPECT_TRUE(waitUntil(settled));
            reportPending(QStringLiteral("RETRIED"));
        }
    }
    pf::ArchiveWriteQueue::waitForDone();
}

// Where the parent kills the child, and what the server does with the request the child sent.
enum class Moment {
    Typed,             // as the text is handed over, its request not yet gone
    Kept,              // once the outbox write is on disk, before anything leaves
    Received,          // as the server receives the request; it stores it after the kill
    ReceivedNotStored, // as the server receives the request; it fails and stores nothing
    ReceivedLate,      // as the server receives the request; it stores it only after the restart looked
    Stored,            // once the server stored it, its reply not yet read: the child is frozen whole
    Replying,          // as the server's reply comes back: before, while or after the child reads it
};

struct MomentCase {
    const char *name;
    Moment moment;
};

class ConversationKillTest : public ::testing::Test
{
protected:
    ConversationKillTest()
    {
        token = apitest::signInReply(server, QStringLiteral("aming")).value(QStringLiteral("token")).toString();
        context->appIdValue = QStringLiteral("12");
        context->tokenValue = token;
        JurvanHttpClient::setAPIHost(server.host());
    }
    ~ConversationKillTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    // Runs the child in the conversation and answers the lines it wrote; `kill` (when given)
    // decides, from the child's output, when to kill it, and ends the child at once when it
    // answers true.
    QStringList runChild(const QString &task, const QMap<QString, QString> &settings,
                 const std::function<bool(const QByteArray &output, QProcess &child)> &kill = {})
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(chatRootVariable), data.path());
        env.insert(QStringLiteral("CHAT_KILL_HOST"), server.host());
        env.insert(QStringLiteral("CHAT_KILL_TOKEN"), token);
        env.insert(QStringLiteral("CHAT_KILL_TASK"), task);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            env.insert(QStringLiteral("CHAT_KILL_") + it.key(), it.value());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A sharded run of this program must not shard the child's one test away.
        for (const char *sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
            env.remove(QString::fromLatin1(sharding));
        // A killed child cannot remove its temporary folders: they go with this one.
        env.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ConversationKillChild.Run")});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray output;
        bool killed = false;
        const auto ended = [&] {
            output += child.readAllStandardOutput();
            return child.state() == QProcess::NotRunning;
        };
        if (kill) {
            EXPECT_TRUE(waitUntil([&] { return ended() || kill(output, child); }, 30000));
            killed = child.state() != QProcess::NotRunning;
            child.kill();
        }
        EXPECT_TRUE(waitUntil(ended, 60000));
        if (!killed)
            EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        return QString::fromUtf8(output).split(u'\n');
    }

    // The texts the child reported at the stage, with their states.
    static QMap<QString, int> pendingAt(const QStringList &lines, const QString &stage)
    {
        QMap<QString, int> pending;
        for (const QString &line : lines) {
            const QStringList parts = line.split(u' ');
            if (parts.size() == 3 && parts[0] == stage)
                pending.insert(parts[2], parts[1].toInt());
        }
        return pending;
    }

    qsizetype copiesOnServer(const QString &task, const QString &text)
    {
        apitest::Completion listed;
        JurvanSDLibraryPublics::getPublicListWithTaskId(task, listed.block());
        EXPECT_TRUE(listed.waitForCall());
        const QJsonArray messages = listed.reply.toObject().value(QStringLiteral("messages")).toArray();
        return std::count_if(messages.begin(), messages.end(), [&](const QJsonValue &message) {
            return message.toObject().value(QStringLiteral("message")).toString() == text;
        });
    }

    // Runs the child sending the text and kills it at the moment; returns once the server has
    // done with the request what the moment says.
    void killWhileSending(const QString &task, const QString &text, Moment moment)
    {
        const bool atTheServer = moment != Moment::Typed && moment != Moment::Kept;
        std::optional<sample::ReplyHold> holding;
        if (moment == Moment::ReceivedNotStored) {
            // Taken as the request arrives; the worker ends it unstored only as the server stops.
            sample::Fault failing = sample::Fault::of(sample::Fault::Kind::DropConnection).limitedTo(1);
            failing.delay = std::chrono::minutes(10);
            server.faults().inject(chatTextPath, failing);
        } else if (atTheServer) {
            holding.emplace(server, chatTextPath);
        }
        QMap<QString, QString> settings{{"TEXT", text}};
        if (!atTheServer)
            settings.insert("STOP_AT", moment == Moment::Typed ? "typed" : "kept");
        const char *killMoment = moment == Moment::Kept ? "MOMENT kept" : "MOMENT typed";
        runChild(task, settings, [&](const QByteArray &output, QProcess &child) {
            if (!output.contains(killMoment) || (atTheServer && !received(text)))
                return false;
            if (moment == Moment::Stored) {
                // Stopped with its network thread, so that the reply waits unread as the server stores.
                ::kill(pid_t(child.processId()), SIGSTOP);
                holding->release();
                EXPECT_TRUE(waitUntil([&] { return copiesOnServer(task, text) == 1; })) << "stored, then killed";
                return true;
            }
            if (moment == Moment::Replying)
                holding->release();
            return true;
        });
        if (moment == Moment::ReceivedLate) {
            const auto looked = pendingAt(runChild(task, {}), QStringLiteral("LOOKED"));
            EXPECT_EQ(looked.value(text), 2) << "looked for in vain, offered for a retry";
        }
        if (holding) {
            holding->release();
            ASSERT_TRUE(waitUntil([&] { return copiesOnServer(task, text) == 1; })) << "the server stores it";
        }
    }

    bool received(const QString &text)
    {
        const auto requests = server.requests().to(chatTextPath);
        return std::any_of(requests.cbegin(), requests.cend(),
                           [&](const auto &request) { return request.param(QStringLiteral("text")) == text; });
    }

    apitest::ScopedClientContext context;
    LocalServer server;
    QTemporaryDir data;
    QTemporaryDir childTemp;
    QString token;
};

TEST_F(ConversationKillTest, AKilledSendIsNeitherLostNorDoubled)
{
    const MomentCase moments[] = {
        {"typed", Moment::Typed},
        {"kept", Moment::Kept},
        {"received", Moment::Received},
        {"received, never stored: the server fails", Moment::ReceivedNotStored},
        {"received, stored after the restart looked", Moment::ReceivedLate},
        {"stored, its reply unread", Moment::Stored},
        {"replying", Moment::Replying},
    };
    constexpr int rounds = 4;
    CopyTally tally;
    int round = 0;
    for (int repeat = 0; repeat < rounds; ++repeat) {
        for (const MomentCase &moment : moments) {
            const QString task = QStringLiteral("t88%1").arg(round, 2, 10, QLatin1Char('0'));
            const QString text = QStringLiteral("kill-%1").arg(round++);
            SCOPED_TRACE((text + u' ' + QString::fromUtf8(moment.name)).toStdString());
            killWhileSending(task, text, moment.moment);

            const qsizetype stored = copiesOnServer(task, text);
            const QStringList restarted = runChild(task, {{"RETRY", "1"}});
            const QMap<QString, int> looked = pendingAt(restarted, QStringLiteral("LOOKED"));
            if (stored == 1)
                EXPECT_FALSE(looked.contains(text)) << "its copy confirmed it before any retry";
            else if (looked.contains(text))
                EXPECT_EQ(looked.value(text), 2) << "looked for in vain, offered for a retry";
            else
                EXPECT_FALSE(received(text)) << "a request left before the device kept its text";
            EXPECT_TRUE(stored == 1 || looked.contains(text)) << "on the server or on the device";
            EXPECT_TRUE(pendingAt(restarted, QStringLiteral("RETRIED")).isEmpty()) << "retried, every text is confirmed";

            tally.count(text, copiesOnServer(task, text), looked.contains(text) || received(text));
        }
    }
    EXPECT_EQ(tally.lost(), QStringList()) << "lost";
    EXPECT_EQ(tally.doubled(), QStringList()) << "doubled";
}

// Texts typed one right after the other, the kill coming as the server receives the first (which
// it stores after the kill), while the device still writes a page of another conversation: every
// text shown as being sent is on the device or the server, and goes there once.
TEST_F(ConversationKillTest, TextsTypedInARowSurviveAKillAtTheFirstsReceipt)
{
    constexpr int rounds = 8;
    constexpr int textsPerRound = 4;
    CopyTally tally;
    for (int round = 0; round < rounds; ++round) {
        const QString task = QStringLiteral("t89%1").arg(round, 2, 10, QLatin1Char('0'));
        QStringList texts;
        for (int index = 0; index < textsPerRound; ++index)
            texts.append(QStringLiteral("row-%1-%2").arg(round).arg(index));
        SCOPED_TRACE(texts.join(u',').toStdString());
        {
            sample::ReplyHold holding(server, chatTextPath);
            runChild(task, {{"TEXT", texts.join(u',')}}, [&](const QByteArray &output, QProcess &) {
                return output.contains("MOMENT typed") && received(texts.first());
            });
            holding.release();
            ASSERT_TRUE(waitUntil([&] { return copiesOnServer(task, texts.first()) == 1; })) << "the server stores it";
        }
        const QStringList restarted = runChild(task, {{"RETRY", "1"}});
        EXPECT_TRUE(pendingAt(restarted, QStringLiteral("RETRIED")).isEmpty()) << "retried, every text is confirmed";
        for (const QString &text : std::as_const(texts)) {
            tally.count(text, copiesOnServer(task, text));
        }
    }
    EXPECT_EQ(tally.lost(), QStringList()) << "lost";
    EXPECT_EQ(tally.doubled(), QStringList()) << "doubled";
}

} // namespace
