#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class JurvanPublic;

// The messages of one conversation that the server has not confirmed yet (being sent or
// failed), kept on the device apart from the message archive and outside the caches, so that
// leaving the screen, clearing the caches or a restart loses none of them. Each is a file of
// its own, named by its local id, holding the record with its sending state and the picture's
// or voice clip's bytes. A keep writes the file at once, on the caller's thread (the file stands in
// place whole, so a kill of the app from then on keeps it; about a millisecond on a loaded device,
// where a synced write takes 10–50 ms), then syncs it to the disk off the GUI thread, so that a
// power cut keeps it too; a keep can hear when that is done.
// Per signed-in user, like the archive. GUI thread only.
class ConversationOutbox
{
public:
    struct Entry {
        std::shared_ptr<JurvanPublic> message;
        QByteArray attachment; // the picture before its upload, or the voice clip
        // The send may have reached the server: its copy is looked for after this id (the last
        // server id known when the send began; null: from the first page) before sending again.
        bool mayBeStored = false;
        QString sentAfterId = {};
    };

    explicit ConversationOutbox(const QString &taskId);

    // Whether the conversation and user make a usable folder; a false one keeps nothing.
    bool isUsable() const { return !m_folder.isEmpty(); }
    // Keeps the message (again, after its state changed) under its local id; whether it stands on
    // the device now (false when the id cannot name a file or the write failed). `synced` hears,
    // on the main queue, whether it has also reached the disk; not called when keep answers false.
    bool keep(const Entry &entry, std::function<void(bool synced)> synced = {});
    // Confirmed or deleted: nothing of the message stays.
    void remove(const QString &localId);
    // Oldest first. No send survives the process that ran it, so one that was running comes back
    // as failed, to be retried.
    QList<Entry> entries() const;

private:
    QString pathOf(const QString &localId) const;
    static Entry entryFrom(const QVariant &stored);

    QString m_folder;
};
