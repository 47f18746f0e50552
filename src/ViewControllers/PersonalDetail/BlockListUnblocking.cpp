/*
 * Sends the request that takes a user off the block list and frames it with toasts, a busy one
 * before and a result one after. The caller's callback runs between the two, on success only.
 */
#include "ViewControllers/PersonalDetail/BlockListUnblocking.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/View.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <QPointer>

std::shared_ptr<WelmRequestOperation> BlockListUnblocking::unblock(const std::shared_ptr<JurvanUser> &user,
                                                                   pf::View *view, std::function<void()> unblocked)
{
    if (!user)
        return nullptr;
    JVSDUtilitiesToast::showToastInView(view, BusyText, JVSDUtilitiesToast::kGravityCenter);
    // The answer can arrive after the view is gone, so the callback holds it weakly.
    QPointer<pf::View> shown(view);
    return JurvanSDLibraryProfile::executeContribRemoveBlockWithUserId(
        user->userId, {}, [shown, unblocked = std::move(unblocked)](const QVariantMap &result) {
            // Comes before the view check, so the busy toast is removed even when the view no
            // longer exists.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!shown)
                return;
            const bool failed = result.contains(JurvanSDLibraryProfile::ErrorKey);
            if (!failed && unblocked)
                unblocked();
            JVSDUtilitiesToast::showToastInView(shown, failed ? FailedText : SucceededText, kToastSeconds,
                                                JVSDUtilitiesToast::kGravityCenter);
        });
}
