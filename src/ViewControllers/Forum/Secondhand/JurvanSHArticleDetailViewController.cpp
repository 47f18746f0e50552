/*
 * Adapts the general article page to second-hand posts: closer toolbar buttons, no title in the
 * bar and a more sheet that depends on the reader's role. In both overridden set-up steps the base
 * runs first and the changes go on top of its result. The choice made in the sheet comes back
 * through a callback and ends in SecondhandPostActions, which gets the post and this page's view.
 */
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Forum/Secondhand/SecondhandMoreSheet.h"
#include "ViewControllers/Forum/Secondhand/SecondhandPostActions.h"

JV_REGISTER_ARTICLE_VIEW_CONTROLLER(JurvanSHArticleDetailViewController)

namespace {

void moveTo(pf::View *button, qreal x)
{
    // Only x changes; the height and size the base laid out are kept.
    button->setFrame(QRectF(QPointF(x, button->frame().y()), button->frame().size()));
}

} // namespace

JurvanSHArticleDetailViewController::JurvanSHArticleDetailViewController(QObject *parent)
    : ArticleDetailViewController(parent)
{
}

void JurvanSHArticleDetailViewController::viewDidLoad()
{
    ArticleDetailViewController::viewDidLoad();
    layoutToolbarButtons();
    navigationBar()->titleLabel()->setHidden(true);
}

// Whatever places the base gives them: like at 12, share and comment close after it.
void JurvanSHArticleDetailViewController::layoutToolbarButtons()
{
    ArticleDetailViewController::layoutToolbarButtons();
    ArticleToolbarView *bar = toolbar();
    moveTo(bar->likeButton(), kLikeButtonX);
    // Each button is placed from the right edge of the one moved just before, so the order like,
    // share, comment must stay.
    moveTo(bar->shareButton(), bar->likeButton()->frame().right() + kShareButtonGap);
    moveTo(bar->commentButton(), bar->shareButton()->frame().right() + kCommentButtonGap);
}

// The page itself never offers to delete one's own post: that is for role 1 only.
void JurvanSHArticleDetailViewController::more()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // Without a signed-in user the role is 0.
    const SecondhandMoreSheet::Reader reader{user ? user->role : 0, false};
    // The callback may run after the page is gone, so it holds a guarded pointer and then does
    // nothing.
    QPointer<JurvanSHArticleDetailViewController> page(this);
    // At most one sheet is kept; deleting a null pointer does nothing.
    delete m_moreSheet;
    m_moreSheet = SecondhandMoreSheet::show(view(), reader, [page](SecondhandMoreSheet::Action action) {
        if (!page)
            return;
        if (action == SecondhandMoreSheet::Action::Delete)
            page->removeArticle(page->article());
        else
            page->informArticle(page->article());
    });
}

pf::ActionSheet *JurvanSHArticleDetailViewController::moreSheet() const
{
    return m_moreSheet;
}

void JurvanSHArticleDetailViewController::removeArticle(const std::shared_ptr<JurvanArticle> &article)
{
    SecondhandPostActions::remove(article, view());
}

void JurvanSHArticleDetailViewController::informArticle(const std::shared_ptr<JurvanArticle> &article)
{
    SecondhandPostActions::inform(article, view());
}
