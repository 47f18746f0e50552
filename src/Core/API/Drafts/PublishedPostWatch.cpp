/*
 * Listens for finished drafts and runs the callback for those the match accepts; the two static
 * tests serve as ready-made matches.
 */
#include "Core/API/Drafts/PublishedPostWatch.h"

#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/Model/JurvanDraft.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"

PublishedPostWatch::PublishedPostWatch(Match match, std::function<void()> published, QObject *parent) : QObject(parent)
{
    pf::NotificationCenter::defaultCenter().addObserver(
        this, DraftPostFinishedNotification,
        [match = std::move(match), published = std::move(published)](const pf::Notification &notification) {
            // The cast gives null when the notification carries no draft, and such a notification
            // is ignored.
            const auto draft = std::dynamic_pointer_cast<JurvanDraft>(notification.object().value<pf::CodingPtr>());
            if (draft && match(*draft))
                published();
        });
}

PublishedPostWatch::~PublishedPostWatch()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

bool PublishedPostWatch::isForumPost(const JurvanDraft &draft)
{
    return draft.draftType == JurvanDraft::Post;
}

bool PublishedPostWatch::isPostInto(const JurvanDraft &draft, const QString &clipId)
{
    // An empty column id matches nothing; otherwise it would equal the clipId of every draft that
    // has none.
    return !clipId.isEmpty() && draft.draftType != JurvanDraft::Post && draft.clipId == clipId;
}
