/*
 * Sends the push setting of a conversation and acts only on failure, undoing the caller's change
 * and showing an alert.
 */
#include "ViewControllers/Shared/SettingsRows/ConversationPushSaver.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "UIUtils/UtilHelperToasts.h"

WelmRequestOperation::Ptr ConversationPushSaver::save(const QString &taskId, bool pushable, Restore restore)
{
    return JurvanSDLibraryDiscover::setGroup(
        taskId, pushable, [restore = std::move(restore)](bool succeeded, const std::optional<pf::Error> &) {
            if (succeeded)
                return;
            // The caller may pass an empty restore; the alert is shown either way.
            if (restore)
                restore();
            UtilHelperToasts::alertWithTitle(QString(), FailedText);
        });
}
