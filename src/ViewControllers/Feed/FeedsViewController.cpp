#include "ViewControllers/Feed/FeedsViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedContentControllers.h"
#include "ViewControllers/Feed/FeedPageLoader.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"
#include "ViewControllers/Shared/FeedCommon/PanGestureFeedView.h"

JV_REGISTER_VIEW_CONTROLLER(FeedsViewController)

namespace {

const QString kSelectArticleNotification = JVSDFeedsManager::DidSelectArticleNotification;
const QString kMoviePlayNotification = JVSDFeedsManager::DidClickMoviePlayNotification;
const QString kBadDataText = QStringLiteral("数据异常");

std::shared_ptr<JurvanArticle> articleOf(const QVariant &object)
{
    return std::dynamic_pointer_cast<JurvanArticle>(object.value<pf::CodingPtr>());
}

bool isFirstUserColumn(const JurvanClip &clip)
{
    const auto &columns = JurvanAppStatus::sharedInstance().userColumns;
    return !columns.isEmpty() && columns.first() && columns.first()->clipId == clip.clipId;
}

} // namespace

FeedsViewController::FeedsViewController(QObject *parent)
    : JVSDTabbedViewController(parent),
      m_loader(new FeedPageLoader(*this)),
      m_barButtons(this, [this] { refreshButtonTapped(); }, [this] { contribButtonTapped(); })
{
}

FeedsViewController::~FeedsViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    delete m_titleView;
}

void FeedsViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    if (clip) {
        m_sourceType = ColumnFeed;
        m_layoutType = clip->layout;
    }
    // The drawer gives its one centre screen another column: the bar names the new one.
    if (isViewLoaded())
        setNavigationTitleView();
    updateContributeButton();
}

void FeedsViewController::setSourceType(int sourceType)
{
    m_sourceType = sourceType;
    if (isViewLoaded())
        setNavigationTitleView();
    updateContributeButton();
}

pf::CodingPtr FeedsViewController::clipRecord() const
{
    return m_clip;
}

void FeedsViewController::setClipRecord(const pf::CodingPtr &record)
{
    setClip(std::dynamic_pointer_cast<JurvanClip>(record));
}

QObject *FeedsViewController::navigationBarObject() const
{
    return m_navigationBar;
}

void FeedsViewController::setNavigationBarObject(QObject *bar)
{
    setNavigationBar(qobject_cast<JVNavigationBar *>(bar));
}

void FeedsViewController::setNavigationBar(JVNavigationBar *bar)
{
    m_navigationBar = bar;
    if (isViewLoaded())
        fillNavigationBar();
}

FeedsViewControllerDelegate *FeedsViewController::contentController() const
{
    return dynamic_cast<FeedsViewControllerDelegate *>(m_contentController.data());
}

QString FeedsViewController::clipId() const
{
    return m_clip ? m_clip->clipId : QString();
}

QString FeedsViewController::tagNext() const
{
    return m_selectedTagId.isNull() ? QString() : m_loader->tagNext();
}

void FeedsViewController::loadView()
{
    const QRectF frame = pf::Screen::main().applicationFrame();
    auto *root = new pf::View(QRectF(0, 0, frame.width(), frame.height() - FrameMetrics::kNavigationBarHeight));
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().backGroundColor());
    root->setClipsToBounds(true);
    setView(root);
}

void FeedsViewController::viewDidLoad()
{
    addContentView();
    addSubcolumnView();
    m_loader->firstFill();
    fillNavigationBar();
    observeCardNotifications();
}

void FeedsViewController::viewWillAppear(bool animated)
{
    JVSDTabbedViewController::viewWillAppear(animated);
    pf::NotificationCenter::defaultCenter().addObserver(
        this, DeleteNotification, [this](const pf::Notification &notification) { contentViewPerformDelete(notification); });
}

void FeedsViewController::viewWillDisappear(bool animated)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, DeleteNotification);
    JVSDTabbedViewController::viewWillDisappear(animated);
}

void FeedsViewController::observeCardNotifications()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, kSelectArticleNotification);
    center.removeObserver(this, kMoviePlayNotification);
    center.addObserver(this, kSelectArticleNotification, [this](const pf::Notification &notification) {
        if (isAboutOwnCards(notification))
            feedsMangerDidSelectArticle(notification);
    });
    center.addObserver(this, kMoviePlayNotification, [this](const pf::Notification &notification) {
        if (isAboutOwnCards(notification))
            feedsManagerDidClickMoviePlay(notification);
    });
}

bool FeedsViewController::isAboutOwnCards(const pf::Notification &notification) const
{
    const auto *cards = qobject_cast<CardFlowViewController *>(m_contentController.data());
    return cards && JVSDFeedsManager::isSenderOf(notification, cards->feedsManager());
}

// Content controller.

void FeedsViewController::addContentView()
{
    if (std::unique_ptr<pf::ViewController> made = FeedContentControllers::make(m_layoutType)) {
        if (m_contentController) {
            m_contentController->view()->removeFromSuperview();
            m_contentController->removeFromParentViewController();
            m_contentController->deleteLater();
        }
        m_contentController = made.release();
        addChildViewController(m_contentController);
        contentController()->setDelegate(this);
    }
    if (!m_contentController)
        return;
    setContentControllerLayout();
    pf::View *content = m_contentController->view();
    content->setFrame(view()->bounds());
    content->setAutoresizingMask(pf::View::FlexibleHeight);
    view()->insertSubview(content, 0);
}

void FeedsViewController::setContentControllerLayout()
{
    if (auto *content = contentController())
        content->setLayout(FeedScreenRules::contentLayout(m_sourceType, m_clip.get(), m_layoutType));
}

void FeedsViewController::maybeResetContentController()
{
    if (m_contentController && FeedContentControllers::fits(m_contentController, m_layoutType)) {
        setContentControllerLayout();
        return;
    }
    addContentView();
}

// Tag bar.

void FeedsViewController::addSubcolumnView()
{
    m_segmentedView = new JurvanSegmentedView(QRectF(0, 0, view()->bounds().width(), kTagBarHeight));
    m_segmentedView->setDelegate(this);
    view()->addSubview(m_segmentedView);
    reloadSubcolumnView();
    selectTagAtSelectedPosition();
}

void FeedsViewController::selectTagAtSelectedPosition()
{
    const auto tag = clipTagForIndexPath(m_segmentedView->selectedIndexPath());
    m_selectedTagId = tag ? tag->tagId : QString();
}

void FeedsViewController::reloadSubcolumnView()
{
    setSubcolumnViewHidden(!FeedScreenRules::showsTagBar(m_sourceType, m_clip.get()));
    if (m_segmentedView->isHidden())
        return;
    m_segmentedView->setItems(FeedScreenRules::tagItems(*m_clip));
    m_segmentedView->selectItemAtIndexPath(pf::IndexPath(0, 0));
    m_segmentedView->scrollRectToVisible(QRectF(0, 0, 1, 1), false);
}

void FeedsViewController::setSubcolumnViewHidden(bool hidden)
{
    m_segmentedView->setHidden(hidden);
    if (!m_contentController)
        return;
    QRectF frame = view()->bounds();
    if (!hidden)
        frame.adjust(0, m_segmentedView->frame().height(), 0, 0);
    pf::View *content = m_contentController->view();
    if (content->frame() != frame)
        content->setFrame(frame);
}

std::shared_ptr<JurvanClipTag> FeedsViewController::clipTagForIndexPath(const pf::IndexPath &indexPath) const
{
    return FeedScreenRules::tagAt(m_clip.get(), indexPath.section() + indexPath.row());
}

void FeedsViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *, const pf::IndexPath &indexPath)
{
    const auto tag = clipTagForIndexPath(indexPath);
    m_selectedTagId = tag ? tag->tagId : QString();
    refreshData();
}

// Navigation bar.

void FeedsViewController::fillNavigationBar()
{
    if (!m_navigationBar)
        return;
    setNavigationTitleView();
    m_barButtons.addRefreshTo(m_navigationBar);
    m_barButtons.addContributeTo(m_navigationBar);
    updateContributeButton();
}

void FeedsViewController::setNavigationTitleView()
{
    const FeedScreenRules::Title title = FeedScreenRules::title(
        m_sourceType, m_clip.get(), UtilHelper::currentAppSoftName(),
        WelmAppInfoManager::defaultManager().showFeedTitleImage(), m_clip && isFirstUserColumn(*m_clip));
    const pf::Image picture = title.usesPicture ? UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("FeedTitleImage"))
                                                : pf::Image();
    delete m_titleView;
    m_titleView = FeedTitleView::make(title, picture);
    if (m_navigationBar)
        m_navigationBar->setTitleView(m_titleView);
}

void FeedsViewController::updateContributeButton()
{
    m_barButtons.setContributeHidden(!FeedScreenRules::showsContributeButton(m_sourceType, m_clip.get()));
}

void FeedsViewController::refreshButtonTapped()
{
    m_barButtons.showRefreshing();
    refreshData(true);
}

void FeedsViewController::restoreRefreshButton()
{
    m_barButtons.restoreRefresh();
}

void FeedsViewController::contribButtonTapped()
{
    if (m_clip && m_clip->contrib)
        postArticle();
}

// Loading.

void FeedsViewController::refreshData(bool forced)
{
    m_loader->refreshData(forced);
}

void FeedsViewController::reloadData()
{
    m_loader->reloadData();
}

void FeedsViewController::clearOnDismiss()
{
    m_loader->clearOnDismiss();
}

void FeedsViewController::willRefreshData()
{
    refreshButtonTapped();
}

void FeedsViewController::willLoadMore()
{
    m_loader->willLoadMore();
}

// Posting.

void FeedsViewController::postArticle()
{
    switch (FeedScreenRules::postGate(WelmAppInfoManager::defaultManager().loginType(), JVSDUtilities::isAnonymouseUser(),
                                      JurvanAppStatus::sharedInstance().isVipNow())) {
    case FeedScreenRules::PostGate::AskLogin:
        JVSDUtilitiesAlerts::showLoginAlertViewWithDelegate(this);
        return;
    case FeedScreenRules::PostGate::AskWeiboBinding:
        JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(this);
        return;
    case FeedScreenRules::PostGate::Post:
        break;
    }
    auto editor = ScreenByName::make(QStringLiteral("JurvanNoColumnDeliverViewController"));
    if (!editor)
        return;
    ScreenByName::set(editor.get(), "postClip", QVariant::fromValue(pf::CodingPtr(m_clip)));
    ScreenByName::set(editor.get(), "tagId", m_selectedTagId);
    ScreenByName::set(editor.get(), "postType", 0);
    ScreenByName::set(editor.get(), "newContribute", true);
    ScreenByName::set(editor.get(), "leftNaviButtonType", 1);
    editor->setHidesBottomBarWhenPushed(true);
    FeedScreenRouting::push(this, std::move(editor));
}

void FeedsViewController::feedPostArticleButtonTapped()
{
    auto editor = ScreenByName::make(QStringLiteral("JurvanNoColumnDeliverViewController"));
    if (!editor)
        return;
    const std::shared_ptr<JurvanClip> column =
        m_sourceType == ColumnFeed ? m_clip : FeedScreenRouting::editableLastPostClip();
    ScreenByName::set(editor.get(), "postClip", QVariant::fromValue(pf::CodingPtr(column)));
    ScreenByName::set(editor.get(), "tagId", m_selectedTagId);
    ScreenByName::set(editor.get(), "postType", 1);
    editor->setHidesBottomBarWhenPushed(true);
    FeedScreenRouting::presentFromRoot(this, std::move(editor));
}

// Alerts and deletion.

void FeedsViewController::clickedButtonAtIndex(pf::AlertView *alert, int index)
{
    if (index == 0 || !alert)
        return;
    if (alert->tag() == kDeleteAlertTag) {
        if (index == alert->firstOtherButtonIndex() && m_alertAction)
            m_alertAction();
        return;
    }
    presentLogin();
}

void FeedsViewController::presentLogin()
{
    auto login = ScreenByName::make(JVSDUtilitiesAlerts::JurvanNewLoginViewController);
    if (!login)
        return;
    if (FeedScreenRules::presentsLoginFromRoot(WelmAppInfoManager::defaultManager().naviStyle()))
        FeedScreenRouting::presentFromRoot(this, std::move(login));
    else
        FeedScreenRouting::present(this, std::move(login));
}

void FeedsViewController::contentViewPerformDelete(const pf::Notification &notification)
{
    const auto article = articleOf(notification.object());
    if (!article) {
        JVSDUtilitiesAlerts::alertErrorMessage(kBadDataText);
        return;
    }
    if (!FeedScreenRules::offersDeletion(JurvanSDLibraryAccount::getCurrentUser().get()))
        return;
    auto *alert = new pf::AlertView(QStringLiteral("是否删除文章"), article->title, this, QStringLiteral("取消"),
                                    {QStringLiteral("删除")});
    alert->setTag(kDeleteAlertTag);
    m_alertAction = [this, article] { alertViewActionDeleteArticle(article); };
    alert->show();
}

void FeedsViewController::alertViewActionDeleteArticle(const std::shared_ptr<JurvanArticle> &article)
{
    QPointer<FeedsViewController> self(this);
    JurvanSDLibrarySettings::removeArticleWithId(
        article->itemId, ReplyVerdict::judging([self, article](const ReplyVerdict &verdict) {
            if (!self)
                return;
            const FeedScreenRules::Removal removal = FeedScreenRules::removalOf(verdict);
            self->showToast(removal.toast);
            if (removal.removed) {
                if (auto *content = self->contentController())
                    content->feedsViewControllerDidRemoveArticle(self, article);
            }
        }));
}

void FeedsViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// Selection.

void FeedsViewController::didSelectArticle(const std::shared_ptr<JurvanArticle> &article)
{
    if (!article)
        return;
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(article);
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen)
        return;
    made.release();
    FeedScreenRouting::push(this, std::unique_ptr<pf::ViewController>(screen));
}

void FeedsViewController::feedsMangerDidSelectArticle(const pf::Notification &notification)
{
    if (const auto article = articleOf(notification.object()))
        didSelectArticle(article);
    else
        showToast(kBadDataText);
}

void FeedsViewController::feedsManagerDidClickMoviePlay(const pf::Notification &notification)
{
    const auto article = articleOf(notification.object());
    if (!article) {
        showToast(kBadDataText);
        return;
    }
    FeedScreenRouting::playFirstVideo(article, this);
}

// Search hand-off.

pf::View *FeedsViewController::parentControllerView()
{
    switch (FeedScreenRules::searchHost(WelmAppInfoManager::defaultManager().naviStyle())) {
    case FeedScreenRules::SearchHost::ParentView:
        return parentViewController() ? parentViewController()->view() : nullptr;
    case FeedScreenRules::SearchHost::None:
        return nullptr;
    case FeedScreenRules::SearchHost::DrawerRoot:
        break;
    }
    pf::NavigationController *root = FeedScreenRouting::rootStack(this);
    if (!root)
        return nullptr;
    for (pf::ViewController *screen : root->viewControllers()) {
        if (auto *drawer = qobject_cast<ViewController *>(screen))
            return drawer->view();
    }
    return nullptr;
}

void FeedsViewController::viewControllerWillBeginEdit(pf::ViewController *)
{
    if (PANGESTURE_FEEDVIEW)
        PANGESTURE_FEEDVIEW->setEnabled(false);
}

void FeedsViewController::viewControllerWillCancelSearch(pf::ViewController *)
{
    if (PANGESTURE_FEEDVIEW)
        PANGESTURE_FEEDVIEW->setEnabled(true);
}
