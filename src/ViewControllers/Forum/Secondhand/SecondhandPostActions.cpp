/*
 * Starts the server requests that delete or report a second-hand post; a null post sends nothing.
 * For a delete, FeedScreenRules turns the judged answer into a toast and a flag saying whether the
 * post is gone. A report gives PostDetailActions just the request to send and the view to speak
 * in.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandPostActions.h"

#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/View.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"

#include <QPointer>
#include <QVariant>

void SecondhandPostActions::remove(const std::shared_ptr<JurvanArticle> &article, pf::View *view)
{
    if (!article)
        return;
    // The answer may come after the view is destroyed, so the view is held weakly, while the
    // captured shared pointer keeps the article alive for the notification.
    QPointer<pf::View> target(view);
    JurvanSDLibrarySettings::removeArticleWithId(
        article->itemId, ReplyVerdict::judging([target, article](const ReplyVerdict &verdict) {
            const FeedScreenRules::Removal removal = FeedScreenRules::removalOf(verdict);
            if (target)
                JVSDUtilitiesToast::showToastInView(target, removal.toast, 2.0f, JVSDUtilitiesToast::kGravityCenter);
            // Kept outside the view check, so lists still drop the post when the view that asked
            // is gone.
            if (removal.removed)
                pf::NotificationCenter::defaultCenter().post(
                    JurvanSHArticleDetailViewControllerDidDestroyArticleNotification,
                    QVariant::fromValue(pf::CodingPtr(article)));
        }));
}

void SecondhandPostActions::inform(const std::shared_ptr<JurvanArticle> &article, pf::View *view)
{
    if (!article)
        return;
    PostDetailActions::report([articleId = article->articleId](JurvanSDLibraryBase::ResultBlock result) {
        JurvanSDLibrarySession::informPostId(articleId, std::move(result));
    }, view);
}
