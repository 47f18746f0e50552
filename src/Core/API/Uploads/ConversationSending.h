#pragma once

#include "Core/API/Community/ConversationOutbox.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/UI/Images/Image.h"

#include <QHash>
#include <QImage>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ConversationPages;
class ConversationSendReply;

// The sending side of one open conversation: texts, stickers, voice clips and pictures become
// pending messages at once, kept in the conversation's outbox (with the picture's or the clip's
// bytes) until the server confirms them or the user deletes them, so that leaving and a restart
// lose none. A confirmation merges the server's record into the messages and archives it.
//
// A request leaves only once the outbox holds its message as maybe stored on disk, so that a crash
// at any moment loses none and repeats none. A send is never repeated by itself. When its outcome
// is unknown (an error, a malformed or lost reply, a restart) the server may hold it, even store
// it late: the messages after the last server id known when it began are fetched and the server's
// own copy confirms the placeholder. It stays maybe stored (a copy the poll brings confirms it)
// until a retry has looked again itself and found none; only then is it sent again. An uploaded
// picture is posted again by its image id. Deleting a pending message cancels its send and
// removes a copy the server stored all the same; deleting a stored one asks the server and brings
// it back when refused. Leaving never cuts a send short: its reply goes to the next engine of the
// conversation, or is settled in the outbox and the archive alone; destroying the engine cancels
// the rest and drops their late replies. GUI thread only.
class ConversationSending
{
public:
    using PublicList = JurvanSDLibraryPublics::PublicList;

    struct Toast {
        QString text;
        float duration = 2;
        unsigned gravity = 2; // 1 near the top, 2 centred
    };
    struct Hooks {
        // Pending rows were added, removed or changed their state (sending, failed).
        std::function<void()> pendingChanged;
        // The stored messages changed: a confirmation, a copy found on the server, a delete, a
        // refused delete put back, a clear.
        std::function<void()> storedChanged;
        // A send was confirmed with the server's record (already merged and archived): the
        // conversation list and the poll follow.
        std::function<void(const std::shared_ptr<JurvanPublic> &confirmed)> confirmed;
        // A picture's upload, 0 … 0.9 while uploading, 1 once posted.
        std::function<void(const QString &localId, double fraction)> progress;
        std::function<void(const Toast &toast)> toast;
        // The conversation was cleared on the server ("TaskPublicMessagesClearSuccessNotification"
        // has been posted).
        std::function<void()> cleared;
    };

    static inline const QString EmptyTextToast = QStringLiteral("表介样子，说点什么吧");
    static inline const QString ShortVoiceToast = QStringLiteral("录音时间太短，请重新录制");
    static inline const QString RemoveFailureToast = QStringLiteral("删除失败，请稍后重试");
    static inline const QString ClearFailureToast = QStringLiteral("清空失败，请稍后重试");
    static inline const QString ClearSuccessNotification = QStringLiteral("TaskPublicMessagesClearSuccessNotification");
    static constexpr qreal MaxPictureWidth = 640;

    // Takes back what the outbox kept (failed, with their retry mark); those whose send may have
    // reached the server are looked for there at once, shown as being sent until the look ends.
    ConversationSending(const QString &taskId, ConversationPages &pages, Hooks hooks);
    ~ConversationSending();
    ConversationSending(const ConversationSending &) = delete;
    ConversationSending &operator=(const ConversationSending &) = delete;

    // Being sent (status 1) or failed (status 2), in the order they were made; shown after the
    // stored messages.
    const PublicList &pendingMessages() const { return m_pending; }
    std::shared_ptr<JurvanPublic> pendingMessage(const QString &localId) const;
    // The picture's progress, when it is one being sent.
    std::optional<double> progressOf(const QString &localId) const;

    // A send, an upload, a look for a copy or a removal is under way.
    bool isBusy() const;

    // Blank text shows EmptyTextToast near the top and sends nothing.
    bool sendText(const QString &text);
    // All three are needed.
    bool sendSticker(const QString &iconText, const QString &bundleId, const QString &iconDesc);
    // The clip as the recorder left it; a zero length or no name shows ShortVoiceToast for 1 s.
    bool sendVoice(const QUrl &fileURL, const QString &name, double durationSeconds);
    // Turned upright, scaled down to MaxPictureWidth, shown at once under its local image id.
    bool sendPicture(const pf::Image &picked);

    // A failed message: confirmed by the server's copy when its send may have been stored, else
    // (the look found none) sent again (a picture already uploaded is posted by its image id).
    void retry(const QString &localId);
    // The retry sheet was cancelled: the retry mark shows again.
    void keepFailed(const QString &localId);
    // A pending message (its send is cancelled) or a stored one ("mp/remove"). With 2 stored
    // messages or fewer left, the screenful before the first remaining one is loaded.
    void remove(std::shared_ptr<JurvanPublic> message);
    // "mp/clear": the stored messages and their archive go once the server agrees; a refusal
    // keeps them and shows ClearFailureToast. Pending messages stay.
    void clear();
    // Newer messages arrived (the poll): failed placeholders whose send may have been stored are
    // confirmed by the server's copies among them.
    void reconcile();

private:
    struct Pending {
        ConversationOutbox::Entry entry;
        WelmRequestOperation::Ptr upload; // a picture's; a send runs as a flight of its own
        std::optional<double> progress;
        bool checking = false;
        bool retryWanted = false; // a retry asked while its copy was looked for
    };
    enum class WhenMissing { SendAgain, ShowFailure, StayFailed };
    // Whether the request waits for its outbox entry to be synced to the disk, or leaves at once
    // (a resend, whose entry was synced as maybe stored before its first send left).
    enum class Departure { AfterSync, AtOnce };

    std::shared_ptr<JurvanPublic> placeholder(double type, const QString &message) const;
    // A picture in hand is uploaded at once; else the kept bytes are decoded first.
    void add(ConversationOutbox::Entry entry, const QImage &picture = QImage());
    void start(const QString &localId);
    void send(Pending &pending, Departure departure = Departure::AfterSync);
    static void leave(const QString &taskId, const ConversationOutbox::Entry &entry, bool kept);
    static WelmRequestOperation::Ptr post(const QString &taskId, const ConversationOutbox::Entry &entry,
                                          JurvanSDLibraryBase::CompletionBlock done);
    void neverLeft(const QString &localId);
    void upload(const QString &localId, const QImage &picture);
    void uploaded(const QString &localId, const QString &imageId, const std::optional<pf::Error> &error);
    void finished(const QString &localId, const ConversationSendReply &reply);
    static void withdrawnReplied(const ConversationSendReply &reply);
    static void settleAlone(const QString &taskId, ConversationOutbox::Entry entry, const ConversationSendReply &reply);
    static void moveVoiceClip(const JurvanPublic &sent, const JurvanPublic &record);
    void fail(Pending &pending, const QString &text);
    void confirm(const QString &localId, const std::shared_ptr<JurvanPublic> &record);
    void lookForCopy(const QString &localId, WhenMissing whenMissing);
    void fetchAfter(const QString &afterId, int pagesLeft, std::function<void(bool fetched)> done);
    std::shared_ptr<JurvanPublic> claimCopyOf(const ConversationOutbox::Entry &entry);
    void withdraw(const ConversationOutbox::Entry &entry);
    void removeWithdrawnCopies();
    void removeStored(std::shared_ptr<JurvanPublic> message, bool restoreWhenRefused);
    void putBack(const std::shared_ptr<JurvanPublic> &message);
    void refillWhenShort();
    void remember(const WelmRequestOperation::Ptr &operation);
    Pending *find(const QString &localId);
    static bool isSending(const QString &localId);
    static bool isIdle(const Pending &pending);
    qsizetype indexOf(const QString &localId) const;
    void pendingListChanged();
    void showToast(const QString &text, float duration = 2, unsigned gravity = 2) const;
    template <class Handler> auto guarded(Handler handler) const;

    QString m_taskId;
    ConversationPages &m_pages;
    Hooks m_hooks;
    ConversationOutbox m_outbox;
    QList<Pending> m_entries;
    PublicList m_pending;
    // Server ids that already confirmed a placeholder: a second identical one needs its own copy.
    QSet<QString> m_claimed;
    // Deleted while their send may have reached the server: a copy that shows up is removed.
    QList<ConversationOutbox::Entry> m_withdrawn;
    QList<WelmRequestOperation::Ptr> m_requests;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
