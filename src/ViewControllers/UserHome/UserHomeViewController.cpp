#include "ViewControllers/UserHome/UserHomeViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Forum/Contribute/DraftViewController.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/ScreenHandOffs/CreatedShopOpening.h"
#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemView.h"
#include "ViewControllers/UserHome/UserHomeCounts.h"
#include "ViewControllers/UserHome/UserHomeShopItemRules.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"

#include <algorithm>
#include <limits>
#include <utility>

JV_REGISTER_VIEW_CONTROLLER(UserHomeViewController)

namespace {

// The related lists of the user's likes, comments and blocked users.
constexpr int kLikedMessages = 2;
constexpr int kCommentMessages = 3;
constexpr int kBlockedUsers = 5;
// Personal column types the home opens.
constexpr qint32 kSearchColumn = 5;
constexpr qint32 kSettingsColumn = 13;
constexpr qint32 kScannerColumn = 16;

const QRectF kMessageButtonFrame(255, 6, 55, 31);
constexpr qreal kMessageBadgeSide = 18;
constexpr qreal kMessageBadgeInset = 13;
constexpr qreal kMessageBadgeTop = -1.5;
constexpr qreal kMessageBadgeFontSize = 9;

} // namespace

UserHomeViewController::UserHomeViewController(QObject *parent)
    : JVBaseViewController(QString(), parent), m_counts(makeCounts())
{
    m_rows.setDelegate(this);
}

UserHomeViewController::~UserHomeViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

pf::CodingPtr UserHomeViewController::userRecord() const
{
    return m_user;
}

void UserHomeViewController::setUserRecord(const pf::CodingPtr &record)
{
    m_user = std::dynamic_pointer_cast<JurvanUser>(record);
}

void UserHomeViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    loadNavigationBar(root);
    loadTable(root);
}

void UserHomeViewController::loadNavigationBar(pf::View *root)
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), FrameMetrics::kNavigationBarHeight));
    if (leftNaviButtonType() != JVNavigationBar::None) {
        pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close);
        close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(close);
    }
    m_messageButton = new pf::Button(kMessageButtonFrame);
    m_messageButton->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Right);
    m_messageButton->setTitleColor(skinColor(SkinPalette::i));
    m_messageButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_userHome_message")));
    m_messageButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(m_messageButton);
    // Beside the button rather than in it: the badge reaches past the button's right edge, and a
    // child never draws outside its parent. The bar moves both under the status bar alike.
    m_messageCountLabel = new pf::Label;
    m_messageCountLabel->setFrame(QRectF(kMessageButtonFrame.topLeft() +
                                             QPointF(kMessageButtonFrame.width() - kMessageBadgeInset, kMessageBadgeTop),
                                         QSizeF(kMessageBadgeSide, kMessageBadgeSide)));
    m_messageCountLabel->setBackgroundColor(skinColor(SkinPalette::e));
    m_messageCountLabel->setCornerRadius(kMessageBadgeSide / 2);
    m_messageCountLabel->setClipsToBounds(true);
    m_messageCountLabel->setTextAlignment(pf::TextAlignment::Center);
    m_messageCountLabel->setTextColor(Qt::white);
    m_messageCountLabel->setFont(pf::Font::system(kMessageBadgeFontSize));
    m_messageCountLabel->setHidden(true);
    m_navigationBar->addSubview(m_messageCountLabel);
    root->addSubview(m_navigationBar);
}

void UserHomeViewController::loadTable(pf::View *root)
{
    const QRectF area = root->bounds();
    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF(15, 0, 0, 0));
    m_tableView->setDataSource(&m_rows);
    m_tableView->setDelegate(&m_rows);
    m_refresh.attachScrollView(m_tableView);
    m_refresh.loadHeader();
    m_rows.setRefreshView(m_refresh.header());
    root->insertSubviewBelow(m_tableView, m_navigationBar);
}

void UserHomeViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    loadTitle();
    observeNotifications();
    if (std::exchange(m_hasPerformedMessageViewForPush, false))
        pf::MainQueue::post(this, [this] { pushToNewMessagesView(); });
    if (std::exchange(m_hasRequestedShowMyCoupons, false))
        pf::MainQueue::post(this, [this] { showMyCoupons(); });
}

void UserHomeViewController::observeNotifications()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanSDLibraryAccount::NewUserDidStoreNotification,
                       [this](const pf::Notification &n) { userDidStore(n); });
    center.addObserver(this, UserLevelDidChangeNotification,
                       [this](const pf::Notification &n) { userLevelDidChange(n); });
    center.addObserver(this, ClipCountsDidChangeNotification, [this](const pf::Notification &) { clipCountsDidChange(); });
    center.addObserver(this, JurvanFormViewControllerDidDeleteFormNotification,
                       [this](const pf::Notification &) { refreshUserInfo(); });
    center.addObserver(this, UserHomeClipsDidChangeNotification, [this](const pf::Notification &) { queueReload(); });
}

void UserHomeViewController::viewDidAppear(bool animated)
{
    JVBaseViewController::viewDidAppear(animated);
    reloadTableView();
    if (m_messageCountLabel->text().isEmpty())
        m_messageCountLabel->setHidden(true);
    m_navigationBar->addSubview(m_messageCountLabel);
    refresh();
}

void UserHomeViewController::loadTitle()
{
    // An opener that gave no user (the tile grid's column) still shows the signed-in user's home.
    if (!m_user)
        m_user = JurvanSDLibraryAccount::getCurrentUser();
    m_navigationBar->setTitle(m_user && !m_user->userName.isEmpty() ? m_user->userName : title());
}

void UserHomeViewController::pushToNewMessagesView()
{
    if (!isViewLoaded()) {
        m_hasPerformedMessageViewForPush = true;
        return;
    }
    openNewMessages();
}

void UserHomeViewController::showMyCoupons()
{
    if (!isViewLoaded()) {
        m_hasRequestedShowMyCoupons = true;
        return;
    }
    simpleGridViewDidSelectedItem(grid(), JurvanUserHomeShopItem::couponItem());
}

void UserHomeViewController::reloadTableView()
{
    if (!m_user)
        m_user = JurvanSDLibraryAccount::getCurrentUser();
    m_rows.reloadDataSource();
    m_tableView->reloadData();
    if (!m_tableHeaderContainer)
        m_tableHeaderContainer = new pf::View;
    JurvanUserHomeTableHeaderView *shownHeader = header();
    // A switch of variant takes the other header out of the table.
    if (m_shownHeader && m_shownHeader != shownHeader)
        m_shownHeader->removeFromSuperview();
    m_shownHeader = shownHeader;
    const bool signedOut = isSignedOut();
    shownHeader->setUser(m_user, signedOut ? nullptr : m_userScore, signedOut ? SignInHintText : LevelHintText);
    shownHeader->setButtonsHidden(signedOut);
    JurvanUserHomeShopItemView *shownGrid = grid();
    UserHomeShopItemRules::Items items =
        UserHomeShopItemRules::items({WelmAppInfoManager::defaultManager().supportOrderFunction(), m_ordersBadge,
                                      m_shopsBadge, m_user && (m_user->shop || m_user->coupon)});
    shownGrid->setItems(QList<std::shared_ptr<JurvanSimpleGridItem>>(items.cbegin(), items.cend()));
    const qreal width = m_tableView->bounds().width();
    const qreal headerHeight = shownHeader->sizeThatFits(QSizeF(width, 0)).height();
    shownHeader->setFrame(QRectF(0, 0, width, headerHeight));
    const QSizeF gridSize = shownGrid->sizeThatFits(QSizeF(width, std::numeric_limits<float>::max()));
    shownGrid->setFrame(QRectF(QPointF(0, headerHeight), gridSize));
    m_tableHeaderContainer->setFrame(QRectF(0, 0, width, headerHeight + gridSize.height()));
    if (shownHeader->superview() != m_tableHeaderContainer)
        m_tableHeaderContainer->addSubview(shownHeader);
    if (shownGrid->superview() != m_tableHeaderContainer)
        m_tableHeaderContainer->addSubview(shownGrid);
    // Given again, so the table lays the header out at its new height.
    m_tableView->setTableHeaderView(m_tableHeaderContainer);
}

void UserHomeViewController::queueReload()
{
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

JurvanUserHomeTableHeaderView *UserHomeViewController::header()
{
    const bool withRegion =
        !BuildSettings::portalId().isEmpty() || WelmAppInfoManager::defaultManager().supportMultiRegion();
    QPointer<JurvanUserHomeTableHeaderView> &slot = withRegion ? m_regionHeaderView : m_headerView;
    if (!slot)
        slot = makeHeader(withRegion);
    return slot;
}

JurvanUserHomeTableHeaderView *UserHomeViewController::makeHeader(bool withRegion)
{
    JurvanUserHomeTableHeaderView *made =
        withRegion ? new JurvanUserHomeRegionTableHeaderView : new JurvanUserHomeTableHeaderView;
    made->setDelegate(this);
    auto *tap = new pf::TapGestureRecognizer(made);
    tap->addAction([this](pf::GestureRecognizer *) { openProfileEditor(); });
    made->addGestureRecognizer(tap);
    made->setUserInteractionEnabled(true);
    return made;
}

JurvanUserHomeShopItemView *UserHomeViewController::grid()
{
    if (!m_shopItemView) {
        m_shopItemView = new JurvanUserHomeShopItemView;
        m_shopItemView->setDelegate(this);
    }
    return m_shopItemView;
}

void UserHomeViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *)
{
    const auto &status = JurvanAppStatus::sharedInstance();
    const UserHomeRules::Configuration configuration{status.hasForum,
                                                     WelmAppInfoManager::defaultManager().supportOrderFunction(),
                                                     WelmAppInfoManager::defaultManager().naviStyle(),
                                                     status.personalColumns.size()};
    for (const UserHomeRules::Section &described : UserHomeRules::sections(configuration)) {
        auto section = std::make_shared<JurvanSection>();
        section->text = described.text;
        section->headerHeight = described.headerHeight;
        section->footerHeight = described.footerHeight;
        for (int index = 0; index < described.rows.size(); ++index)
            section->rows.append(makeRow(described.rows.at(index), index));
        m_rows.addSectionDataSource(section);
    }
}

std::shared_ptr<JurvanRow> UserHomeViewController::makeRow(UserHomeRules::Row kind, int index)
{
    auto made = std::make_shared<JurvanRow>();
    if (kind == UserHomeRules::Row::PersonalColumn) {
        const auto column = JurvanAppStatus::sharedInstance().personalColumns.value(index);
        made->text = column ? column->name : QString();
        made->image = UIImageThemes::imageWithCurrentThemeNamed(column ? column->imageForUserHome() : QString());
    } else {
        made->text = UserHomeRules::rowText(kind);
        made->image = UIImageThemes::imageWithCurrentThemeNamed(UserHomeRules::rowIcon(kind));
    }
    made->height = UserHomeTableViewCell::kHeight;
    made->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    made->setCellClass(QStringLiteral("UserHomeTableViewCell"));
    made->callback = [open = rowAction(kind, index)](const pf::IndexPath &) { open(); };
    return made;
}

std::function<void()> UserHomeViewController::rowAction(UserHomeRules::Row kind, int index)
{
    using Row = UserHomeRules::Row;
    const QString text = UserHomeRules::rowText(kind);
    switch (kind) {
    case Row::Liked: return [this, text] { openMessages(text, kLikedMessages); };
    case Row::Commented: return [this, text] { openMessages(text, kCommentMessages); };
    case Row::BlockList: return [this, text] { openMessages(text, kBlockedUsers); };
    case Row::MyArticles:
        return [this, text] {
            auto posts = ScreenByName::make(QStringLiteral("OtherUserPostsListViewController"));
            const auto current = JurvanSDLibraryAccount::getCurrentUser();
            ScreenByName::set(posts.get(), "userId", current ? current->userId : QString());
            if (posts)
                posts->setTitle(text);
            push(std::move(posts), false);
        };
    case Row::MyForumPosts:
        return [this, text] {
            auto forum = ScreenByName::make(QStringLiteral("OtherUserForumViewController"));
            ScreenByName::set(forum.get(), "userID", m_user ? m_user->userId : QString());
            if (forum)
                forum->setTitle(text);
            push(std::move(forum));
        };
    case Row::LikedShops: return [this] { push(ScreenByName::make(QStringLiteral("LikedShopListViewController"))); };
    case Row::DraftBox: return [this] { openDraftBox(); };
    case Row::More: return [this] { openMore(); };
    case Row::PersonalColumn: return [this, index] { openPersonalColumn(index); };
    }
    return {};
}

void UserHomeViewController::push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar)
{
    FramePresenter::push(std::move(screen), this, hidesBottomBar);
}

void UserHomeViewController::openMessages(const QString &title, int requestType)
{
    auto messages = ScreenByName::make(QStringLiteral("MessagesViewController"));
    ScreenByName::set(messages.get(), "requestType", requestType);
    if (messages)
        messages->setTitle(title);
    push(std::move(messages));
}

void UserHomeViewController::openDraftBox()
{
    auto box = std::make_unique<DraftViewController>();
    box->setDraftArray(NewDraftPostManager::manager().allDrafts());
    push(std::move(box));
}

void UserHomeViewController::openMore()
{
    auto more = std::make_unique<MoreTabViewController>();
    more->setColumns(JurvanAppStatus::sharedInstance().personalMoreColumns);
    more->setTitle(UserHomeRules::rowText(UserHomeRules::Row::More));
    more->setLeftnavButtonType(JVNavigationBar::Back);
    push(std::move(more));
}

void UserHomeViewController::openPersonalColumn(int index)
{
    const auto column = JurvanAppStatus::sharedInstance().personalColumns.value(index);
    if (!column)
        return;
    if (column->typeValue() == kSearchColumn || column->typeValue() == kSettingsColumn) {
        FramePresenter::presentModally(ScreenByName::make(column->typeValue() == kSearchColumn
                                                              ? QStringLiteral("SearchArticlesViewController")
                                                              : QStringLiteral("SettingsViewController")),
                                       this);
    } else if (column->typeValue() == kScannerColumn) {
        auto scanner = ScreenByName::make(QStringLiteral("CodeScannerViewController"));
        ScreenByName::set(scanner.get(), "ignoreBarCode", WelmAppInfoManager::defaultManager().barURL().isEmpty());
        if (scanner)
            scanner->setTitle(column->name);
        FramePresenter::pushOnRootStack(std::move(scanner), this);
    }
}

void UserHomeViewController::openProfileEditor()
{
    if (isSignedOut())
        presentLogin();
    else
        push(std::make_unique<JurvanUserInfoViewController>(m_user, m_userScore));
}

void UserHomeViewController::presentLogin()
{
    FramePresenter::presentModally(ScreenByName::make(JVSDUtilitiesAlerts::JurvanNewLoginViewController), this);
}

bool UserHomeViewController::isSignedOut() const
{
    return !m_user || m_user->isAnoymous;
}

void UserHomeViewController::openNewMessages()
{
    auto messages = ScreenByName::make(QStringLiteral("JurvanNewMessagesViewController"));
    if (messages)
        messages->setTitle(MessagesTitle);
    push(std::move(messages));
}

void UserHomeViewController::navigationRightButtonTapped()
{
    // A guest has no messages: the bell asks for a sign-in as the header does.
    if (isSignedOut()) {
        presentLogin();
        return;
    }
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (counts.hasNewContentOfCurrentUser()) {
        counts.setUserMessageToZero();
        counts.setUserMsgToZero();
        counts.setUserCommentsToZero();
    }
    openNewMessages();
    queueReload();
}

void UserHomeViewController::navigationLeftButtonTapped()
{
    m_counts->cancel();
    FramePresenter::leave(this);
}

void UserHomeViewController::simpleGridViewDidSelectedItem(JurvanSimpleGridView *,
                                                           const std::shared_ptr<JurvanSimpleGridItem> &item)
{
    if (auto shopItem = std::dynamic_pointer_cast<JurvanUserHomeShopItem>(item))
        openShopItem(*shopItem);
}

void UserHomeViewController::openShopItem(const JurvanUserHomeShopItem &item)
{
    const auto current = JurvanSDLibraryAccount::getCurrentUser();
    const UserHomeShopItemRules::Tap tap = UserHomeShopItemRules::tapOf(item, current && current->shop);
    if (tap.kind == UserHomeShopItemRules::Tap::Kind::CreateShop) {
        createShop();
        return;
    }
    if (tap.kind != UserHomeShopItemRules::Tap::Kind::Push)
        return;
    auto screen = ScreenByName::make(tap.className);
    if (screen && !tap.title.isNull())
        screen->setTitle(tap.title);
    push(std::move(screen), tap.hidesBottomBar);
}

void UserHomeViewController::createShop()
{
    pf::NavigationController *stack = showAsTabbedView() ? FramePresenter::rootStack(this) : navigationController();
    QPointer<UserHomeViewController> self(this);
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        stack, [self](pf::ViewController *editor) {
            if (!self || !editor)
                return;
            editor->setTitle(QStringLiteral("创建店铺"));
            ScreenByName::set(editor, "flowType", 3);
            editor->setHidesBottomBarWhenPushed(true);
            ScreenByName::set(editor, "leftNaviButtonType", JVNavigationBar::Back);
            // One registration at most, however often the editor is opened.
            auto &center = pf::NotificationCenter::defaultCenter();
            center.removeObserver(self, JurvanFormViewControllerDidCreateFormNotification);
            center.addObserver(self, JurvanFormViewControllerDidCreateFormNotification,
                               [self](const pf::Notification &n) {
                                   if (self)
                                       self->shopDidCreate(n);
                               });
        });
}

void UserHomeViewController::shopDidCreate(const pf::Notification &notification)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanFormViewControllerDidCreateFormNotification);
    pf::MainQueue::post(this, [this] { refreshUserInfo(); });
    auto *poster = notification.userInfo().value(QStringLiteral("viewController")).value<pf::ViewController *>();
    pf::NavigationController *posterStack = poster ? poster->navigationController() : nullptr;
    if (posterStack == navigationController() && posterStack)
        posterStack->popToViewController(this, false);
    else if (posterStack)
        posterStack->popToRootViewController(false);
    const auto created = std::dynamic_pointer_cast<JurvanShop>(notification.object().value<pf::CodingPtr>());
    auto shops = ScreenHandOff::open(QStringLiteral("CreatedShopListViewController"), CreatedShopOpening{created});
    if (shops)
        shops->setTitle(QStringLiteral("我的店铺"));
    push(std::move(shops));
}

void UserHomeViewController::headerViewDidTapCheckinButton(JurvanUserHomeTableHeaderView *)
{
    if (!m_isSigningIn)
        userSign();
}

void UserHomeViewController::headerViewDidTapCreditButton(JurvanUserHomeTableHeaderView *)
{
    auto points = ScreenByName::make(QStringLiteral("MyIntegralViewController"));
    ScreenByName::set(points.get(), "userScore", QVariant::fromValue(pf::CodingPtr(m_userScore)));
    push(std::move(points));
}

void UserHomeViewController::userSign()
{
    if (m_shownHeader)
        m_shownHeader->setCheckinButtonToLoading();
    m_isSigningIn = true;
    QPointer<UserHomeViewController> self(this);
    m_signOperation = JurvanSDLibraryUserPoints::userSignWithCompletionBlock(
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->signInDidEnd(reply, error);
        });
}

void UserHomeViewController::signInDidEnd(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    m_isSigningIn = false;
    m_signOperation.reset();
    const UserHomeRules::SignInOutcome outcome = UserHomeRules::signInOutcome(reply, error.has_value());
    if (outcome.userScore) {
        QPointer<UserHomeViewController> self(this);
        // The header shows the old score until the toast has gone.
        JurvanToast::showAlertedToastWithTitle(SignedDaysTitle.arg(outcome.days), QStringLiteral("+%1").arg(outcome.signScore),
                                               QString(), kSignInToastSeconds, [self, outcome] {
                                                   if (self)
                                                       self->signInDidShow(outcome);
                                               });
    } else {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
    }
    reloadTableView();
    if (!outcome.failureText.isEmpty())
        JVSDUtilitiesToast::showToastInView(view(), outcome.failureText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

void UserHomeViewController::signInDidShow(const UserHomeRules::SignInOutcome &outcome)
{
    m_userScore = outcome.userScore;
    if (m_user)
        m_user->level = outcome.userScore->level;
    if (m_shownHeader)
        m_shownHeader->setCreditTotal(quint64(std::max(outcome.userScore->score, 0)), quint64(std::max(outcome.signScore, 0)));
    reloadTableView();
}

void UserHomeViewController::refresh()
{
    m_refresh.refresh();
}

void UserHomeViewController::startCounts()
{
    // The guest's counts and score would only be refused.
    if (isSignedOut())
        refreshDidEnd();
    else
        m_counts->start();
}

// Each of the three replies ends here; the refresh ends with the last.
void UserHomeViewController::refreshDidEnd()
{
    if (!m_counts->isRunning())
        m_refresh.resetTableRefreshSubview();
}

UserHomeCounts *UserHomeViewController::makeCounts()
{
    UserHomeCounts::Listener listener;
    listener.messageBadge = [this](const QString &text) {
        m_messageCountLabel->setHidden(text.isEmpty());
        m_messageCountLabel->setText(text);
    };
    listener.score = [this](const std::shared_ptr<JurvanUserScore> &score) {
        m_userScore = score;
        if (m_user)
            m_user->level = score->level;
        reloadTableView();
    };
    listener.orderBadges = [this](const UserHomeRules::AppCountsBadges &badges) {
        m_ordersBadge = badges.orders;
        m_shopsBadge = badges.shops;
        queueReload();
    };
    listener.answered = [this] { refreshDidEnd(); };
    return new UserHomeCounts(std::move(listener), this);
}

void UserHomeViewController::userDidStore(const pf::Notification &notification)
{
    auto user = std::dynamic_pointer_cast<JurvanUser>(notification.object().value<pf::CodingPtr>());
    if (!user)
        return;
    if (!m_user || m_user->userId != user->userId || m_user->isAnoymous != user->isAnoymous)
        forgetUserState();
    m_user = user;
    pf::MainQueue::post(this, [this] {
        loadTitle();
        reloadTableView();
    });
}

// What the server said of the user before: another user (or the guest) must not see it.
void UserHomeViewController::forgetUserState()
{
    m_counts->cancel();
    m_userScore.reset();
    m_ordersBadge.clear();
    m_shopsBadge.clear();
    m_messageCountLabel->setText(QString());
    m_messageCountLabel->setHidden(true);
}

void UserHomeViewController::userLevelDidChange(const pf::Notification &notification)
{
    const qint32 level = notification.userInfo().value(QStringLiteral("level")).toString().toInt();
    if (level <= 0)
        return;
    if (m_user)
        m_user->level = level;
    if (m_userScore)
        m_userScore->level = level;
    queueReload();
}

void UserHomeViewController::clipCountsDidChange()
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (!counts.hasNewContentOfCurrentUser() || m_counts->isAskingForOrderCounts())
        return;
    m_ordersBadge = counts.badgeOfCurrentUserOrders();
    m_shopsBadge = counts.badgeOfCurrentUserShops();
    queueReload();
}

void UserHomeViewController::refreshUserInfo()
{
    QPointer<UserHomeViewController> self(this);
    m_userInfoOperation = JurvanSDLibraryProfile::getUserInfoWithUserId(
        m_user ? m_user->userId : QString(), {}, [self](const QVariantMap &result) {
            auto user = result.value(JurvanSDLibraryProfile::DataKey).value<std::shared_ptr<JurvanUser>>();
            if (const QVariant error = result.value(JurvanSDLibraryProfile::ErrorKey); error.isValid() || !user) {
                PRINT_FAILURE_DIAGNOSTIC(error.isValid() ? error.value<pf::Error>().localizedDescription() : QString());
                return;
            }
            JurvanSDLibraryAccount::setUser(user);
        });
}
