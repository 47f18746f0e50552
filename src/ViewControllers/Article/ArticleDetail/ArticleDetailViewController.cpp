/*
 * Takes an article from the page's setup properties to a table header holding its title and body,
 * and turns taps into pushed pages, toasts or calls on the body. viewDidLoad builds the bars
 * first, because loadArticle, run at once for a preset article or from the fetch callback, writes
 * to the toolbar. The comments section supplies the table's rows and reports back through the host
 * interface, while the page keeps the header. Loading makes either a web or a native body, and
 * font changes go to the one that exists. Changes of height in the header end in
 * layoutTableHeaderView.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryAppEvents.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Window.h"
#include "UICommon/Comments/JVSDCommentListCell.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Routing/ArticleLinkRouter.h"
#include "Core/Routing/PhoneLink.h"
#include "ViewControllers/Article/ArticleDetail/ArticleAdBanner.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSection.h"
#include "ViewControllers/Article/ArticleDetail/ArticleFontMenu.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleReport.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Shared/UsageTrackRecords.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

namespace {

const QString avatarTappedNotification = JVSDCommentListCell::kJVSDCommentListCellAvatarTapped;
constexpr qreal kTopBarHeight = ArticleTopBar::kHeight;

std::unique_ptr<ArticleDetailViewController> makeArticleDetail(const ScreenRequest &request)
{
    using Init = ScreenRequest::Initializer;
    // Only the plain and the with-article forms are made here; for any other initializer the
    // caller gets null.
    if (request.initializer != Init::Plain && request.initializer != Init::WithArticle)
        return nullptr;
    auto page = std::make_unique<ArticleDetailViewController>();
    page->setHidesBottomBarWhenPushed(true);
    if (request.initializer == Init::WithArticle)
        page->setArticleRecord(request.record);
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(ArticleDetailViewController, makeArticleDetail)

} // namespace

ArticleDetailViewController::ArticleDetailViewController(QObject *parent)
    : SharableArticleViewController(QString(), parent),
      m_commentsSection(new ArticleCommentsSection(*this, ArticleCommentsSection::MoreRowStyle::Article, this))
{
    setHidesBottomBarWhenPushed(true);
}

ArticleDetailViewController::~ArticleDetailViewController()
{
    // Entered is recorded in viewDidLoad, so Left is recorded only when the view was loaded;
    // otherwise the two would not pair up.
    if (isViewLoaded())
        UsageTrackRecords::record(UsageTrackRecords::Article, UsageTrackRecords::Left, usageSubjectId());
    // Covers a page destroyed while still on screen: the observer added in viewWillAppear captures
    // this.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ArticleDetailViewController::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // The articles are compared by pointer, so a newly fetched object with the same id still
    // replaces the old one and reaches the section.
    if (article == m_article && article && article->articleId == m_articleId)
        return;
    m_article = article;
    m_commentsSection->setArticle(article);
    // An id that is already set is kept, even if the article carries another one. A null article
    // clears m_article but leaves the id.
    if (m_articleId.isNull() && article)
        m_articleId = article->articleId;
}

pf::CodingPtr ArticleDetailViewController::articleRecord() const
{
    return m_article;
}

void ArticleDetailViewController::setArticleRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null and so clears the article.
    setArticle(std::dynamic_pointer_cast<JurvanArticle>(record));
}

void ArticleDetailViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    m_tableView = new pf::TableView(root->bounds(), pf::TableView::Style::Plain, root);
    // The section exists from construction on, so the table has its data source before any article
    // has arrived.
    m_tableView->setDataSource(m_commentsSection);
    m_tableView->setDelegate(m_commentsSection);
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF());
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    setView(root);
}

void ArticleDetailViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    UsageTrackRecords::record(UsageTrackRecords::Article, UsageTrackRecords::Entered, usageSubjectId());
    buildBars();
    auto *indicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::White, view());
    // The tag is how loadArticle finds the indicator to delete, so it must be set before loading
    // starts; a preset article removes it within this same call.
    indicator->setTag(ActivityIndicatorTag);
    loadOrFetchArticle();
    installGestures();
    // Comes after the load so that a preset article already has its header when a banner is
    // delivered.
    m_adBanner = new ArticleAdBanner(this, [this](pf::View *banner) { addAdBannerToArticleViewFooter(banner); });
    m_adBanner->start();
}

void ArticleDetailViewController::buildBars()
{
    m_topBar = new ArticleTopBar(pf::Screen::main().applicationFrame().width(), view());
    m_topBar->backButton()->addTarget(this, pf::Control::TouchUpInside,
                                      [this](pf::Control *) { leftNavigationButtonTapped(); });
    m_topBar->fontButton()->addTarget(this, pf::Control::TouchUpInside,
                                      [this](pf::Control *) { fontNavigationButtonTapped(); });
    // With this inset the table's top rests at offset -kTopBarHeight. That is why the native body
    // is given contentOffset().y() + kTopBarHeight elsewhere: the sum is 0 at the top and grows
    // with the distance scrolled.
    m_tableView->setContentInset(QMarginsF(0, kTopBarHeight, 0, kToolbarHeight));
    m_tableView->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));

    m_toolbar = new ArticleToolbarView(QRectF(0, view()->bounds().height() - kToolbarHeight, 320, kToolbarHeight),
                                       view());
    m_toolbar->likeButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { like(); });
    m_toolbar->shareButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { share(); });
    m_toolbar->commentButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { comment(); });
    m_toolbar->moreButton()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { more(); });
    m_fontMenu = new ArticleFontMenu([this](qint64 fontSize) { applyFontSize(fontSize); }, this);
}

// A double tap closes the page, unless the finger was scrolling or swiping back; the single tap
// only keeps a lone tap from being taken as the start of a double one.
void ArticleDetailViewController::installGestures()
{
    m_doubleTap = new pf::TapGestureRecognizer(view());
    m_doubleTap->setNumberOfTapsRequired(2);
    m_doubleTap->setDelegate(this);
    m_doubleTap->addAction([this](pf::GestureRecognizer *) { leftNavigationButtonTapped(); });
    m_doubleTap->requireGestureRecognizerToFail(m_tableView->panGestureRecognizer());
    // The page may have no swipe-back recognizer. With one, the waiting order is swipe back, table
    // pan, double tap, single tap, each giving way to the one before it.
    if (auto *swipeBack = panGestureRecognizerForPopViewController())
        m_tableView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
    view()->addGestureRecognizer(m_doubleTap);

    m_singleTap = new pf::TapGestureRecognizer(view());
    m_singleTap->setDelegate(this);
    m_singleTap->requireGestureRecognizerToFail(m_doubleTap);
    view()->addGestureRecognizer(m_singleTap);
}

void ArticleDetailViewController::loadOrFetchArticle()
{
    // A preset article is shown without a request; otherwise the id is fetched, and with neither
    // the page stays empty.
    if (m_article) {
        loadArticle();
        maybeGetArticleComments();
        return;
    }
    if (m_articleId.isNull())
        return;
    // The reply can arrive after the page has been popped and destroyed, so the callback holds a
    // guarded pointer and checks it first.
    QPointer<ArticleDetailViewController> page(this);
    m_getArticle = JurvanSDLibraryArticles::getArticleWithArticleId(
        m_articleId, [page](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &) {
            if (page)
                page->getArticleCallback(article);
        });
}

void ArticleDetailViewController::getArticleCallback(const std::shared_ptr<JurvanArticle> &article)
{
    m_getArticle.reset();
    if (!article) {
        JVSDUtilitiesToast::showToastInView(view(), FailedToLoadText, kToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The order matters: loadArticle reads m_article, the rows are reloaded once the section has
    // the article, and the comments are requested last, because maybeGetArticleComments reads the
    // article without a check.
    setArticle(article);
    loadArticle();
    m_tableView->reloadData();
    maybeGetArticleComments();
}

const QList<std::shared_ptr<JurvanAudioComment>> &ArticleDetailViewController::comments() const
{
    return m_commentsSection->comments();
}

void ArticleDetailViewController::maybeGetArticleComments()
{
    // An article that reports 0 comments causes no request. m_article must be set, as both callers
    // ensure.
    if (m_article->commentsCount != 0)
        m_commentsSection->maybeGetArticleComments();
}

void ArticleDetailViewController::commentsSectionDidChangeComments()
{
    // The section can hold an article before buildBars has made the toolbar. A change reported
    // that early is skipped; resetToolbar shows the count when the article is loaded.
    if (m_article && m_toolbar)
        resetCountBadges();
}

void ArticleDetailViewController::loadArticle()
{
    if (!m_article)
        return;
    resetToolbar();
    JurvanSDLibraryAppEvents::userViewArticleAction(*m_article);
    // The opener is bound to one article, so a new load replaces it. Deleting also nulls the
    // QPointer, and deleting null does nothing.
    delete m_linkOpener;
    m_linkOpener = new ArticleLinkRouteOpener(this, m_article);
    // The title view is made and sized before the body because both kinds of body need its height.
    ArticleTitleView *titleView = makeTitleView();
    const bool web = m_article->isHtmlContent;
    m_header = new ArticleHeaderView(m_tableView->bounds().width());
    pf::View *body = web ? makeWebBody(titleView) : makeNativeBody(titleView);
    m_header->setBody(titleView, body, web);
    if (m_article->showOrignalArticleButton)
        m_header->addSourceButton([this] { orginContentButtonTapped(); });
    // Runs after the source button is added, so that the stacking includes it.
    layoutTableHeaderView();
    // If the indicator is already gone the lookup yields null and nothing is deleted.
    delete view()->viewWithTag(ActivityIndicatorTag);
}

void ArticleDetailViewController::resetToolbar()
{
    // Sharing needs both the article's flag and the app-wide one; either being false hides the
    // button.
    m_toolbar->shareButton()->setHidden(!(m_article->isShareable && JurvanAppStatus::sharedInstance().isShareable));
    m_toolbar->commentButton()->setHidden(!m_article->cmtAble);
    m_toolbar->likeButton()->setHidden(!m_article->likeAble);
    // The buttons are placed only after all three have been shown or hidden, since the placing
    // depends on which of them are visible.
    layoutToolbarButtons();
    m_toolbar->resetButtonsWithOpinion(m_article->userOpinion, m_article->hasCommented);
    resetCountBadges();
}

void ArticleDetailViewController::layoutToolbarButtons()
{
    m_toolbar->layoutToolbarButtons();
}

void ArticleDetailViewController::resetCountBadges()
{
    m_toolbar->setLikeCount(m_article->likesCount);
    // The comment count comes from the section rather than the article, so the badge shows the
    // same number that comment() passes to the comment list.
    m_toolbar->setCommentCount(m_commentsSection->commentCount());
}

ArticleTitleView *ArticleDetailViewController::makeTitleView()
{
    auto *titleView = new ArticleTitleView(QRectF(0, 0, 320, 0));
    titleView->setTag(TitleViewTag);
    titleView->setDelegate(this);
    titleView->fillViewWithArticle(*m_article);
    // The view starts with height 0 and can be fitted only once it is filled. The bodies read the
    // resulting frame height, so this has to happen before they are made.
    titleView->fitToSuggestedHeight();
    return titleView;
}

pf::View *ArticleDetailViewController::makeWebBody(ArticleTitleView *titleView)
{
    ArticleWebBody::Handlers handlers;
    // The font button is enabled here only when the content has loaded, while a native body
    // enables it straight away.
    handlers.loaded = [this] {
        enableFontButton();
        layoutTableHeaderView();
        m_tableView->reloadData();
    };
    // The reported height is ignored, because restacking the header is enough to place everything
    // again.
    handlers.heightChanged = [this](qreal) { layoutTableHeaderView(); };
    handlers.linkTapped = [this](const QUrl &url) { webLinkTapped(url); };
    m_webBody = new ArticleWebBody(ArticleWebBody::screenTallFrame(), std::move(handlers));
    m_webBody->setTag(WebBodyTag);
    m_webBody->loadContent(m_article->content, PerAppSettings::articleFontSize(), titleView->frame().height());
    return m_webBody;
}

pf::View *ArticleDetailViewController::makeNativeBody(ArticleTitleView *titleView)
{
    enableFontButton();
    ArticleNativeBody::Handlers handlers;
    handlers.resized = [this] { layoutTableHeaderView(); };
    handlers.imageTapped = [this](const QString &imageId) { imageViewTapped(imageId); };
    handlers.linkTapped = [this](bool isPhone, const QString &target) { linkViewTapped(isPhone, target); };
    // Only the strip between the two bars counts as the window. For a table 568 high and a top bar
    // of 64 it is 568 - 44 - 64 = 460.
    const qreal windowHeight = m_tableView->bounds().height() - kToolbarHeight - kTopBarHeight;
    // The body starts below the title, so a scroll distance of 250 under a title 90 high is 160
    // within the body. The negative title height carries that shift.
    m_nativeBody = std::make_unique<ArticleNativeBody>(std::move(handlers), windowHeight,
                                                       -titleView->frame().height());
    pf::View *container = m_nativeBody->container();
    container->setTag(ContainerTag);
    container->setFrame(QRectF(0, 0, m_tableView->bounds().width(), pf::Screen::main().applicationFrame().height()));
    m_nativeBody->load(*m_article, PerAppSettings::articleFontSize(), m_tableView->contentOffset().y() + kTopBarHeight);
    return container;
}

void ArticleDetailViewController::layoutTableHeaderView()
{
    // Font changes can ask for layout before any article has a header.
    if (!m_header)
        return;
    // The header is stacked first so that the table is handed a header that already has its new
    // height.
    m_header->stack();
    m_tableView->setTableHeaderView(m_header);
}

// A banner with an ad before the article is shown has no header to go into and is dropped.
void ArticleDetailViewController::addAdBannerToArticleViewFooter(pf::View *banner)
{
    if (!m_header)
        return;
    banner->setTag(ArticleAdBanner::kBannerTag);
    m_header->addBanner(banner);
    layoutTableHeaderView();
}

void ArticleDetailViewController::enableFontButton()
{
    m_topBar->fontButton()->setEnabled(true);
}

void ArticleDetailViewController::orginContentButtonTapped()
{
    if (m_article->orginalUrl.isNull())
        return;
    auto page = ScreenByName::make(QStringLiteral("WebViewController"));
    if (!page)
        return;
    // The page is created by name, so its properties are set by name too, and before the push so
    // that they are there when its view loads.
    ScreenByName::set(page.get(), "orginURL", m_article->orginalUrl);
    navigationController()->pushViewController(page.release(), true);
}

void ArticleDetailViewController::like()
{
    if (!m_article)
        return;
    QPointer<ArticleDetailViewController> page(this);
    // The buttons, toast and count below are refreshed as soon as toggle returns, without waiting
    // for the callback. The callback handles a failure: it redraws the whole toolbar from the
    // article and shows the failure text.
    const auto change = ArticleLikeToggle::toggle(m_article, this, [page](ArticleLikeToggle::Change) {
        page->resetToolbar();
        page->showToast(ArticleLikeToggle::FailedText);
    });
    m_toolbar->resetButtonsWithOpinion(m_article->userOpinion, m_article->hasCommented);
    showToast(change == ArticleLikeToggle::Change::Liked ? ArticleLikeToggle::LikedText : ArticleLikeToggle::UnlikedText);
    resetCountBadges();
}

void ArticleDetailViewController::share()
{
    // The panel is given the page instead of the article; theArticleForShareActionView supplies
    // the article, which is null while none is loaded.
    SharePanelByName::show(SharePanelByName::ShareActionView, view(), this, {{QStringLiteral("title"), ShareTitle}});
}

std::shared_ptr<JurvanArticle> ArticleDetailViewController::theArticleForShareActionView(pf::View *)
{
    return m_article;
}

void ArticleDetailViewController::comment()
{
    // Reached from the toolbar button, from the section's rows and from the avatar notification,
    // so the article is checked here rather than by each caller.
    if (!m_article)
        return;
    auto list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    if (!list)
        return;
    // The comments already fetched go along with the id. They are wrapped as the base record
    // pointer because the list page is known here only by its name.
    QVariantList records;
    for (const auto &shown : comments())
        records.append(QVariant::fromValue<pf::CodingPtr>(shown));
    ScreenByName::set(list.get(), "articleId", m_article->articleId);
    ScreenByName::set(list.get(), "comments", records);
    ScreenByName::set(list.get(), "commentsCount", m_commentsSection->commentCount());
    navigationController()->pushViewController(list.release(), true);
}

void ArticleDetailViewController::more()
{
    auto *sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"), QStringLiteral("举报"));
    const int reportIndex = sheet->destructiveButtonIndex();
    QPointer<ArticleDetailViewController> page(this);
    // The sheet may outlive the page, hence the guarded pointer. Only the destructive button's
    // index reports; cancelling does nothing.
    sheet->setDismissHandler([page, reportIndex](int index) {
        if (page && index == reportIndex)
            page->reportArticle();
    });
    sheet->showInView(view());
}

void ArticleDetailViewController::reportArticle()
{
    if (!m_article)
        return;
    JVSDUtilitiesToast::showToastInView(view(), ArticleReport::ReportingText, JVSDUtilitiesToast::kGravityCenter);
    ArticleReport::report(m_article->articleId, m_article->itemId, this,
                          [this](bool accepted) {
                              // A report that was not accepted shows the same failure text as a
                              // failed like.
                              showToast(accepted ? ArticleReport::ReportedText : ArticleLikeToggle::FailedText);
                          });
}

void ArticleDetailViewController::fontNavigationButtonTapped()
{
    m_fontMenu->toggle(view()->superview() ? view()->superview() : view(), m_topBar, m_topBar->fontButton());
}

void ArticleDetailViewController::applyFontSize(qint64 fontSize)
{
    // The native body also needs the scroll position, because new element heights change which
    // elements meet the window. A web body may report its new height later through heightChanged,
    // which lays the header out again.
    if (m_webBody)
        m_webBody->changeFont(fontSize);
    else if (m_nativeBody)
        m_nativeBody->setFontSize(fontSize, m_tableView->contentOffset().y() + kTopBarHeight);
    layoutTableHeaderView();
}

void ArticleDetailViewController::leftNavigationButtonTapped()
{
    if (auto *navigation = navigationController())
        navigation->popViewController(true);
}

void ArticleDetailViewController::webLinkTapped(const QUrl &url)
{
    const ArticleLinkRouter router(ContentHost::name(), WelmAppHostInfo::info().mainHost(),
                                   WelmAppInfoManager::defaultManager().appId());
    // The router gets the percent-encoded form of the address, so its rules have to be written for
    // that form.
    const ArticleLinkRoute route = router.route(url.toString(QUrl::FullyEncoded));
    // This is the one kind handled by the page itself; every other route goes to the opener, which
    // exists once an article is loaded.
    if (route.kind == ArticleLinkRoute::Kind::LoadInPlace) {
        if (m_webBody)
            m_webBody->load(url);
        return;
    }
    if (m_linkOpener)
        m_linkOpener->open(route);
}

void ArticleDetailViewController::imageViewTapped(const QString &imageId)
{
    // The image id is the route's target, so a picture tap takes the same way out as a link.
    if (m_linkOpener)
        m_linkOpener->open({ArticleLinkRoute::Kind::Picture, imageId});
}

// A native link is a phone number or a web page; it is not matched against the content rules.
void ArticleDetailViewController::linkViewTapped(bool isPhone, const QString &target)
{
    if (!m_linkOpener)
        return;
    if (isPhone) {
        m_linkOpener->open({ArticleLinkRoute::Kind::Phone, PhoneLink::number(target)});
        return;
    }
    // The router is used here only to form the web address; the kind of route is fixed as WebPage.
    const ArticleLinkRouter router(ContentHost::name(), WelmAppHostInfo::info().mainHost(),
                                   WelmAppInfoManager::defaultManager().appId());
    m_linkOpener->open({ArticleLinkRoute::Kind::WebPage, router.webAddress(QUrl(target))});
}

void ArticleDetailViewController::articleTitleViewDidTapCreator(ArticleTitleView *)
{
    const auto creator = m_article ? m_article->creator : nullptr;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // The reader's own name opens nothing: creator 7 tapped by user 7 returns here. Without a
    // signed-in user the comparison is skipped and the creator's home opens.
    if (!creator || (user && user->userId == creator->userId))
        return;
    auto home = UserHomeOpener::otherUserHome(creator);
    if (!home)
        return;
    navigationController()->pushViewController(home.release(), true);
}

void ArticleDetailViewController::commentsSectionTableDidScroll()
{
    // Only the native body keeps a window of placed elements, so a web page needs nothing on
    // scroll.
    if (m_nativeBody)
        m_nativeBody->moveWindow(m_tableView->contentOffset().y() + kTopBarHeight);
}

// A lone tap on a button is the button's; everything else goes to the page's taps.
bool ArticleDetailViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer,
                                                                      const pf::Touch &touch)
{
    // Only the single tap is filtered; a double tap that lands on a button still reaches its
    // recognizer.
    if (recognizer != m_singleTap)
        return true;
    pf::View *touched = view()->hitTest(view()->convertPointFrom(touch.windowPosition, nullptr));
    // The view that was hit can be a label or image inside a button, so the ancestors are searched
    // as well. If nothing was hit, the loop does not run and the touch is accepted.
    for (pf::View *ancestor = touched; ancestor; ancestor = ancestor->superview()) {
        if (qobject_cast<pf::Button *>(ancestor))
            return false;
    }
    return true;
}

bool ArticleDetailViewController::gestureRecognizerShouldRecognizeSimultaneously(pf::GestureRecognizer *recognizer,
                                                                                 pf::GestureRecognizer *other)
{
    // The page's two taps may run alongside any other recognizer; for all the rest the base class
    // decides.
    return recognizer == m_doubleTap || recognizer == m_singleTap
        || SharableArticleViewController::gestureRecognizerShouldRecognizeSimultaneously(recognizer, other);
}

void ArticleDetailViewController::viewWillAppear(bool animated)
{
    SharableArticleViewController::viewWillAppear(animated);
    // Observed only while the page is showing, so that an avatar tapped in another page's comment
    // cell does not open a list here. It must be paired with the removal in viewWillDisappear, or
    // returning to the page would add a second observer.
    pf::NotificationCenter::defaultCenter().addObserver(this, avatarTappedNotification,
                                                        [this](const pf::Notification &) { comment(); });
    JurvanTrace::beginLogArticleDetailView();
}

void ArticleDetailViewController::viewDidAppear(bool animated)
{
    SharableArticleViewController::viewDidAppear(animated);
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarStyle(pf::StatusBarView::Style::Default);
}

void ArticleDetailViewController::viewWillDisappear(bool animated)
{
    SharableArticleViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, avatarTappedNotification);
    JurvanTrace::endLogArticleDetailView();
    // viewDidAppear set the Default style for this page, so the style is decided anew on leaving.
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
}

void ArticleDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, kToastSeconds, JVSDUtilitiesToast::kGravityCenter);
}

QString ArticleDetailViewController::usageSubjectId() const
{
    // The condition covers both checks: the article's id is used only when m_articleId is null and
    // an article is set. With neither, the result is a null string.
    return m_articleId.isNull() && m_article ? m_article->articleId : m_articleId;
}
