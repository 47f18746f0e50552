#include "Core/API/Uploads/ConversationSending.h"

#include "Core/API/Community/ConversationPages.h"
#include "Core/API/Community/ConversationSendReply.h"
#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/API/Community/JurvanSDLibraryConversationSends.h"
#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Uploads/JurvanSDLibraryImageUpload.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/RecordReader.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RequestsInFlight.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace {

// The upload is this share of a picture's progress; the post makes the rest.
constexpr double UploadShare = 0.9;
// The server answers pages of 20: enough to look through 1,000 messages for a copy.
constexpr int CopySearchPages = 50;
constexpr float ShortVoiceToastSeconds = 1;
constexpr unsigned TopGravity = 1;
constexpr qsizetype RefillBelowRows = 2;

// Sends under way in this process, by local id. Leaving a conversation never cuts a send short,
// so that its outcome is known: its reply goes to the engine that holds the message then, or,
// with none, is settled on the device alone.
struct Flight {
    ConversationSending *owner = nullptr;
    WelmRequestOperation::Ptr operation; // null while its message is being kept
};

QHash<QString, Flight> &flights()
{
    static QHash<QString, Flight> running;
    return running;
}

bool isSticker(const JurvanPublic &message)
{
    return !message.stickerId.isEmpty();
}

QByteArray pngOf(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QString cacheKeyOf(const QString &imageId)
{
    return ImageURLs::imageURLWithImageId(imageId).toString();
}

void sortByServerId(JurvanSDLibraryPublics::PublicList &messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const auto &a, const auto &b) {
        return RecordReader::integerValue(a->publicId) < RecordReader::integerValue(b->publicId);
    });
}

} // namespace

ConversationSending::ConversationSending(const QString &taskId, ConversationPages &pages, Hooks hooks)
    : m_taskId(taskId), m_pages(pages), m_hooks(std::move(hooks)), m_outbox(taskId)
{
    QStringList unknown;
    for (ConversationOutbox::Entry &entry : m_outbox.entries()) {
        const QString localId = entry.message->publicId;
        if (const auto flight = flights().find(localId); flight != flights().end()) {
            // Its send, started before the conversation was left, is still on its way.
            flight->owner = this;
            entry.message->performingStatus = JurvanPublic::SendingStatus;
        } else if (entry.mayBeStored) {
            // No retry is offered before the server was asked for its copy.
            entry.message->performingStatus = JurvanPublic::SendingStatus;
            unknown.append(localId);
        }
        m_entries.append(Pending{std::move(entry), {}, {}, false, false});
    }
    for (const Pending &pending : std::as_const(m_entries))
        m_pending.append(pending.entry.message);
    for (const QString &localId : std::as_const(unknown))
        lookForCopy(localId, WhenMissing::StayFailed);
}

ConversationSending::~ConversationSending()
{
    m_alive.reset();
    for (const Pending &pending : std::as_const(m_entries)) {
        const auto flight = flights().find(pending.entry.message->publicId);
        if (flight != flights().end() && flight->owner == this)
            flight->owner = nullptr;
        if (pending.upload)
            pending.upload->cancel(); // the picture stays on the device
    }
    for (const auto &request : std::as_const(m_requests))
        request->cancel();
}

template <class Handler> auto ConversationSending::guarded(Handler handler) const
{
    return [alive = std::weak_ptr<int>(m_alive), handler = std::move(handler)](auto &&...arguments) {
        if (alive.lock())
            handler(std::forward<decltype(arguments)>(arguments)...);
    };
}

std::shared_ptr<JurvanPublic> ConversationSending::pendingMessage(const QString &localId) const
{
    const qsizetype index = indexOf(localId);
    return index < 0 ? nullptr : m_entries.at(index).entry.message;
}

std::optional<double> ConversationSending::progressOf(const QString &localId) const
{
    const qsizetype index = indexOf(localId);
    return index < 0 ? std::nullopt : m_entries.at(index).progress;
}

bool ConversationSending::isBusy() const
{
    const bool sending = !std::all_of(m_entries.cbegin(), m_entries.cend(), isIdle);
    return sending || std::any_of(m_requests.cbegin(), m_requests.cend(),
                                  [](const auto &request) { return !request->isFinished(); });
}

bool ConversationSending::sendText(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        showToast(EmptyTextToast, 2, TopGravity);
        return false;
    }
    add({placeholder(JurvanPublic::TextType, text), {}, false, {}});
    return true;
}

bool ConversationSending::sendSticker(const QString &iconText, const QString &bundleId, const QString &iconDesc)
{
    if (iconText.isEmpty() || bundleId.isEmpty() || iconDesc.isEmpty())
        return false;
    auto message = placeholder(JurvanPublic::TextType, iconText);
    message->stickerIcon = iconText;
    message->stickerId = bundleId;
    message->setStickerIconDesc(iconDesc);
    add({message, {}, false, {}});
    return true;
}

bool ConversationSending::sendVoice(const QUrl &fileURL, const QString &name, double durationSeconds)
{
    QFile clip(fileURL.toLocalFile());
    const qint64 tenths = static_cast<qint64>(durationSeconds * 10);
    if (tenths <= 0 || name.isEmpty() || JurvanSDLibraryAudio::audioFileURLForID(name).isEmpty()
        || !clip.open(QIODevice::ReadOnly)) {
        showToast(ShortVoiceToast, ShortVoiceToastSeconds);
        return false;
    }
    auto message = placeholder(JurvanPublic::VoiceType, name);
    message->second = double(tenths);
    message->isLocalResource = true;
    add({message, clip.readAll(), false, {}});
    return true;
}

bool ConversationSending::sendPicture(const pf::Image &picked)
{
    QImage picture = picked.uprightBitmap();
    if (picture.isNull())
        return false;
    picture = UtilHelper::fitImageToMaxWidth(MaxPictureWidth, picture);
    auto message = placeholder(JurvanPublic::PictureType, QString());
    message->message = JurvanSDLibraryImageUpload::localImageIdWithDate(message->postTime, picture.size());
    message->isLocalResource = true;
    // The bubble finds the picture under its local id until the upload names it.
    ImageCacheAccess::storeImage(picture, cacheKeyOf(message->message));
    add({message, pngOf(picture), false, {}}, picture);
    return true;
}

std::shared_ptr<JurvanPublic> ConversationSending::placeholder(double type, const QString &message) const
{
    auto made = std::make_shared<JurvanPublic>();
    // Never a number, so it can never be taken for a server id, and a plain file name.
    made->publicId = QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    made->type = type;
    made->dir = 0;
    made->message = message;
    made->postTime = pf::Clock::now();
    made->performingStatus = JurvanPublic::SendingStatus;
    made->setTaskId(m_taskId);
    return made;
}

void ConversationSending::add(ConversationOutbox::Entry entry, const QImage &picture)
{
    const QString localId = entry.message->publicId;
    // On the device before its bubble shows: a kill from then on loses nothing the user saw.
    m_outbox.keep(entry);
    m_entries.append(Pending{std::move(entry), {}, {}, false, false});
    pendingListChanged();
    if (picture.isNull())
        start(localId);
    else
        upload(localId, picture);
}

void ConversationSending::start(const QString &localId)
{
    Pending *pending = find(localId);
    if (!pending)
        return;
    const JurvanPublic &message = *pending->entry.message;
    if (message.type != JurvanPublic::PictureType || !message.isLocalResource) {
        send(*pending);
        return;
    }
    pending->progress = 0.0;
    pf::BackgroundQueue::run([bytes = pending->entry.attachment] { return QImage::fromData(bytes); },
                             pf::ContextGuard(), guarded([this, localId](const QImage &picture) {
                                 if (picture.isNull()) {
                                     if (Pending *failed = find(localId))
                                         fail(*failed, QString());
                                     return;
                                 }
                                 upload(localId, picture);
                             }));
}

void ConversationSending::upload(const QString &localId, const QImage &picture)
{
    Pending *pending = find(localId);
    if (!pending)
        return;
    pending->entry.message->performingStatus = JurvanPublic::SendingStatus;
    pending->progress = 0.0;
    if (m_hooks.progress)
        m_hooks.progress(localId, 0.0);
    pending->upload = QNImageUploadService::defaultService().uploadOriginImage(
        picture, guarded([this, localId](const WelmRequestOperation::Ptr &, const QString &imageId,
                                         const std::optional<pf::Error> &error) { uploaded(localId, imageId, error); }));
    pending->upload->setUploadProgressBlock(guarded([this, localId](qint64 sent, qint64 total) {
        Pending *uploading = find(localId);
        if (!uploading)
            return;
        // Never backwards, never past the upload's share.
        const double fraction = UploadShare * (double(std::min(sent, total)) / double(total));
        uploading->progress = std::max(uploading->progress.value_or(0.0), fraction);
        if (m_hooks.progress)
            m_hooks.progress(localId, *uploading->progress);
    }));
}

void ConversationSending::uploaded(const QString &localId, const QString &imageId,
                                   const std::optional<pf::Error> &error)
{
    Pending *pending = find(localId);
    if (!pending)
        return;
    pending->upload.reset();
    if (error || imageId.isEmpty()) {
        fail(*pending, ConversationSendReply::NetworkFailureText);
        return;
    }
    JurvanPublic &message = *pending->entry.message;
    const pf::Image cached = ImageCacheAccess::imageFromCacheForFileName(cacheKeyOf(message.message));
    if (!cached.isNull())
        ImageCacheAccess::storeImage(cached, cacheKeyOf(imageId));
    message.message = imageId;
    message.isLocalResource = false;
    // From here on the picture is posted again by its id, never uploaded again.
    pending->entry.attachment.clear();
    pending->progress = UploadShare;
    if (m_hooks.progress)
        m_hooks.progress(localId, UploadShare);
    send(*pending);
}

void ConversationSending::send(Pending &pending, Departure departure)
{
    JurvanPublic &message = *pending.entry.message;
    message.performingStatus = JurvanPublic::SendingStatus;
    pending.entry.mayBeStored = true;
    pending.entry.sentAfterId = m_pages.messages().lastServerId();
    flights().insert(message.publicId, Flight{this, {}});
    // Counted from now, so that a server about to stop waits for the request to come.
    pf::RequestsInFlight::began();
    auto leaving = [taskId = m_taskId, entry = pending.entry](bool kept) {
        leave(taskId, entry, kept);
        pf::RequestsInFlight::ended();
    };
    if (!m_outbox.isUsable()) {
        pf::MainQueue::post([leaving] { leaving(true); }); // a conversation the device cannot keep
    } else if (departure == Departure::AtOnce) {
        // The disk holds it as maybe stored since its first send: only the look's answer and
        // this request stand between a store the server makes late and a second copy.
        pf::MainQueue::post([leaving, kept = m_outbox.keep(pending.entry)] { leaving(kept); });
    } else if (!m_outbox.keep(pending.entry, leaving)) {
        // The request waits for the disk: from then on even a power cut leaves it to be looked for.
        pf::MainQueue::post([leaving] { leaving(false); });
    }
    if (m_hooks.pendingChanged)
        m_hooks.pendingChanged();
}

void ConversationSending::leave(const QString &taskId, const ConversationOutbox::Entry &entry, bool kept)
{
    const QString localId = entry.message->publicId;
    if (!flights().contains(localId))
        return; // deleted meanwhile
    const auto operation = !kept ? nullptr : post(taskId, entry, [taskId, entry](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        const auto flight = flights().find(entry.message->publicId);
        if (flight == flights().end()) {
            withdrawnReplied(ConversationSendReply(reply, error));
            return;
        }
        ConversationSending *owner = flight->owner;
        flights().erase(flight);
        if (owner)
            owner->finished(entry.message->publicId, ConversationSendReply(reply, error));
        else
            settleAlone(taskId, entry, ConversationSendReply(reply, error));
    });
    if (operation) {
        flights()[localId].operation = operation;
        return;
    }
    // Not kept, or no request could be made of it: it stays on the device, unsent.
    ConversationSending *owner = flights().take(localId).owner;
    if (owner)
        owner->neverLeft(localId);
}

WelmRequestOperation::Ptr ConversationSending::post(const QString &taskId, const ConversationOutbox::Entry &entry,
                                                    JurvanSDLibraryBase::CompletionBlock done)
{
    const JurvanPublic &message = *entry.message;
    if (message.type == JurvanPublic::PictureType)
        return JurvanSDLibraryConversationSends::sendPublicImageId(message.message, taskId, QString(), std::move(done));
    if (message.type == JurvanPublic::VoiceType) {
        const QUrl clip = JurvanSDLibraryAudio::audioFileURLForID(message.message);
        // The outbox keeps the clip: a voice folder emptied meanwhile does not lose it.
        if (!clip.isEmpty() && !QFile::exists(clip.toLocalFile()) && !entry.attachment.isEmpty())
            pf::AtomicFile::write(clip.toLocalFile(), entry.attachment);
        return JurvanSDLibraryConversationSends::sendPublicAudioURL(
            clip, message.message, QString::number(qint64(message.second.value_or(0))), taskId, QString(),
            std::move(done));
    }
    if (isSticker(message))
        return JurvanSDLibraryConversationSends::sendPublicSticker(
            message.stickerId, message.stickerIcon, message.stickerIconDesc(), taskId, QString(), std::move(done));
    // "after" is the newest message held as the send began.
    return JurvanSDLibraryConversationSends::sendPublicText(message.message, taskId, entry.sentAfterId, std::move(done));
}

void ConversationSending::neverLeft(const QString &localId)
{
    // Nothing of it can be on the server.
    if (Pending *pending = find(localId)) {
        pending->entry.mayBeStored = false;
        fail(*pending, ConversationSendReply::RefusedText);
    }
}

void ConversationSending::finished(const QString &localId, const ConversationSendReply &reply)
{
    Pending *pending = find(localId);
    if (!pending)
        return;
    switch (reply.outcome()) {
    case ConversationSendReply::Outcome::Confirmed:
        confirm(localId, reply.archivedRecord(m_taskId));
        return;
    case ConversationSendReply::Outcome::Refused:
        pending->entry.mayBeStored = false;
        fail(*pending, reply.failureText());
        return;
    case ConversationSendReply::Outcome::Unknown:
        lookForCopy(localId, WhenMissing::ShowFailure);
        return;
    }
}

void ConversationSending::withdrawnReplied(const ConversationSendReply &reply)
{
    // Deleted while its reply was on its way: the server must not keep it either.
    if (!reply.serverId().isNull())
        JurvanSDLibraryPublics::removePublicWithId(reply.serverId(), {});
}

void ConversationSending::settleAlone(const QString &taskId, ConversationOutbox::Entry entry,
                                      const ConversationSendReply &reply)
{
    ConversationOutbox outbox(taskId);
    if (const auto record = reply.archivedRecord(taskId)) {
        outbox.remove(entry.message->publicId);
        moveVoiceClip(*entry.message, *record);
        JurvanAppStatus::sharedInstance().updatePublicTask(taskId, record);
        return;
    }
    if (reply.outcome() == ConversationSendReply::Outcome::Refused)
        entry.mayBeStored = false;
    entry.message->performingStatus = JurvanPublic::FailedStatus;
    outbox.keep(entry);
}

void ConversationSending::moveVoiceClip(const JurvanPublic &sent, const JurvanPublic &record)
{
    if (sent.type != JurvanPublic::VoiceType || record.type != JurvanPublic::VoiceType)
        return;
    // Both names go through the checked voice folder: a server name that is no plain file name
    // moves nothing.
    const QString from = JurvanSDLibraryAudio::audioFileURLForID(sent.message).toLocalFile();
    const QString to = JurvanSDLibraryAudio::audioFileURLForID(record.message).toLocalFile();
    if (from.isEmpty() || to.isEmpty() || from == to)
        return;
    pf::BackgroundQueue::run([from, to] {
        QFile::remove(to);
        QFile::rename(from, to);
    });
}

void ConversationSending::fail(Pending &pending, const QString &text)
{
    pending.entry.message->performingStatus = JurvanPublic::FailedStatus;
    m_outbox.keep(pending.entry);
    if (m_hooks.pendingChanged)
        m_hooks.pendingChanged();
    if (!text.isEmpty())
        showToast(text);
}

void ConversationSending::confirm(const QString &localId, const std::shared_ptr<JurvanPublic> &record)
{
    const qsizetype index = indexOf(localId);
    if (index < 0)
        return;
    const Pending pending = m_entries.takeAt(index);
    m_outbox.remove(localId);
    m_claimed.insert(record->publicId);
    const JurvanPublic &sent = *pending.entry.message;
    moveVoiceClip(sent, *record);
    if (m_hooks.progress && sent.type == JurvanPublic::PictureType)
        m_hooks.progress(localId, 1.0);
    m_pages.messages().merge({record});
    JurvanAppStatus::sharedInstance().updatePublicTask(m_taskId, record);
    pendingListChanged();
    if (m_hooks.storedChanged)
        m_hooks.storedChanged();
    if (m_hooks.confirmed)
        m_hooks.confirmed(record);
}

void ConversationSending::retry(const QString &localId)
{
    Pending *pending = find(localId);
    if (!pending || pending->upload || isSending(localId))
        return;
    if (pending->checking)
        pending->retryWanted = true;
    else if (pending->entry.mayBeStored)
        lookForCopy(localId, WhenMissing::SendAgain);
    else
        start(localId);
}

void ConversationSending::keepFailed(const QString &localId)
{
    Pending *pending = find(localId);
    if (!pending || !isIdle(*pending))
        return;
    pending->entry.message->performingStatus = JurvanPublic::FailedStatus;
    if (m_hooks.pendingChanged)
        m_hooks.pendingChanged();
}

void ConversationSending::lookForCopy(const QString &localId, WhenMissing whenMissing)
{
    Pending *pending = find(localId);
    if (!pending || pending->checking)
        return;
    pending->checking = true;
    fetchAfter(pending->entry.sentAfterId, CopySearchPages, [this, localId, whenMissing](bool fetched) {
        Pending *looked = find(localId);
        if (!looked)
            return;
        looked->checking = false;
        if (const auto copy = claimCopyOf(looked->entry)) {
            confirm(localId, copy);
            return;
        }
        // A retry asked meanwhile looks itself: the server may have stored the message since.
        if (std::exchange(looked->retryWanted, false)) {
            lookForCopy(localId, WhenMissing::SendAgain);
            return;
        }
        if (whenMissing == WhenMissing::SendAgain && fetched) {
            // The retry saw every message after the send, and none is its copy. A server that
            // stores the first send even later gets it twice: without a key it keeps, nothing
            // tells the two apart, so the request leaves right on the look's answer.
            send(*looked, Departure::AtOnce);
            return;
        }
        // None yet is no proof: the server may store it late. It stays maybe stored, for a copy
        // that turns up or the look of a retry.
        fail(*looked, whenMissing == WhenMissing::StayFailed ? QString() : ConversationSendReply::NetworkFailureText);
    });
}

void ConversationSending::fetchAfter(const QString &afterId, int pagesLeft, std::function<void(bool fetched)> done)
{
    remember(JurvanSDLibraryPublics::getMorePublicListWithLastPublicId(
        afterId, m_taskId,
        guarded([this, afterId, pagesLeft, done](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const QJsonValue listed = reply.toObject().value(QStringLiteral("messages"));
            if (error || !listed.isArray()) {
                done(false);
                return;
            }
            PublicList page = JurvanSDLibraryPublics::publicsWithArray(listed);
            sortByServerId(page);
            if (!page.isEmpty()) {
                m_pages.messages().merge(page);
                if (m_hooks.storedChanged)
                    m_hooks.storedChanged();
            }
            const QString newest = page.isEmpty() ? QString() : page.last()->publicId;
            // Without an id the server answers its newest page, and the end of the list is empty.
            if (afterId.isNull() || newest.isEmpty() || pagesLeft <= 1
                || RecordReader::integerValue(newest) <= RecordReader::integerValue(afterId)) {
                done(true);
                return;
            }
            fetchAfter(newest, pagesLeft - 1, done);
        })));
}

std::shared_ptr<JurvanPublic> ConversationSending::claimCopyOf(const ConversationOutbox::Entry &entry)
{
    auto copy = m_pages.messages().serverCopyOf(*entry.message, entry.sentAfterId, m_claimed);
    if (copy)
        m_claimed.insert(copy->publicId);
    return copy;
}

void ConversationSending::reconcile()
{
    QStringList found;
    for (const Pending &pending : std::as_const(m_entries)) {
        if (pending.entry.mayBeStored && isIdle(pending)
            && pending.entry.message->performingStatus == JurvanPublic::FailedStatus)
            found.append(pending.entry.message->publicId);
    }
    for (const QString &localId : std::as_const(found)) {
        const Pending *pending = find(localId);
        if (const auto copy = pending ? claimCopyOf(pending->entry) : nullptr)
            confirm(localId, copy);
    }
    removeWithdrawnCopies();
}

void ConversationSending::remove(std::shared_ptr<JurvanPublic> message)
{
    if (!message)
        return;
    const qsizetype index = indexOf(message->publicId);
    if (index < 0) {
        removeStored(message, true);
        return;
    }
    const Pending pending = m_entries.takeAt(index);
    if (const Flight flight = flights().take(message->publicId); flight.operation)
        flight.operation->cancel();
    if (pending.upload)
        pending.upload->cancel();
    m_outbox.remove(message->publicId);
    pendingListChanged();
    if (pending.entry.mayBeStored)
        withdraw(pending.entry);
    refillWhenShort();
}

void ConversationSending::withdraw(const ConversationOutbox::Entry &entry)
{
    m_withdrawn.append(entry);
    fetchAfter(entry.sentAfterId, CopySearchPages, [this](bool) { removeWithdrawnCopies(); });
}

void ConversationSending::removeWithdrawnCopies()
{
    for (qsizetype index = m_withdrawn.size() - 1; index >= 0; --index) {
        if (const auto copy = claimCopyOf(m_withdrawn.at(index))) {
            m_withdrawn.removeAt(index);
            removeStored(copy, false);
        }
    }
}

void ConversationSending::removeStored(std::shared_ptr<JurvanPublic> message, bool restoreWhenRefused)
{
    const QString publicId = message->publicId;
    PublicList rows = m_pages.messages().messages();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &shown) { return shown->publicId == publicId; });
    if (row != rows.end()) {
        rows.erase(row);
        m_pages.messages().reset(rows);
        if (m_hooks.storedChanged)
            m_hooks.storedChanged();
    }
    JurvanSDLibraryPublics::removeLocalPublic(publicId, m_taskId);
    refillWhenShort();
    if (publicId.isEmpty())
        return;
    remember(JurvanSDLibraryPublics::removePublicWithId(
        publicId, guarded([this, message, restoreWhenRefused](bool succeeded, const std::optional<pf::Error> &) {
            if (succeeded) {
                if (m_hooks.storedChanged)
                    m_hooks.storedChanged();
                return;
            }
            if (restoreWhenRefused) {
                putBack(message);
                showToast(RemoveFailureToast);
            }
        })));
}

void ConversationSending::putBack(const std::shared_ptr<JurvanPublic> &message)
{
    PublicList rows = m_pages.messages().messages();
    const qint64 id = RecordReader::integerValue(message->publicId);
    const auto before = std::find_if(rows.begin(), rows.end(), [id](const auto &shown) {
        return RecordReader::integerValue(shown->publicId) > id;
    });
    rows.insert(before, message);
    m_pages.messages().reset(rows);
    JurvanSDLibraryPublics::savePublicToLocal(message, m_taskId);
    if (m_hooks.storedChanged)
        m_hooks.storedChanged();
}

void ConversationSending::refillWhenShort()
{
    // Earlier pages are read before the first remaining server id, never a local one.
    if (m_pages.messages().messages().size() <= RefillBelowRows)
        m_pages.loadEarlier();
}

void ConversationSending::clear()
{
    remember(JurvanSDLibraryDiscover::clearPublicTaskMessages(
        m_taskId, guarded([this](bool succeeded, const std::optional<pf::Error> &) {
            if (!succeeded) {
                showToast(ClearFailureToast);
                return;
            }
            JurvanSDLibraryPublics::removeLocalMessagesWithTaskId(m_taskId);
            m_pages.messages().reset({});
            if (m_hooks.storedChanged)
                m_hooks.storedChanged();
            pf::NotificationCenter::defaultCenter().post(ClearSuccessNotification, m_taskId);
            if (m_hooks.cleared)
                m_hooks.cleared();
        })));
}

void ConversationSending::remember(const WelmRequestOperation::Ptr &operation)
{
    m_requests.removeIf([](const auto &request) { return request->isFinished(); });
    if (operation)
        m_requests.append(operation);
}

ConversationSending::Pending *ConversationSending::find(const QString &localId)
{
    const qsizetype index = indexOf(localId);
    return index < 0 ? nullptr : &m_entries[index];
}

bool ConversationSending::isSending(const QString &localId)
{
    return flights().contains(localId);
}

bool ConversationSending::isIdle(const Pending &pending)
{
    return !pending.upload && !pending.checking && !isSending(pending.entry.message->publicId);
}

qsizetype ConversationSending::indexOf(const QString &localId) const
{
    if (localId.isEmpty())
        return -1;
    for (qsizetype index = 0; index < m_entries.size(); ++index) {
        if (m_entries.at(index).entry.message->publicId == localId)
            return index;
    }
    return -1;
}

void ConversationSending::pendingListChanged()
{
    m_pending.clear();
    for (const Pending &pending : std::as_const(m_entries))
        m_pending.append(pending.entry.message);
    if (m_hooks.pendingChanged)
        m_hooks.pendingChanged();
}

void ConversationSending::showToast(const QString &text, float duration, unsigned gravity) const
{
    if (m_hooks.toast)
        m_hooks.toast({text, duration, gravity});
}
