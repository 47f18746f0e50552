/*
 * Changes a user's block state and reports it by toasts. unblock and block only pick the facade
 * function and the three texts; change shows the busy toast, sends the request and handles the
 * answer.
 */
#include "ViewControllers/Shared/BlockList/BlockListUnblocking.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/View.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <QPointer>

std::shared_ptr<WelmRequestOperation> BlockListUnblocking::unblock(const std::shared_ptr<JurvanUser> &user,
                                                                   pf::View *view, std::function<void()> unblocked)
{
    return change(&JurvanSDLibraryProfile::executeContribRemoveBlockWithUserId, {BusyText, SucceededText, FailedText},
                  user, view, std::move(unblocked));
}

std::shared_ptr<WelmRequestOperation> BlockListUnblocking::block(const std::shared_ptr<JurvanUser> &user,
                                                                 pf::View *view, std::function<void()> blocked)
{
    return change(&JurvanSDLibraryProfile::executeContribBlockWithUserId,
                  {BlockingBusyText, BlockSucceededText, BlockFailedText}, user, view, std::move(blocked));
}

std::shared_ptr<WelmRequestOperation> BlockListUnblocking::change(Call call, const Texts &texts,
                                                                  const std::shared_ptr<JurvanUser> &user,
                                                                  pf::View *view, std::function<void()> changed)
{
    // Tested before the busy toast goes up, since without a request no answer would come to remove
    // it. The caller gets a null operation.
    if (!user)
        return nullptr;
    JVSDUtilitiesToast::showToastInView(view, texts.busy, JVSDUtilitiesToast::kGravityCenter);
    // The answer may come after the view is gone, so it is watched, not held. The texts are
    // captured by copy, because the reference refers to a temporary of the caller.
    QPointer<pf::View> shown(view);
    return call(user->userId, {}, [shown, texts, changed = std::move(changed)](const QVariantMap &result) {
        // Comes before the view test, so the busy toast ends even when its view has died.
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!shown)
            return;
        // The presence of the key alone marks a failure; its value isn't read.
        const bool failed = result.contains(JurvanSDLibraryProfile::ErrorKey);
        if (!failed && changed)
            changed();
        JVSDUtilitiesToast::showToastInView(shown, failed ? texts.failed : texts.succeeded,
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    });
}
