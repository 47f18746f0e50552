/*
 * Turns unconfirmed messages into one keyed archive file each and reads the folder back as a
 * sorted list. The constructor settles the folder once, from the app, conversation and user
 * current at that moment, and the other methods work on that path alone. pathOf() maps a local id
 * to its file; when it answers null, keep() refuses and remove() does nothing. entries() sends
 * what it finds through entryFrom(), which rebuilds the message and drops the state of a send that
 * was running.
 */
#include "Core/API/Community/ConversationOutbox.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/FolderSync.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The key names below are the stored format, written by keep() and read by entryFrom(). Renaming
// one makes files already on a device lose that value; renaming the record key makes them
// unreadable as messages.
const QString OutboxFolder = QStringLiteral("Outbox");
const QString RecordKey = QStringLiteral("record");
const QString StatusKey = QStringLiteral("status");
const QString LocalResourceKey = QStringLiteral("localResource");
const QString AudioKey = QStringLiteral("audio");
const QString AttachmentKey = QStringLiteral("attachment");
const QString MayBeStoredKey = QStringLiteral("mayBeStored");
const QString SentAfterKey = QStringLiteral("sentAfter");

// Whatever the path holds now (this write, or a newer one that replaced it) reaches the disk,
// and so does its name in the folder.
bool syncOutboxFile(const QString &path)
{
    // The path is opened afresh, so a message removed before this runs simply fails to open and
    // the answer is false.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    // Contents first, then the folder: a name that reached the disk before its data could point to
    // an incomplete file after a power cut. The answer reports the file's own fsync only.
    if (synced)
        pf::FolderSync::afterRename(QFileInfo(path).absolutePath());
    return synced;
}

} // namespace

ConversationOutbox::ConversationOutbox(const QString &taskId)
{
    const auto context = WelmClientContext::current();
    const QString name =
        JurvanArchiveFolders::folderName(JurvanArchiveFolders::Publics, context->appId(), taskId,
                                         context->loggedInUserId());
    // Going on with an empty name would make the shared Outbox folder itself the place for this
    // conversation's files.
    if (name.isEmpty())
        return;
    m_folder = QDir(pf::AppFolders::libraryPath()).filePath(OutboxFolder + u'/' + name);
    QDir().mkpath(m_folder);
    pf::ArchiveWriteQueue::removeStaleTemporaries(m_folder);
}

bool ConversationOutbox::keep(const Entry &entry, std::function<void(bool synced)> synced)
{
    // An entry without a message takes the same null path as an unusable id, so both are refused
    // before the message is dereferenced.
    const QString path = entry.message ? pathOf(entry.message->publicId) : QString();
    if (path.isNull())
        return false;
    const JurvanPublic &message = *entry.message;
    // Status, local flag and audio info stand beside the record, so getting them back does not
    // depend on what the record's own coding includes.
    const QVariantMap stored{{RecordKey, QVariant::fromValue(pf::CodingPtr(entry.message))},
                             {StatusKey, message.performingStatus},
                             {LocalResourceKey, message.isLocalResource},
                             {AudioKey, message.localAudioInfo},
                             {AttachmentKey, entry.attachment},
                             {MayBeStoredKey, entry.mayBeStored},
                             {SentAfterKey, entry.sentAfterId}};
    const QByteArray data = pf::KeyedArchiver::archivedData(QVariant(stored));
    // Empty archive data is refused before the write, so it cannot replace an earlier good file of
    // the same id.
    if (data.isEmpty() || !pf::AtomicFile::write(path, data, nullptr, pf::AtomicFile::Durability::Unsynced))
        return false;
    if (synced)
        pf::BackgroundQueue::run([path] { return syncOutboxFile(path); }, pf::ContextGuard(), std::move(synced));
    return true;
}

void ConversationOutbox::remove(const QString &localId)
{
    const QString path = pathOf(localId);
    // An id without a file is no error: the removal fails and its result is ignored.
    if (!path.isNull())
        QFile::remove(path);
}

QList<ConversationOutbox::Entry> ConversationOutbox::entries() const
{
    QList<Entry> kept;
    if (!isUsable())
        return kept;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        if (pf::AtomicFile::isTemporaryName(name))
            continue;
        // A file that does not decode to a message is passed over and stays in the folder; the
        // remaining ones are still read.
        Entry entry = entryFrom(pf::KeyedUnarchiver::unarchiveObjectWithFile(folder.filePath(name)));
        if (entry.message)
            kept.append(std::move(entry));
    }
    // The sort is stable over a listing by name, so equal times keep file name order: files a, b,
    // c with times 5, 3, 5 come out as b, a, c.
    std::stable_sort(kept.begin(), kept.end(), [](const Entry &a, const Entry &b) {
        return a.message->postTime < b.message->postTime;
    });
    return kept;
}

QString ConversationOutbox::pathOf(const QString &localId) const
{
    return isUsable() ? pf::CheckedFileName::pathIn(m_folder, localId) : QString();
}

ConversationOutbox::Entry ConversationOutbox::entryFrom(const QVariant &stored)
{
    const QVariantMap map = stored.toMap();
    // A value that is no map gives an empty one, and an object of another class casts to null;
    // both end in the entry without a message that entries() skips.
    auto message = std::dynamic_pointer_cast<JurvanPublic>(map.value(RecordKey).value<pf::CodingPtr>());
    if (!message)
        return {};
    const qint32 status = map.value(StatusKey).toInt();
    // Only the returned message changes. The file keeps its stored status until the message is
    // kept again.
    message->performingStatus = status == JurvanPublic::SendingStatus ? JurvanPublic::FailedStatus : status;
    message->isLocalResource = map.value(LocalResourceKey).toBool();
    message->localAudioInfo = map.value(AudioKey).toMap();
    return {message, map.value(AttachmentKey).toByteArray(), map.value(MayBeStoredKey).toBool(),
            map.value(SentAfterKey).toString()};
}
