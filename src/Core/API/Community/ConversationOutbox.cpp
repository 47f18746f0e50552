#include "Core/API/Community/ConversationOutbox.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/KeyedArchiver.h"

#include <QDir>

#include <algorithm>

namespace {

const QString OutboxFolder = QStringLiteral("Outbox");
const QString RecordKey = QStringLiteral("record");
const QString StatusKey = QStringLiteral("status");
const QString LocalResourceKey = QStringLiteral("localResource");
const QString AudioKey = QStringLiteral("audio");
const QString AttachmentKey = QStringLiteral("attachment");
const QString MayBeStoredKey = QStringLiteral("mayBeStored");
const QString SentAfterKey = QStringLiteral("sentAfter");

} // namespace

ConversationOutbox::ConversationOutbox(const QString &taskId)
{
    const auto context = WelmClientContext::current();
    const QString name =
        JurvanArchiveFolders::folderName(JurvanArchiveFolders::Publics, context->appId(), taskId,
                                         context->loggedInUserId());
    if (name.isEmpty())
        return;
    m_folder = QDir(pf::AppFolders::libraryPath()).filePath(OutboxFolder + u'/' + name);
    QDir().mkpath(m_folder);
    pf::ArchiveWriteQueue::removeStaleTemporaries(m_folder);
}

bool ConversationOutbox::keep(const Entry &entry, std::function<void(bool written)> written)
{
    const QString path = entry.message ? pathOf(entry.message->publicId) : QString();
    if (path.isNull())
        return false;
    const JurvanPublic &message = *entry.message;
    const QVariantMap stored{{RecordKey, QVariant::fromValue(pf::CodingPtr(entry.message))},
                             {StatusKey, message.performingStatus},
                             {LocalResourceKey, message.isLocalResource},
                             {AudioKey, message.localAudioInfo},
                             {AttachmentKey, entry.attachment},
                             {MayBeStoredKey, entry.mayBeStored},
                             {SentAfterKey, entry.sentAfterId}};
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(stored)), std::move(written));
    return true;
}

void ConversationOutbox::remove(const QString &localId)
{
    const QString path = pathOf(localId);
    if (!path.isNull())
        PendingArchiveWrites::remove(path);
}

QList<ConversationOutbox::Entry> ConversationOutbox::entries() const
{
    QList<Entry> kept;
    if (!isUsable())
        return kept;
    for (const QString &name : PendingArchiveWrites::fileNamesIn(m_folder)) {
        Entry entry = entryFrom(PendingArchiveWrites::unarchive(QDir(m_folder).filePath(name)));
        if (entry.message)
            kept.append(std::move(entry));
    }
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
    auto message = std::dynamic_pointer_cast<JurvanPublic>(map.value(RecordKey).value<pf::CodingPtr>());
    if (!message)
        return {};
    const qint32 status = map.value(StatusKey).toInt();
    message->performingStatus = status == JurvanPublic::SendingStatus ? JurvanPublic::FailedStatus : status;
    message->isLocalResource = map.value(LocalResourceKey).toBool();
    message->localAudioInfo = map.value(AudioKey).toMap();
    return {message, map.value(AttachmentKey).toByteArray(), map.value(MayBeStoredKey).toBool(),
            map.value(SentAfterKey).toString()};
}
