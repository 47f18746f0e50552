#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Grids/JurvanSimpleGridViewDelegate.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewDelegate.h"
#include "ViewControllers/UserHome/UserHomeRules.h"
#include "ViewControllers/UserHome/UserHomeTableSource.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class JurvanUser;
class JurvanUserHomeShopItem;
class JurvanUserScore;
class UserHomeCounts;
class WelmRequestOperation;

namespace pf {
class Button;
class Label;
class Notification;
class Error;
} // namespace pf

// The signed-in user's own home ("个人中心"): the user header with the commerce grid under it,
// rows to what the user liked, commented on and posted, the favourite shops, the drafts box, the
// block list and, in the tab-bar style, the personal columns and More; a message button with the
// count of new messages. Every appearance asks at once for the message count, the score and the
// order counts, each reply handled alone; a pull ends when all three have answered. Screens of
// other areas open by class name, so one not in the application opens nothing.
class UserHomeViewController : public JVBaseViewController,
                               public JurvanTableViewDataSourceDelegate,
                               public JurvanSimpleGridViewDelegate,
                               public PagedTableListDelegates,
                               public JurvanUserHomeTableHeaderViewDelegate
{
    Q_OBJECT
    // Set by name where the More tab opens its user-home column (type 14) by the column's class.
    Q_PROPERTY(pf::CodingPtr user READ userRecord WRITE setUserRecord)

public:
    static inline const QString DraftsRowText = QStringLiteral("草稿箱");
    static inline const QString LevelHintText = QStringLiteral("等级");
    // The first line of a signed-out home, whose header opens the login page.
    static inline const QString SignInHintText = QStringLiteral("点击登录");
    static inline const QString MessagesTitle = QStringLiteral("消息通知");
    static inline const QString SignedDaysTitle = QStringLiteral("已连续签到%1天，积分");
    static constexpr double kSignInToastSeconds = 2.0;

    explicit UserHomeViewController(QObject *parent = nullptr);
    ~UserHomeViewController() override;

    // Opens the message centre as the message button does; asked before the view loads, once
    // right after it loads.
    Q_INVOKABLE void pushToNewMessagesView();
    // Opens the user's coupons as the grid's coupon entry does, whatever the grid shows; asked
    // before the view loads, once right after it loads.
    Q_INVOKABLE void showMyCoupons();

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    // Shown at the next appearance.
    void setUser(const std::shared_ptr<JurvanUser> &user) { m_user = user; }
    // The user, handed over in one call (ScreenHandOff); the rest of the record is another
    // user's home's.
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { setUser(opening.user); }
    const std::shared_ptr<JurvanUserScore> &userScore() const { return m_userScore; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    JurvanTableViewDataSource &rows() { return m_rows; }
    // The header chosen at the last reload: the region variant in portal builds and with several
    // regions, the centred one otherwise.
    JurvanUserHomeTableHeaderView *headerView() const { return m_shownHeader; }
    JurvanUserHomeShopItemView *shopItemView() const { return m_shopItemView; }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_refresh.header(); }
    pf::Button *messageButton() const { return m_messageButton; }
    pf::Label *messageCountLabel() const { return m_messageCountLabel; }
    QString ordersBadge() const { return m_ordersBadge; }
    QString shopsBadge() const { return m_shopsBadge; }
    bool isRefreshing() const { return m_refresh.isRefreshing(); }
    // No account is signed in (the guest, or no user at all): the home offers the login page and
    // asks the server nothing.
    bool isSignedOut() const;

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void simpleGridViewDidSelectedItem(JurvanSimpleGridView *gridView,
                                       const std::shared_ptr<JurvanSimpleGridItem> &item) override;
    // A tap while a sign-in runs does nothing.
    void headerViewDidTapCheckinButton(JurvanUserHomeTableHeaderView *headerView) override;
    void headerViewDidTapCreditButton(JurvanUserHomeTableHeaderView *headerView) override;
    bool isSigningIn() const { return m_isSigningIn; }

    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();
    void reloadTableView();
    // The three requests of an appearance, started together; a pull starts them too.
    void refresh();

protected:
    void loadView() override;
    PagedTableList &pagedTableList() override { return m_refresh; }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    using Operation = std::weak_ptr<WelmRequestOperation>;

    pf::CodingPtr userRecord() const;
    void setUserRecord(const pf::CodingPtr &record);
    void loadNavigationBar(pf::View *root);
    void loadTable(pf::View *root);
    void observeNotifications();
    std::shared_ptr<JurvanRow> makeRow(UserHomeRules::Row kind, int index);
    std::function<void()> rowAction(UserHomeRules::Row kind, int index);
    void push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar = true);
    void openMessages(const QString &title, int requestType);
    void openDraftBox();
    void openMore();
    void openPersonalColumn(int index);
    void openProfileEditor();
    void presentLogin();
    void forgetUserState();
    void startCounts();
    void refreshDidEnd();
    void openNewMessages();
    void openShopItem(const JurvanUserHomeShopItem &item);
    void queueReload();
    void loadTitle();
    JurvanUserHomeTableHeaderView *header();
    JurvanUserHomeTableHeaderView *makeHeader(bool withRegion);
    void userSign();
    void signInDidEnd(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void signInDidShow(const UserHomeRules::SignInOutcome &outcome);
    JurvanUserHomeShopItemView *grid();
    UserHomeCounts *makeCounts();

    void userDidStore(const pf::Notification &notification);
    void userLevelDidChange(const pf::Notification &notification);
    void clipCountsDidChange();
    void refreshUserInfo();
    void createShop();
    void shopDidCreate(const pf::Notification &notification);

    std::shared_ptr<JurvanUser> m_user;
    std::shared_ptr<JurvanUserScore> m_userScore;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::View> m_tableHeaderContainer;
    QPointer<JurvanUserHomeTableHeaderView> m_headerView;
    QPointer<JurvanUserHomeTableHeaderView> m_regionHeaderView;
    QPointer<JurvanUserHomeTableHeaderView> m_shownHeader;
    QPointer<JurvanUserHomeShopItemView> m_shopItemView;
    QPointer<pf::Button> m_messageButton;
    QPointer<pf::Label> m_messageCountLabel;
    UserHomeTableSource m_rows;
    UserHomeCounts *m_counts;
    // Its refresh side only: the home pages nothing.
    PagedTableList m_refresh{{[this] { startCounts(); }, {}, {}, {}}};
    QString m_ordersBadge;
    QString m_shopsBadge;
    Operation m_userInfoOperation;
    Operation m_signOperation;
    bool m_isSigningIn = false;
    bool m_hasPerformedMessageViewForPush = false;
    bool m_hasRequestedShowMyCoupons = false;
};
