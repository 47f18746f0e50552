/*
 * Shows one article in a table whose header holds the title view and the body, and whose rows are
 * the comments. viewDidLoad takes the article it was given or fetches it by id; then loadArticle
 * builds the header and the comments section asks for its rows. The body is either a web page or
 * native views, and both report size changes and taps back here, where layoutTableHeaderView and
 * openRoute deal with them. The navigation bar and the toolbar are optional, so code that uses
 * them checks for them first.
 */
#include "ViewControllers/Article/PostDetail/BaseDetailViewController.h"

#include "Core/API/Community/JurvanSDLibraryAppEvents.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Routing/BaseDetailLinkRouter.h"
#include "Core/Routing/PhoneLink.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSection.h"
#include "ViewControllers/Article/ArticleDetail/ArticleFontMenu.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/Article/PostDetail/DetailPageTaps.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"

namespace {

using Kind = ArticleLinkRoute::Kind;

constexpr qreal kToolbarHeight = ArticleToolbarView::kHeight;
constexpr qreal kSourceButtonFontSize = 14;
const QString reloadVendorsNotification = SocialVendors::ReloadVendorsCallbackNotification;

JV_REGISTER_ARTICLE_VIEW_CONTROLLER(BaseDetailViewController)

} // namespace

BaseDetailViewController::BaseDetailViewController(QObject *parent)
    : SharableArticleViewController(QString(), parent),
      m_commentsSection(new ArticleCommentsSection(*this, ArticleCommentsSection::MoreRowStyle::Detail, this))
{
}

// The comments section is told of each change too; assigning m_article directly would leave it
// with the earlier article.
void BaseDetailViewController::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    m_article = article;
    m_commentsSection->setArticle(article);
}

const QList<std::shared_ptr<JurvanAudioComment>> &BaseDetailViewController::comments() const
{
    return m_commentsSection->comments();
}

BaseDetailViewController::~BaseDetailViewController()
{
    // Entered is recorded in viewDidLoad, so a page whose view never loaded must not record that
    // it was left.
    if (isViewLoaded())
        UsageTrackRecords::record(UsageTrackRecords::Article, UsageTrackRecords::Left, usageSubjectId());
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

pf::CodingPtr BaseDetailViewController::articleRecord() const
{
    return m_article;
}

void BaseDetailViewController::setArticleRecord(const pf::CodingPtr &record)
{
    // A record of another type becomes null here and clears the article.
    setArticle(std::dynamic_pointer_cast<JurvanArticle>(record));
}

void BaseDetailViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    root->setClipsToBounds(true);
    m_tableView = new pf::TableView(root->bounds(), pf::TableView::Style::Plain, root);
    m_tableView->setBackgroundColor(root->backgroundColor());
    // The section, not the page, feeds the table and follows its scrolling; the page hears of a
    // scroll through commentsSectionTableDidScroll.
    m_tableView->setDataSource(m_commentsSection);
    m_tableView->setDelegate(m_commentsSection);
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF());
    // The list ends with its last comment: a plain table without a footer would draw the lines of
    // empty rows below it.
    m_tableView->setTableFooterView(new pf::View(QRectF(0, 0, root->bounds().width(), 0)));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    setView(root);
}

void BaseDetailViewController::loadNavigationBarView()
{
    // A second call keeps the bar there is, so its buttons do not get their targets twice.
    if (m_navigationBarView)
        return;
    m_navigationBarView = new ArticleTopBar(pf::Screen::main().applicationFrame().width(), view());
    m_navigationBarView->titleLabel()->setText(title());
    m_navigationBarView->backButton()->addTarget(this, pf::Control::TouchUpInside,
                                                 [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBarView->fontButton()->addTarget(this, pf::Control::TouchUpInside,
                                                 [this](pf::Control *) { fontNavigationButtonTapped(); });
    // The table reaches under the bar, and the inset makes its content start below it. Only the
    // top margin is replaced, so that the toolbar's bottom margin survives whichever bar is loaded
    // first. The table must exist by now, which makes loadView a precondition.
    const QMarginsF insets = m_tableView->contentInset();
    m_tableView->setContentInset(QMarginsF(insets.left(), ArticleTopBar::kHeight, insets.right(), insets.bottom()));
}

void BaseDetailViewController::loadToolbarView()
{
    if (m_toolbarView)
        return;
    m_toolbarView = new ArticleToolbarView(QRectF(0, view()->bounds().height() - kToolbarHeight, 320, kToolbarHeight),
                                           view());
    m_toolbarView->moreButton()->setHidden(true);
    // Starting places only: resetToolbar lays the buttons out again once the article tells which
    // of them are hidden.
    const std::pair<pf::Button *, qreal> places[] = {
        {m_toolbarView->likeButton(), kLikeX},
        {m_toolbarView->shareButton(), kShareX},
        {m_toolbarView->commentButton(), kCommentX},
    };
    for (auto [button, x] : places)
        button->setFrame(QRectF(x, 0, ArticleToolbarView::kButtonWidth, kToolbarHeight));
    m_toolbarView->likeButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { like(); });
    m_toolbarView->shareButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { share(); });
    m_toolbarView->commentButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { comment(); });
    const QMarginsF insets = m_tableView->contentInset();
    m_tableView->setContentInset(QMarginsF(insets.left(), insets.top(), insets.right(), kToolbarHeight));
}

void BaseDetailViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    UsageTrackRecords::record(UsageTrackRecords::Article, UsageTrackRecords::Entered, usageSubjectId());
    // The bar may have been built before the title was last changed.
    if (m_navigationBarView)
        m_navigationBarView->titleLabel()->setText(title());
    m_fontMenu = new ArticleFontMenu([this](qint64 fontSize) { applyFontSize(fontSize); }, this);
    auto *indicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::White, view());
    // loadArticle finds the indicator by this tag and deletes it. It has to exist before
    // loadOrFetchArticle, which runs loadArticle at once when the article is already here.
    indicator->setTag(ActivityIndicatorTag);
    loadOrFetchArticle();
    m_taps = new DetailPageTaps(view(), m_tableView, panGestureRecognizerForPopViewController(),
                                [this] { navigationLeftButtonTapped(); });
    // Nothing to do with the vendors here but to stop listening.
    pf::NotificationCenter::defaultCenter().addObserver(this, reloadVendorsNotification, [this](const pf::Notification &) {
        pf::NotificationCenter::defaultCenter().removeObserver(this, reloadVendorsNotification);
    });
}

void BaseDetailViewController::loadOrFetchArticle()
{
    // An article already set wins over the id, and nothing is fetched for it. With neither an
    // article nor an id there is nothing to load.
    if (m_article) {
        loadArticle();
        maybeGetArticleComments();
        return;
    }
    if (m_articleId.isEmpty())
        return;
    // The answer can come after the page is gone; the guarded pointer is then null and the answer
    // is dropped.
    QPointer<BaseDetailViewController> page(this);
    m_getArticle = JurvanSDLibraryArticles::getArticleWithArticleId(
        m_articleId, [page](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &error) {
            if (page)
                page->getArticleCallback(article, error.has_value());
        });
}

// A failed or empty answer leaves the page as it is (bars and the indicator) and says so once.
void BaseDetailViewController::getArticleCallback(const std::shared_ptr<JurvanArticle> &article, bool failed)
{
    // The request is over whatever its outcome, so its handle is let go before the outcome is
    // looked at.
    m_getArticle.reset();
    if (failed || !article) {
        showToast(FailedToLoadText, 1);
        return;
    }
    // This order matters: loadArticle and maybeGetArticleComments both work on m_article.
    setArticle(article);
    loadArticle();
    maybeGetArticleComments();
}

void BaseDetailViewController::maybeGetArticleComments()
{
    // An article that reports no comments costs no request. Needs an article; both callers have
    // one by then.
    if (m_article->commentsCount != 0)
        m_commentsSection->maybeGetArticleComments();
}

void BaseDetailViewController::loadArticle()
{
    if (!m_article)
        return;
    resetToolbar();
    JurvanSDLibraryAppEvents::userViewArticleAction(*m_article);
    // The opener is bound to one article, so each load replaces it.
    delete m_routeOpener;
    m_routeOpener = new ArticleLinkRouteOpener(this, m_article);

    // A page without a title view has the body alone at the top.
    ArticleTitleView *titleView = articleTitleView();
    // The empty view has its bottom and height at 0, so the lines below need no case of their own
    // for a missing title view.
    pf::View *top = titleView ? static_cast<pf::View *>(titleView) : new pf::View(QRectF(0, 0, 320, 0));
    const qreal titleBottom = top->frame().bottom();
    const bool web = m_article->isHtmlContent;
    // The two bodies need different measures of the title view: the web body the position of its
    // bottom edge, the native one its height.
    pf::View *body = web ? makeWebBody(titleBottom) : makeNativeBody(top->frame().height());
    m_header = new ArticleHeaderView(m_tableView->bounds().width());
    m_header->setBody(top, body, false);
    // The web body lies right under the title view; the native one 10 points below it.
    if (web)
        body->setFrame(QRectF(0, titleBottom, body->frame().width(), body->frame().height()));
    if (m_article->showOrignalArticleButton)
        addSourceButton();
    // Comes after the source button is added, so that the button is stacked with the rest and
    // counts towards the header's height.
    layoutTableHeaderView();
    // On a later load the indicator is already gone, and deleting a null pointer does nothing.
    delete view()->viewWithTag(ActivityIndicatorTag);
}

void BaseDetailViewController::resetToolbar()
{
    // Without a toolbar there is nothing to do. With one, an article is required, since its
    // opinion is read below.
    if (!m_toolbarView)
        return;
    m_toolbarView->shareButton()->setHidden(shareButtonShouldHidden());
    m_toolbarView->commentButton()->setHidden(commentButtonShouldHidden());
    m_toolbarView->likeButton()->setHidden(likeButtonShouldHidden());
    layoutToolbarButtons();
    m_toolbarView->resetButtonsWithOpinion(m_article->userOpinion, m_article->hasCommented);
    resetCountBadges();
}

void BaseDetailViewController::resetCountBadges()
{
    if (!m_toolbarView || !m_article)
        return;
    m_toolbarView->setLikeCount(m_article->likesCount);
    // The number comes from the comments section and not from the article's own commentsCount, so
    // the badge agrees with the count handed to the comment list.
    m_toolbarView->setCommentCount(commentsCountForCommentList());
}

bool BaseDetailViewController::shareButtonShouldHidden() const
{
    // The article and the application must both allow sharing; a missing article hides the button.
    return !(m_article && m_article->isShareable && JurvanAppStatus::sharedInstance().isShareable);
}

bool BaseDetailViewController::commentButtonShouldHidden() const
{
    return !(m_article && m_article->cmtAble);
}

bool BaseDetailViewController::likeButtonShouldHidden() const
{
    return !(m_article && m_article->likeAble);
}

ArticleTitleView *BaseDetailViewController::articleTitleView()
{
    // Null tells loadArticle to put the body alone at the top.
    return m_article ? makeDefaultTitleView() : nullptr;
}

// The article's title, time and source, and the editor's note of a column's article; no creator.
ArticleTitleView *BaseDetailViewController::makeDefaultTitleView() const
{
    auto *titleView = new ArticleTitleView(QRectF(0, 0, 320, 0));
    titleView->setTitle(m_article->title);
    // An article without a valid time gets no time text, rather than one worked out from a
    // meaningless date.
    if (m_article->articleTime.isValid())
        titleView->setSourceTime(UtilHelper::getArticleIntervalString(double(m_article->articleTime.toSecsSinceEpoch())));
    titleView->setSourceName(m_article->source ? m_article->source->name : QString());
    titleView->setTag(TitleViewTag);
    // The note is shown even when its writer is unknown; the avatar and the name are then empty.
    if (m_article->isInClip) {
        const auto &noteUser = m_article->noteUser;
        titleView->setNoteInfo(noteUser ? noteUser->userAvatar : QString(), m_article->note,
                               noteUser ? noteUser->userName : QString());
    }
    // The view starts with height 0 and gets its real height here, so this has to follow all the
    // texts. loadArticle places the body by the resulting frame.
    titleView->fitToSuggestedHeight();
    return titleView;
}

pf::View *BaseDetailViewController::makeWebBody(qreal top)
{
    ArticleWebBody::Handlers handlers;
    // Fonts can be changed only once the content has loaded. The header takes its new height
    // before the rows are reloaded below it.
    handlers.loaded = [this] {
        if (m_navigationBarView)
            m_navigationBarView->fontButton()->setEnabled(true);
        layoutTableHeaderView();
        m_tableView->reloadData();
    };
    // The reported height is not used, as layoutTableHeaderView stacks the whole header afresh.
    handlers.heightChanged = [this](qreal) { layoutTableHeaderView(); };
    handlers.linkTapped = [this](const QUrl &url) { webLinkTapped(url); };
    m_webView = new ArticleWebBody(ArticleWebBody::screenTallFrame(top), std::move(handlers));
    m_webView->setTag(WebBodyTag);
    m_webView->loadContent(m_article->content, PerAppSettings::articleFontSize(), 0);
    return m_webView;
}

pf::View *BaseDetailViewController::makeNativeBody(qreal titleHeight)
{
    // The native body has no page load to wait for, so the font button works from the start.
    if (m_navigationBarView)
        m_navigationBarView->fontButton()->setEnabled(true);
    ArticleNativeBody::Handlers handlers;
    handlers.resized = [this] { layoutTableHeaderView(); };
    handlers.imageTapped = [this](const QString &imageId) { imageViewTapped(imageId); };
    handlers.linkTapped = [this](bool isPhone, const QString &target) { linkViewTapped(isPhone, target); };
    // The height that stays visible between the two bars; the body is given it as the size of its
    // window, which moveWindow shifts as the table scrolls.
    const qreal windowHeight = m_tableView->bounds().height() - kToolbarHeight - ArticleTopBar::kHeight;
    // The title height goes in negated because the body begins below the title: with a title of 60
    // points, the window at scroll position 0 starts at -60 as seen from the body.
    m_nativeBody = std::make_unique<ArticleNativeBody>(std::move(handlers), windowHeight, -titleHeight);
    m_nativeBody->setParagraphLeading(kParagraphLeading);
    pf::View *container = m_nativeBody->container();
    container->setTag(ContainerTag);
    // A first size of one screen; the resized handler has the header stacked again when the body
    // changes its size.
    container->setFrame(QRectF(0, 0, m_tableView->bounds().width(), pf::Screen::main().applicationFrame().height()));
    // Comes last, after the paragraph leading and the frame are set.
    m_nativeBody->load(*m_article, PerAppSettings::articleFontSize(), scrollTop());
    return container;
}

void BaseDetailViewController::addSourceButton()
{
    m_header->addSourceButton([this] { orginContentButtonTapped(); });
    // The lookup gives null when the wrapper holds no button, and the title and font are then left
    // alone.
    if (auto *button = m_header->sourceButtonWrapper()->findChild<pf::Button *>()) {
        button->setTitle(SourceButtonTitle);
        button->titleLabel()->setFont(pf::Font::system(kSourceButtonFontSize));
    }
}

void BaseDetailViewController::layoutTableHeaderView()
{
    // A body may report a size while it is still being made, before the header exists. Such a call
    // is dropped, and loadArticle does the layout itself at its end.
    if (!m_header)
        return;
    m_header->stack();
    // Set again even though it is the same view, so that the table takes up the height that stack
    // has just changed.
    m_tableView->setTableHeaderView(m_header);
}

void BaseDetailViewController::orginContentButtonTapped()
{
    // An article can ask for the source button and still carry no address; the tap then does
    // nothing.
    if (!m_article || m_article->orginalUrl.isEmpty())
        return;
    openRoute(ArticleLinkRoute{Kind::WebPage, m_article->orginalUrl, false});
}

void BaseDetailViewController::navigationLeftButtonTapped()
{
    if (auto *navigation = navigationController())
        navigation->popViewController(true);
}

void BaseDetailViewController::fontNavigationButtonTapped()
{
    if (!m_navigationBarView)
        return;
    // The menu goes into the view around the page when there is one, and into the page's own view
    // otherwise.
    m_fontMenu->toggle(view()->superview() ? view()->superview() : view(), m_navigationBarView,
                       m_navigationBarView->fontButton());
}

void BaseDetailViewController::applyFontSize(qint64 fontSize)
{
    // The web body is asked first, the native one only when there is none. The native body also
    // needs the scroll position to know which part is in view.
    if (m_webView)
        m_webView->changeFont(fontSize);
    else if (m_nativeBody)
        m_nativeBody->setFontSize(fontSize, scrollTop());
    // Another font size changes the body's height, and with it the place of the comments below.
    layoutTableHeaderView();
}

// The scheme put before the host's name lets QUrl split it properly: a bare name with a port would
// be read as a scheme followed by a path.
void BaseDetailViewController::webLinkTapped(const QUrl &url)
{
    // The content host's setting may carry a port; links are matched on the host alone.
    const QString contentHost = QUrl(QStringLiteral("http://") + ContentHost::name()).host();
    const BaseDetailLinkRouter router(contentHost, WelmAppInfoManager::defaultManager().appId());
    const ArticleLinkRoute route = router.route(url.toString(QUrl::FullyEncoded));
    // The body hands every tapped link over; what no rule takes, it loads itself.
    if (route.kind == Kind::LoadInPlace) {
        // Loading goes straight to the web body and not through openRoute, so the reader stays on
        // this page.
        if (m_webView)
            m_webView->load(url);
        return;
    }
    openRoute(route);
}

void BaseDetailViewController::imageViewTapped(const QString &imageId)
{
    openRoute(ArticleLinkRoute{Kind::Picture, imageId, false});
}

// A phone pill offers the phone sheet; a web pill opens its address as it is.
void BaseDetailViewController::linkViewTapped(bool isPhone, const QString &target)
{
    if (isPhone)
        openRoute(ArticleLinkRoute{Kind::Phone, PhoneLink::number(target), false});
    else
        openRoute(ArticleLinkRoute{Kind::WebPage, target, false});
}

// An article link opens the article page on its id, which fetches it.
void BaseDetailViewController::openRoute(const ArticleLinkRoute &route)
{
    // All kinds but an article go to the opener, which exists only after loadArticle has run;
    // before that the tap is ignored.
    if (route.kind != Kind::Article) {
        if (m_routeOpener)
            m_routeOpener->open(route);
        return;
    }
    auto page = ScreenByName::make(QStringLiteral("ArticleDetailViewController"));
    auto *navigation = navigationController();
    if (!page || !navigation)
        return;
    // The id is set before the push, so that the new page has it when its view loads.
    ScreenByName::set(page.get(), "articleId", route.value);
    // release hands the page over to the navigation controller. On the early return above, the
    // page is still owned here and is destroyed.
    navigation->pushViewController(page.release(), true);
}

void BaseDetailViewController::like()
{
    if (!m_article || !m_toolbarView)
        return;
    QPointer<BaseDetailViewController> page(this);
    // The callback is for a toggle that failed: it redraws the toolbar from the article and says
    // so. The lines below do not wait for it and show the new state at once.
    const auto change = ArticleLikeToggle::toggle(m_article, this, [page](ArticleLikeToggle::Change) {
        page->resetToolbar();
        page->showToast(ArticleLikeToggle::FailedText, 1);
    });
    m_toolbarView->resetButtonsWithOpinion(m_article->userOpinion, m_article->hasCommented);
    showToast(change == ArticleLikeToggle::Change::Liked ? ArticleLikeToggle::LikedText
                                                         : ArticleLikeToggle::UnlikedText,
              1);
    resetCountBadges();
}

void BaseDetailViewController::share()
{
    // The page passes itself along, and theArticleForShareActionView supplies the article to
    // share.
    SharePanelByName::show(SharePanelByName::ShareActionView, view(), this, {{QStringLiteral("title"), ShareTitle}});
}

std::shared_ptr<JurvanArticle> BaseDetailViewController::theArticleForShareActionView(pf::View *)
{
    return m_article;
}

void BaseDetailViewController::comment()
{
    if (!m_article)
        return;
    auto list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    auto *navigation = navigationController();
    // Both the list and a navigation controller are needed; without either one the tap does
    // nothing.
    if (!list || !navigation)
        return;
    ScreenByName::set(list.get(), "articleId", m_article->articleId);
    ScreenByName::set(list.get(), "comments", commentsForCommentList());
    // The count is passed apart from the rows, because the comments loaded so far may be fewer
    // than the total.
    ScreenByName::set(list.get(), "commentsCount", commentsCountForCommentList());
    navigation->pushViewController(list.release(), true);
}

// A copy: the list changes its own rows, not the page's.
QVariantList BaseDetailViewController::commentsForCommentList() const
{
    QVariantList records;
    // Only the list is new. Its entries point to the same comment objects, so a change made to a
    // comment itself shows on both pages.
    for (const auto &shown : comments())
        records.append(QVariant::fromValue<pf::CodingPtr>(shown));
    return records;
}

qint64 BaseDetailViewController::commentsCountForCommentList() const
{
    return m_commentsSection->commentCount();
}

void BaseDetailViewController::commentsSectionTableDidScroll()
{
    // The native body follows the scroll position to move its window; the web body needs nothing
    // here.
    if (m_nativeBody)
        m_nativeBody->moveWindow(scrollTop());
}

qreal BaseDetailViewController::scrollTop() const
{
    // A table with a top inset of 44 rests at offset -44, so adding the inset gives 0 at the top;
    // an offset of 56 then means 100 points scrolled.
    return m_tableView->contentOffset().y() + m_tableView->contentInset().top();
}

void BaseDetailViewController::viewWillAppear(bool animated)
{
    SharableArticleViewController::viewWillAppear(animated);
    // Paired with the end call in viewWillDisappear, so the log covers each stretch of time the
    // page is on screen, not just its first showing.
    JurvanTrace::beginLogArticleDetailView();
}

void BaseDetailViewController::viewDidAppear(bool animated)
{
    SharableArticleViewController::viewDidAppear(animated);
    // Sets the style for this page; viewWillDisappear has it decided anew for whatever comes next.
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarStyle(pf::StatusBarView::Style::Default);
}

void BaseDetailViewController::viewWillDisappear(bool animated)
{
    SharableArticleViewController::viewWillDisappear(animated);
    JurvanTrace::endLogArticleDetailView();
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
}

void BaseDetailViewController::showToast(const QString &text, float seconds)
{
    JVSDUtilitiesToast::showToastInView(view(), text, seconds, JVSDUtilitiesToast::kGravityCenter);
}

QString BaseDetailViewController::usageSubjectId() const
{
    // The id the page was opened with comes first, and the article's own is used only when that
    // one is empty. As the given id is known before the fetch, Entered and Left are recorded under
    // the same subject. With neither, the result is empty.
    return m_articleId.isEmpty() && m_article ? m_article->articleId : m_articleId;
}
