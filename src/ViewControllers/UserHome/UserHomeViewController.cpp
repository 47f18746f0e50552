#include "ViewControllers/UserHome/UserHomeViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Contribute/DraftViewController.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"

JV_REGISTER_VIEW_CONTROLLER(UserHomeViewController)

namespace {

constexpr qreal kSectionHeader = 9;
constexpr qreal kSectionFooter = 1;
// The message lists of the user's likes, comments and blocked users.
constexpr int kLikedMessages = 2;
constexpr int kCommentMessages = 3;
constexpr int kBlockedUsers = 5;

} // namespace

UserHomeViewController::UserHomeViewController(QObject *parent) : JVBaseViewController(QString(), parent)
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
    const QRectF area = root->bounds();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    if (leftNaviButtonType() != JVNavigationBar::None) {
        pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close);
        close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(close);
    }
    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top), pf::TableView::Style::Grouped);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorColor(skinColor(SkinPalette::k));
    m_tableView->setSeparatorInset(QMarginsF(15, 0, 0, 0));
    m_tableView->setDataSource(&m_rows);
    m_tableView->setDelegate(&m_rows);
    root->addSubview(m_tableView);
    root->addSubview(m_navigationBar);
}

void UserHomeViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanSDLibraryAccount::NewUserDidStoreNotification,
                                                        [this](const pf::Notification &n) { userDidStore(n); });
}

// The switches that pick the rows are read again at every appearance.
void UserHomeViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    reloadTableView();
}

void UserHomeViewController::reloadTableView()
{
    // An opener that gave no user (the tile grid's column) still shows the signed-in user's home.
    if (!m_user)
        m_user = JurvanSDLibraryAccount::getCurrentUser();
    m_navigationBar->setTitle(m_user && !m_user->userName.isEmpty() ? m_user->userName : title());
    m_rows.reloadDataSource();
    m_tableView->reloadData();
    header()->setUser(m_user, nullptr, QStringLiteral("等级"));
    // Given again, so the table lays the header out at its new height.
    m_tableView->setTableHeaderView(header());
}

JurvanUserHomeTableHeaderView *UserHomeViewController::header()
{
    if (!m_headerView) {
        m_headerView = new JurvanUserHomeTableHeaderView;
        auto *tap = new pf::TapGestureRecognizer(m_headerView);
        tap->addAction([this](pf::GestureRecognizer *) { openProfileEditor(); });
        m_headerView->addGestureRecognizer(tap);
        m_headerView->setUserInteractionEnabled(true);
    }
    return m_headerView;
}

void UserHomeViewController::openProfileEditor()
{
    push(std::make_unique<JurvanUserInfoViewController>(m_user, nullptr));
}

void UserHomeViewController::userDidStore(const pf::Notification &notification)
{
    auto user = std::dynamic_pointer_cast<JurvanUser>(notification.object().value<pf::CodingPtr>());
    if (!user)
        return;
    m_user = user;
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void UserHomeViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *)
{
    QList<std::shared_ptr<JurvanRow>> related{
        row(QStringLiteral("我的喜欢"), "icon_userHome_myLiked", [this] { openMessages(QStringLiteral("我的喜欢"), kLikedMessages); }),
        row(QStringLiteral("我的评论"), "icon_userHome_myCommented",
            [this] { openMessages(QStringLiteral("我的评论"), kCommentMessages); }),
        row(QStringLiteral("我的发文"), "icon_userHome_myHistory", [this] {
            auto posts = ScreenByName::make(QStringLiteral("OtherUserPostsListViewController"));
            ScreenByName::set(posts.get(), "userId", m_user ? m_user->userId : QString());
            if (posts)
                posts->setTitle(QStringLiteral("我的发文"));
            push(std::move(posts), false);
        })};
    if (JurvanAppStatus::sharedInstance().hasForum)
        related.append(row(QStringLiteral("我的发帖"), "icon_userHome_myPost", [this] {
            auto forum = ScreenByName::make(QStringLiteral("OtherUserForumViewController"));
            ScreenByName::set(forum.get(), "userID", m_user ? m_user->userId : QString());
            if (forum)
                forum->setTitle(QStringLiteral("我的发帖"));
            push(std::move(forum));
        }));
    addSection(kSectionHeader + kSectionFooter, related);
    if (WelmAppInfoManager::defaultManager().supportOrderFunction())
        addSection(kSectionHeader, {row(QStringLiteral("店铺收藏"), "icon_userHome_myLikedShops",
                                        [this] { push(ScreenByName::make(QStringLiteral("LikedShopListViewController"))); })});
    addSection(kSectionHeader, {row(DraftsRowText, "icon_userHome_draftBox", [this] { openDraftBox(); }),
                                row(QStringLiteral("黑名单"), "icon_userHome_blockList",
                                    [this] { openMessages(QStringLiteral("黑名单"), kBlockedUsers); })});
    addSection(kSectionHeader, {});
}

void UserHomeViewController::addSection(qreal headerHeight, const QList<std::shared_ptr<JurvanRow>> &rows)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = headerHeight;
    section->footerHeight = kSectionFooter;
    section->rows = rows;
    m_rows.addSectionDataSource(section);
}

std::shared_ptr<JurvanRow> UserHomeViewController::row(const QString &text, const char *icon, std::function<void()> open) const
{
    auto made = std::make_shared<JurvanRow>();
    made->text = text;
    made->image = UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(icon));
    made->height = UserHomeTableViewCell::kHeight;
    made->accessoryType = qint64(pf::TableViewCell::AccessoryType::DisclosureIndicator);
    made->setCellClass(QStringLiteral("UserHomeTableViewCell"));
    made->callback = [open = std::move(open)](const pf::IndexPath &) { open(); };
    return made;
}

void UserHomeViewController::push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar)
{
    pf::NavigationController *stack = navigationController();
    if (!screen || !stack)
        return;
    if (hidesBottomBar)
        screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen.release(), true);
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

void UserHomeViewController::navigationLeftButtonTapped()
{
    if (FramePresenter::isPresented(this))
        dismissViewController(true);
    else if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}
