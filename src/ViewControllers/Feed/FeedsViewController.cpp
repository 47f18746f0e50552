#include "ViewControllers/Feed/FeedsViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Feed/FeedContentControllers.h"
#include "ViewControllers/Feed/FeedPageLoader.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/FeedCommon/FeedScreenRouting.h"
#include "ViewControllers/LeftNavigationView/PanGestureFeedView.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"

JV_REGISTER_VIEW_CONTROLLER(FeedsViewController)

namespace {

const QString kSelectArticleNotification = JVSDFeedsManager::DidSelectArticleNotification;
const QString kMoviePlayNotification = JVSDFeedsManager::DidClickMoviePlayNotification;
const QString kBadDataText = QStringLiteral("数据异常");
constexpr qreal kTitleMaximumWidth = 140;
constexpr qreal kTitleFontSize = 17;
constexpr qreal kTitleSmallestFontSize = 10;
constexpr qreal kBarBandHeight = FrameMetrics::kBarContentHeight;
const QRectF kRefreshButtonFrame(273, 0, 39, 44);

std::shared_ptr<JurvanArticle> articleOf(const QVariant &object)
{
    return std::dynamic_pointer_cast<JurvanArticle>(object.value<pf::CodingPtr>());
}

bool isFirstUserColumn(const JurvanClip &clip)
{
    const auto &columns = JurvanAppStatus::sharedInstance().userColumns;
    return !columns.isEmpty() && columns.first() && columns.first()->clipId == clip.clipId;
}

// The title label of the bar: one line at 17 points, shrunk to fit 140 points, and two lines at
// 10 points for a title too long even then.
pf::Label *titleLabel(const QString &title, qreal x)
{
    auto *label = new pf::Label;
    label->setTag(FeedsViewController::kTitleLabelTag);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setLineBreakMode(pf::LineBreakMode::Clip);
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("h"), QStringLiteral("0")));
    label->setFont(pf::Font::system(kTitleFontSize));
    label->setText(title);
    qreal width = label->sizeThatFits(QSizeF()).width();
    if (width > kTitleMaximumWidth) {
        width = kTitleMaximumWidth;
        const QFont smallest = pf::Font::system(kTitleSmallestFontSize);
        if (label->sizeThatFits(QSizeF()).width() * kTitleSmallestFontSize / kTitleFontSize > kTitleMaximumWidth) {
            label->setFont(smallest);
            label->setLineBreakMode(pf::LineBreakMode::WordWrap);
            label->setNumberOfLines(2);
        } else {
            label->setAdjustsFontSizeToFitWidth(true);
            label->setMinimumScaleFactor(kTitleSmallestFontSize / kTitleFontSize);
        }
    }
    label->setFrame(QRectF(x, 0, width, kBarBandHeight));
    return label;
}

} // namespace

FeedsViewController::FeedsViewController(QObject *parent)
    : JVSDTabbedViewController(parent), m_loader(new FeedPageLoader(*this))
{
}

FeedsViewController::~FeedsViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    delete m_titleView;
    delete m_refreshButton;
    delete m_contributeButton;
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
    center.addObserver(this, kSelectArticleNotification,
                       [this](const pf::Notification &notification) { feedsMangerDidSelectArticle(notification); });
    center.addObserver(this, kMoviePlayNotification,
                       [this](const pf::Notification &notification) { feedsManagerDidClickMoviePlay(notification); });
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
        content->setLayout(m_sourceType == ColumnFeed && m_clip ? m_clip->layout : m_layoutType);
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
    const bool hasTags = m_clip && m_clip->tags && !m_clip->tags->isEmpty();
    setSubcolumnViewHidden(!hasTags || m_sourceType != ColumnFeed);
    if (m_segmentedView->isHidden())
        return;
    const auto tags = m_clip->validTags().value_or(QList<std::shared_ptr<JurvanClipTag>>());
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (const auto &tag : tags) {
        if (!tag || tag->name.isEmpty())
            continue;
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = tag->name;
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + (tag == tags.last() ? 0 : kTagGap);
        items.append(item);
    }
    m_segmentedView->setItems(items);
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
    const auto tags = m_clip ? m_clip->validTags() : std::nullopt;
    const int position = indexPath.section() + indexPath.row();
    if (!tags || position < 0 || position >= tags->size())
        return nullptr;
    return tags->at(position);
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
    addRefreshButtonToNavigationBar();
    addContributeButtonToNavigationBar();
    updateContributeButton();
}

void FeedsViewController::setNavigationTitleView()
{
    QString title;
    QString imageId;
    bool usesTitlePicture = false;
    const bool showsTitleImage = WelmAppInfoManager::defaultManager().showFeedTitleImage();
    switch (m_sourceType) {
    case LikedArticles:
        title = QStringLiteral("我喜欢的");
        break;
    case ColumnFeed:
        if (m_clip) {
            title = m_clip->name;
            imageId = m_clip->imageId;
            usesTitlePicture = showsTitleImage && isFirstUserColumn(*m_clip);
        }
        break;
    case HomeFeed:
        title = UtilHelper::currentAppSoftName();
        usesTitlePicture = showsTitleImage;
        break;
    default:
        break;
    }
    delete m_titleView;
    m_titleView = new pf::View;
    const pf::Image picture = usesTitlePicture ? UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("FeedTitleImage"))
                                               : pf::Image();
    if (!picture.isNull()) {
        const QSizeF size = picture.size();
        m_titleView->setFrame(QRectF(0, 0, size.width(), kBarBandHeight));
        auto *imageView = new pf::ImageView(picture, m_titleView);
        imageView->setTag(kTitleImageTag);
        imageView->setFrame(QRectF(QPointF(0, (kBarBandHeight - size.height()) / 2), size));
    } else if (!title.isEmpty()) {
        qreal x = 0;
        if (!imageId.isEmpty()) {
            auto *icon = new JurvanImageView(QRectF(0, 10, 25, 25), m_titleView);
            icon->displayImageId(imageId);
            x = 30;
        }
        pf::Label *label = titleLabel(title, x);
        m_titleView->addSubview(label);
        m_titleView->setFrame(QRectF(0, 0, label->frame().right(), kBarBandHeight));
    }
    if (m_navigationBar)
        m_navigationBar->setTitleView(m_titleView);
}

void FeedsViewController::addRefreshButtonToNavigationBar()
{
    if (!m_refreshButton) {
        m_refreshButton = new pf::Button(kRefreshButtonFrame);
        m_refreshButton->setTag(kRefreshButtonTag);
        m_refreshButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("feed_refresh.png")));
        m_refreshButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { refreshButtonTapped(); });
    }
    if (m_navigationBar && m_refreshButton->superview() != m_navigationBar)
        m_navigationBar->addSubview(m_refreshButton);
}

void FeedsViewController::addContributeButtonToNavigationBar()
{
    if (!m_contributeButton) {
        m_contributeButton = new pf::Button(kRefreshButtonFrame.translated(-kRefreshButtonFrame.width(), 0));
        m_contributeButton->setTag(kContributeButtonTag);
        m_contributeButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("feed_contribute.png")));
        m_contributeButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { contribButtonTapped(); });
    }
    if (m_navigationBar && m_contributeButton->superview() != m_navigationBar)
        m_navigationBar->addSubview(m_contributeButton);
}

void FeedsViewController::updateContributeButton()
{
    if (m_contributeButton)
        m_contributeButton->setHidden(!(m_sourceType == ColumnFeed && m_clip && m_clip->contrib));
}

void FeedsViewController::refreshButtonTapped()
{
    if (m_refreshButton) {
        m_refreshButton->setImage(pf::Image());
        auto *spinner = qobject_cast<pf::ActivityIndicator *>(m_refreshButton->viewWithTag(kRefreshSpinnerTag));
        if (!spinner) {
            spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
            spinner->setTag(kRefreshSpinnerTag);
            spinner->setFrame(m_refreshButton->bounds());
            m_refreshButton->addSubview(spinner);
        }
        spinner->startAnimating();
    }
    refreshData(true);
}

void FeedsViewController::restoreRefreshButton()
{
    if (!m_refreshButton)
        return;
    if (pf::View *spinner = m_refreshButton->viewWithTag(kRefreshSpinnerTag)) {
        if (auto *indicator = qobject_cast<pf::ActivityIndicator *>(spinner))
            indicator->stopAnimating();
        spinner->removeFromSuperview();
        spinner->deleteLater();
    }
    m_refreshButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("feed_refresh.png")));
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
    const bool anonymous = JVSDUtilities::isAnonymouseUser();
    const qint32 loginType = WelmAppInfoManager::defaultManager().loginType();
    if (loginType != 0 && anonymous && !JurvanAppStatus::sharedInstance().isVipNow()) {
        JVSDUtilitiesAlerts::showLoginAlertViewWithDelegate(this);
        return;
    }
    if (loginType == 0 && anonymous) {
        JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(this);
        return;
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
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    if (style == 3 || style == 4)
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
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    if (!user || user->role != 1)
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
        article->itemId, [self, article](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!self)
                return;
            if (error) {
                self->showToast(QStringLiteral("删除失败"));
                return;
            }
            if (JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
                self->showToast(QStringLiteral("删除成功"));
                if (auto *content = self->contentController())
                    content->feedsViewControllerDidRemoveArticle(self, article);
                return;
            }
            const QString message = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("message")]);
            self->showToast(message.isEmpty() ? QStringLiteral("删除失败") : message);
        });
}

void FeedsViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, kToastSeconds, JVSDUtilitiesToast::kGravityCenter);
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
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    if (style >= 1 && style <= 4)
        return parentViewController() ? parentViewController()->view() : nullptr;
    if (style != 0)
        return nullptr;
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
