/*
 * Works directly on the draft lists that JurvanAppStatus owns and keeps no copy of its own. The
 * changing methods alter a list in memory first and then have that whole list saved by its type.
 * Drafts are matched by their equality operator, pictures by address. Lists may hold null entries,
 * which the searches skip. followPreparedPictures has to run before pictures finish preparing,
 * since its observer saves only for notifications posted after it.
 */
#include "Core/API/Drafts/DraftBox.h"

#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QObject>

namespace {

JurvanAppStatus &status()
{
    return JurvanAppStatus::sharedInstance();
}

bool listHolds(const QList<std::shared_ptr<JurvanDraft>> &list, const JurvanDraft &draft)
{
    return std::any_of(list.cbegin(), list.cend(), [&draft](const auto &held) { return held && *held == draft; });
}

bool holdsImage(const JurvanDraft &draft, const JurvanDraftImage *image)
{
    return draft.images && std::any_of(draft.images->cbegin(), draft.images->cend(),
                                       [image](const auto &held) { return held.get() == image; });
}

} // namespace

QList<std::shared_ptr<JurvanDraft>> DraftBox::allDrafts()
{
    QList<std::shared_ptr<JurvanDraft>> drafts;
    // The result is a new list, but its pointers are shared: changing a draft through it changes
    // the stored draft, while adding or removing entries does not touch the box.
    for (qint32 type : JurvanAppStatus::draftListTypes())
        drafts += *status().draftListOfType(type);
    return drafts;
}

bool DraftBox::containsDraft(const std::shared_ptr<JurvanDraft> &draft)
{
    return draft && listHolds(allDrafts(), *draft);
}

void DraftBox::fileDraft(const std::shared_ptr<JurvanDraft> &draft)
{
    if (!draft)
        return;
    QList<std::shared_ptr<JurvanDraft>> *list = status().draftListOfType(draft->draftType);
    // The kind comes from the draft itself and may have no list, so the pointer is tested here;
    // the loops over draftListTypes() dereference it directly.
    if (!list)
        return;
    const auto found = std::find_if(list->begin(), list->end(), [&draft](const auto &held) { return held && *held == *draft; });
    // Swapping the pointer keeps the draft's position and makes later changes to the object just
    // filed reach the list.
    if (found != list->end())
        *found = draft;
    else
        list->append(draft);
    status().saveDraftListOfType(draft->draftType);
    // A draft the user just handed over is on disk before this returns: a kill a moment later
    // must not lose it. The lists are small, so the wait is short.
    pf::ArchiveWriteQueue::waitForDone();
}

void DraftBox::removeDraft(const std::shared_ptr<JurvanDraft> &draft)
{
    if (!draft)
        return;
    for (qint32 type : JurvanAppStatus::draftListTypes()) {
        QList<std::shared_ptr<JurvanDraft>> *list = status().draftListOfType(type);
        // removeIf returns the number removed, so lists that did not hold the draft are not
        // written again.
        if (list->removeIf([&draft](const auto &held) { return held && *held == *draft; }) > 0)
            status().saveDraftListOfType(type);
    }
}

void DraftBox::storeDraft(const std::shared_ptr<JurvanDraft> &draft)
{
    if (!draft)
        return;
    for (qint32 type : JurvanAppStatus::draftListTypes()) {
        // The list is saved as it stands. If the caller holds an equal but separate object, its
        // changes are not in the list and are not written; fileDraft is the way to replace the
        // held one.
        if (listHolds(*status().draftListOfType(type), *draft))
            status().saveDraftListOfType(type);
    }
}

void DraftBox::followPreparedPictures()
{
    // The static initializer runs once, so repeated calls add no second observer. The owner is not
    // deleted here, which keeps the observer registered.
    static QObject *const watch = [] {
        auto *owner = new QObject;
        pf::NotificationCenter::defaultCenter().addObserver(
            owner, JurvanDraftImage::DidPrepareNotification, [](const pf::Notification &notification) {
                const auto *image = dynamic_cast<const JurvanDraftImage *>(notification.object().value<pf::CodingPtr>().get());
                for (qint32 type : JurvanAppStatus::draftListTypes()) {
                    const QList<std::shared_ptr<JurvanDraft>> *list = status().draftListOfType(type);
                    if (std::any_of(list->cbegin(), list->cend(),
                                    [image](const auto &draft) { return draft && holdsImage(*draft, image); }))
                        status().saveDraftListOfType(type);
                }
            });
        return owner;
    }();
    Q_UNUSED(watch)
}

void DraftBox::restoreInterruptedDrafts()
{
    for (qint32 type : JurvanAppStatus::draftListTypes()) {
        bool changed = false;
        for (const auto &draft : *status().draftListOfType(type)) {
            if (!draft)
                continue;
            // Both states rely on a running queue, which a new process does not have. Paused,
            // failed and refused drafts keep their status.
            if (draft->postStatus == DraftPostStatus::Waiting || draft->postStatus == DraftPostStatus::Uploading) {
                draft->postStatus = DraftPostStatus::Paused;
                changed = true;
            }
            if (draft->images) {
                // Restoring a picture does not set the changed flag; the observer of
                // followPreparedPictures saves the list once a picture is announced as prepared.
                for (const auto &image : *draft->images) {
                    if (image)
                        image->restorePictureFromAssetFile();
                }
            }
        }
        // One save per list is enough, however many of its drafts were paused.
        if (changed)
            status().saveDraftListOfType(type);
    }
}
