/*
 * Shows one forum post through the base detail page: the post is turned into an article before the
 * base page loads, and the title view, the toolbar and the comment list then work from that post
 * and article. The registered factory creates the page, and the post arrives as the request's
 * record or through the post property. It has to be there before viewDidLoad, since the article is
 * made at that point. A choice in the More sheet comes back through runMoreAction, which passes
 * m_post on to PostDetailActions. m_post may be null, so the methods that dereference it check it
 * first.
 */
#include "ViewControllers/Article/PostDetail/PostDetailViewController.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/Article/PostDetail/PostDetailMoreMenu.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"

#include <QVariant>

namespace {

using Action = PostDetailMoreMenu::Action;

// Returning null refuses the request: an initializer other than Plain or WithArticle gives no
// page. A Plain page starts without a post and relies on the opener to set one before the view
// loads.
std::unique_ptr<PostDetailViewController> makePostDetail(const ScreenRequest &request)
{
    using Init = ScreenRequest::Initializer;
    if (request.initializer != Init::Plain && request.initializer != Init::WithArticle)
        return nullptr;
    auto page = std::make_unique<PostDetailViewController>();
    page->setHidesBottomBarWhenPushed(true);
    if (request.initializer == Init::WithArticle)
        page->setPostRecord(request.record);
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(PostDetailViewController, makePostDetail)

// The post's pictures are sized from their ids (or 300 points wide), not from a cached copy.
std::optional<QSizeF> noCachedSize(const QString &)
{
    return std::nullopt;
}

} // namespace

PostDetailViewController::PostDetailViewController(QObject *parent) : BaseDetailViewController(parent)
{
    setTitle(Title);
    setHidesBottomBarWhenPushed(true);
}

pf::CodingPtr PostDetailViewController::postRecord() const
{
    return m_post;
}

// The cast checks the class at run time, so a null record or one that is not a JurvanPost replaces
// the current post with null. The page then makes no article of its own, has no title view and
// ignores More.
void PostDetailViewController::setPostRecord(const pf::CodingPtr &record)
{
    m_post = std::dynamic_pointer_cast<JurvanPost>(record);
}

void PostDetailViewController::loadView()
{
    BaseDetailViewController::loadView();
    loadNavigationBarView();
    loadToolbarView();
}

// The article comes from the post before the base page loads, so it shows at once and is never
// fetched.
void PostDetailViewController::viewDidLoad()
{
    if (m_post)
        setArticle(m_post->article(noCachedSize, pf::Screen::main().scale()));
    BaseDetailViewController::viewDidLoad();
}

// An author "Anna" gives "Anna的发贴". A null and an empty author name both count as missing and fall
// back to the article's title.
QString PostDetailViewController::headerTitle(const JurvanPost &post, const QString &articleTitle)
{
    return post.postUserName.isEmpty() ? articleTitle : QStringLiteral("%1的发贴").arg(post.postUserName);
}

ArticleTitleView *PostDetailViewController::articleTitleView()
{
    if (!m_post)
        return nullptr;
    // The view starts with a height of 0, and fitToSuggestedHeight sets the real one, so the title
    // and the time have to be filled in before that call. The place is set after it and takes no
    // part in the measuring. The view is made without a parent, so the caller has to place it.
    auto *titleView = new ArticleTitleView(QRectF(0, 0, 320, 0));
    titleView->setTitle(headerTitle(*m_post, article() ? article()->title : QString()));
    // A post without a valid creation time leaves the time unset rather than formatting a
    // meaningless number of seconds.
    if (m_post->createTime.isValid())
        titleView->setSourceTime(UtilHelper::getArticleIntervalString(double(m_post->createTime.toSecsSinceEpoch())),
                                 pf::TextAlignment::Left);
    titleView->setSourceName(QStringLiteral(""));
    titleView->setTag(TitleViewTag);
    titleView->fitToSuggestedHeight();
    if (JurvanAppStatus::sharedInstance().buildShowLoc && !m_post->locString.isEmpty())
        titleView->setSourceName(m_post->locString, pf::TextAlignment::Right);
    return titleView;
}

// The base toolbar has to be loaded first, because the moves below look up existing buttons by
// tag. The four origins run from left to right at x = 8, 81, 169 and 251, all at y = 0.
void PostDetailViewController::loadToolbarView()
{
    BaseDetailViewController::loadToolbarView();
    adjustToolbarButtonWithTag(LikeButtonTag, kLikeOrigin);
    adjustToolbarButtonWithTag(CommentButtonTag, kCommentOrigin);
    adjustToolbarButtonWithTag(ShareButtonTag, kShareOrigin);
    loadToolbarMoreButton();
}

void PostDetailViewController::loadToolbarMoreButton()
{
    pf::Button *button = toolbarView()->moreButton();
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(MoreImageName));
    button->setHidden(false);
    button->setFrame(QRectF(kMoreOrigin, button->frame().size()));
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { more(); });
}

// A missing toolbar or an unknown tag is passed over silently. A button 60 wide and 44 high that
// is moved to kCommentOrigin ends up at (81, 0), still 60 by 44.
void PostDetailViewController::adjustToolbarButtonWithTag(int tag, const QPointF &origin)
{
    if (!toolbarView())
        return;
    if (pf::View *button = toolbarView()->viewWithTag(tag))
        button->setFrame(QRectF(origin, button->frame().size()));
}

void PostDetailViewController::more()
{
    if (!m_post)
        return;
    // Deleting the earlier sheet keeps a second tap from stacking two of them. m_moreSheet is a
    // QPointer, so it turns null by itself once the sheet is destroyed, and deleting null does
    // nothing.
    delete m_moreSheet;
    // The sheet's callback holds a guarded pointer instead of this, so a choice that arrives after
    // the page is destroyed is dropped.
    QPointer<PostDetailViewController> page(this);
    m_moreSheet = PostDetailActions::showMoreSheet(*m_post, view(), [page](Action action) {
        if (page)
            page->runMoreAction(int(action));
    });
}

// The action travels as an int because the header does not include PostDetailMoreMenu, so callers
// must pass a value of its Action enum; a number without a case does nothing. The post is read
// from m_post when the choice is made, not when the sheet was built.
void PostDetailViewController::runMoreAction(int action)
{
    switch (Action(action)) {
    case Action::Destroy:
        destroyPost(m_post);
        break;
    case Action::Inform:
        informPost(m_post);
        break;
    case Action::Block:
        blockUserWithPost(m_post);
        break;
    case Action::Deliver:
        deliverPost(m_post);
        break;
    }
}

void PostDetailViewController::informPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::informPost(post, view());
}

void PostDetailViewController::blockUserWithPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::blockUserWithPost(post, view());
}

void PostDetailViewController::destroyPost(const std::shared_ptr<JurvanPost> &post)
{
    // The callback may outlive the page, hence the guarded pointer. When it runs, the page takes
    // the same path as a tap on the left navigation button.
    QPointer<PostDetailViewController> page(this);
    PostDetailActions::destroyPost(post, view(), [page] {
        if (page)
            page->navigationLeftButtonTapped();
    });
}

void PostDetailViewController::deliverPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::presentDeliverEditor(this, QStringLiteral("JurvanDeliverPostViewController"), post,
                                            kDeliverPostType);
}

void PostDetailViewController::comment()
{
    if (!article())
        return;
    // The list is held by a unique_ptr until it is pushed, so it is destroyed again if there is no
    // navigation controller to take it.
    auto list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    auto *navigation = navigationController();
    if (!list || !navigation)
        return;
    // The list is known by its class name alone, so its values are set as named properties, and
    // that is done before the push so that they are in place when it appears. The post is wrapped
    // as a pf::CodingPtr, the type this page's own post property has too, because a QVariant keeps
    // the exact type it was given.
    ScreenByName::set(list.get(), "articleId", article()->articleId);
    ScreenByName::set(list.get(), "comments", commentsForCommentList());
    ScreenByName::set(list.get(), "commentsCount", commentsCountForCommentList());
    ScreenByName::set(list.get(), "post", QVariant::fromValue<pf::CodingPtr>(m_post));
    navigation->pushViewController(list.release(), true);
}

void PostDetailViewController::share()
{
    SharePanelByName::show(SharePanelByName::ShareActionView, view(), this, {{QStringLiteral("title"), ShareTitle}});
}
