/*
 * Finds the navigation stack for a screen and shows the screen there, pushed or presented. The
 * stack lookups accept a null asking controller and may answer null, in which case nothing is
 * shown. Two further helpers start an article's first video and look up the last used column that
 * may still be edited.
 */
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanVideo.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "Platform/UI/Media/MoviePlayerViewController.h"

#include <QUrl>

// The app's root stack comes first; the asking controller's own stack serves only while there is
// no root.
pf::NavigationController *FeedScreenRouting::rootStack(pf::ViewController *asking)
{
    if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
        return root;
    return asking ? asking->navigationController() : nullptr;
}

// The reverse preference of rootStack: the nearest stack wins, and the root is the fallback.
pf::NavigationController *FeedScreenRouting::stackOf(pf::ViewController *asking)
{
    if (asking && asking->navigationController())
        return asking->navigationController();
    return rootStack(asking);
}

void FeedScreenRouting::push(pf::ViewController *asking, std::unique_ptr<pf::ViewController> screen)
{
    if (!screen)
        return;
    // Ownership is released only once a stack is found; otherwise the unique_ptr destroys the
    // screen on return.
    if (pf::NavigationController *stack = stackOf(asking))
        stack->pushViewController(screen.release(), true);
}

namespace {

void presentWrapped(pf::NavigationController *from, std::unique_ptr<pf::ViewController> screen)
{
    if (!from || !screen)
        return;
    // The screen gets a navigation controller of its own, so it can push further screens while
    // presented. Both checks above come before release, so a refused screen is still destroyed by
    // its unique_ptr.
    from->presentViewController(new JurvanNavigationController(screen.release()), true);
}

} // namespace

void FeedScreenRouting::present(pf::ViewController *asking, std::unique_ptr<pf::ViewController> screen)
{
    presentWrapped(stackOf(asking), std::move(screen));
}

void FeedScreenRouting::presentFromRoot(pf::ViewController *asking, std::unique_ptr<pf::ViewController> screen)
{
    presentWrapped(rootStack(asking), std::move(screen));
}

void FeedScreenRouting::playFirstVideo(const std::shared_ptr<JurvanArticle> &article, pf::ViewController *asking)
{
    // A missing list, an empty list and a null first entry all end here, before first() is
    // dereferenced below.
    if (!article || !article->videos || article->videos->isEmpty() || !article->videos->first())
        return;
    // The stack is looked up before the player is made, so no player is left without an owner.
    pf::NavigationController *from = stackOf(asking);
    if (!from)
        return;
    from->presentViewController(new pf::MoviePlayerViewController(QUrl(article->videos->first()->mp4)), false);
}

// The last used column counts only if its clipId is among the columns editable now; otherwise, or
// with no last column, the answer is null. The object returned is the remembered clip, not the
// matching entry of the list.
std::shared_ptr<JurvanClip> FeedScreenRouting::editableLastPostClip()
{
    const auto last = JurvanSDLibraryAccount::lastPostClip();
    if (!last)
        return nullptr;
    for (const auto &column : JurvanAppStatus::sharedInstance().editableColumns()) {
        if (column && column->clipId == last->clipId)
            return last;
    }
    return nullptr;
}
