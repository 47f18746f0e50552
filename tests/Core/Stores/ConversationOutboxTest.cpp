#include "Core/API/Community/ConversationOutbox.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QDirIterator>
#include <QFile>

namespace {

// A placeholder as the sending side makes it: sent by the user, a local id, made at `second`.
std::shared_ptr<JurvanPublic> placeholder(const QString &localId, double type, const QString &message, int second,
                                          qint32 status)
{
    auto made = std::make_shared<JurvanPublic>();
    made->publicId = localId;
    made->dir = 0;
    made->type = type;
    made->message = message;
    made->postTime = QDateTime::fromSecsSinceEpoch(1717200000 + second);
    made->performingStatus = status;
    made->setTaskId(QStringLiteral("5"));
    return made;
}

class ConversationOutboxTest : public AppStateTest
{
protected:
    ConversationOutboxTest() { signIn("7"); }

    static void signIn(const char *userId)
    {
        auto user = std::make_shared<JurvanUser>();
        user->userId = userId;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    static QStringList ids(const QList<ConversationOutbox::Entry> &entries)
    {
        QStringList result;
        for (const auto &entry : entries)
            result.append(entry.message->publicId);
        return result;
    }
    static QStringList outboxFiles()
    {
        QStringList files;
        QDirIterator it(QDir(pf::AppFolders::libraryPath()).filePath("Outbox"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

    TempDataRoot dataRoot;
};

TEST_F(ConversationOutboxTest, PendingMessagesComeBackAfterARestartWithTheirRetryMark)
{
    {
        ConversationOutbox outbox("5");
        auto voice = placeholder("l3", 2, "clip", 3, 2);
        voice->localAudioInfo = {{"duration", 42}};
        auto picture = placeholder("l2", 1, "local-picture", 2, 2);
        picture->isLocalResource = true;
        auto uploaded = placeholder("l4", 1, "abc_320_240", 4, 2);
        ASSERT_TRUE(outbox.keep({voice, "OggS-clip"}));
        ASSERT_TRUE(outbox.keep({picture, "\x89PNG-bytes"}));
        ASSERT_TRUE(outbox.keep({uploaded, {}}));
        bool synced = false;
        ASSERT_TRUE(outbox.keep({placeholder("l1", 0, "你好", 1, 1), {}}, [&synced](bool done) { synced = done; }));
        EXPECT_EQ(outboxFiles().size(), 4) << "on the disk as keep returns, before any event is run";
        EXPECT_EQ(ids(outbox.entries()), (QStringList{"l1", "l2", "l3", "l4"}));
        EXPECT_TRUE(waitUntil([&synced] { return synced; })) << "then synced";
    }
    settle();

    const auto entries = ConversationOutbox("5").entries();
    ASSERT_EQ(ids(entries), (QStringList{"l1", "l2", "l3", "l4"})) << "in the order they were made";
    EXPECT_EQ(entries[0].message->message, QStringLiteral("你好"));
    for (const auto &entry : entries)
        EXPECT_EQ(entry.message->performingStatus, 2) << "a send that was running comes back failed";
    EXPECT_TRUE(entries[1].message->isLocalResource);
    EXPECT_EQ(entries[1].attachment, QByteArray("\x89PNG-bytes"));
    EXPECT_EQ(entries[2].message->localAudioInfo.value("duration").toInt(), 42);
    EXPECT_EQ(entries[2].attachment, QByteArray("OggS-clip"));
    EXPECT_FALSE(entries[3].message->isLocalResource) << "an uploaded picture is posted again by its image id";
    EXPECT_EQ(entries[3].message->message, QStringLiteral("abc_320_240"));
}

TEST_F(ConversationOutboxTest, TheOutboxIsApartFromTheArchiveAndItsCaches)
{
    ConversationOutbox outbox("5");
    ASSERT_TRUE(outbox.keep({placeholder("l1", 0, "a", 1, 2), {}}));
    settle();
    EXPECT_FALSE(JurvanSDLibraryPublics::publicsWithFirstId(QString(), "5").has_value()) << "no archived message";
    JurvanSDLibraryPublics::removeLocalMessagesWithTaskId("5");
    QDir(pf::AppFolders::cachesPath()).removeRecursively();
    EXPECT_EQ(ids(ConversationOutbox("5").entries()), QStringList{"l1"});
    EXPECT_TRUE(ConversationOutbox("6").entries().isEmpty()) << "another conversation";
    signIn("8");
    EXPECT_TRUE(ConversationOutbox("5").entries().isEmpty()) << "another user";
}

TEST_F(ConversationOutboxTest, ConfirmedOrDeletedMessagesLeaveNothing)
{
    ConversationOutbox outbox("5");
    ASSERT_TRUE(outbox.keep({placeholder("l1", 0, "a", 1, 1), "x"}));
    ASSERT_TRUE(outbox.keep({placeholder("l2", 0, "b", 2, 1), {}}));
    outbox.remove("l1");
    EXPECT_EQ(ids(outbox.entries()), QStringList{"l2"});
    outbox.remove("l2");
    settle();
    EXPECT_TRUE(outboxFiles().isEmpty()) << outboxFiles().join(", ").toStdString();
}

TEST_F(ConversationOutboxTest, BadNamesAndDamagedFilesKeepNothingAndBreakNothing)
{
    ConversationOutbox outbox("5");
    EXPECT_FALSE(outbox.keep({placeholder("../l1", 0, "a", 1, 1), {}}));
    EXPECT_FALSE(outbox.keep({nullptr, {}}));
    EXPECT_FALSE(ConversationOutbox("../5").isUsable());
    EXPECT_FALSE(ConversationOutbox("../5").keep({placeholder("l1", 0, "a", 1, 1), {}}));
    ASSERT_TRUE(outbox.keep({placeholder("l2", 0, "b", 2, 1), {}}));
    settle();
    const QString kept = outboxFiles().value(0);
    QFile damaged(QFileInfo(kept).dir().filePath("l3"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not an archive");
    damaged.close();
    EXPECT_EQ(ids(ConversationOutbox("5").entries()), QStringList{"l2"});
}

// While a write is under way its temporary stands beside the file it replaces; it is no message.
TEST_F(ConversationOutboxTest, AWriteUnderWayIsNotReadAsAMessage)
{
    ConversationOutbox outbox("5");
    ASSERT_TRUE(outbox.keep({placeholder("l1", 0, "a", 1, 1), {}}));
    settle();
    const QString kept = outboxFiles().value(0);
    ASSERT_TRUE(QFile::copy(kept, kept + QStringLiteral(".Ab12Cd.tmp")));
    outbox.remove("l1");
    EXPECT_TRUE(outbox.entries().isEmpty()) << "while the removal is queued";
    settle();
    EXPECT_TRUE(ConversationOutbox("5").entries().isEmpty()) << "once it is done";
}

} // namespace
