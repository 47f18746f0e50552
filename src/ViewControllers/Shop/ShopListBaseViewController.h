#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/SearchListScrollRelay.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"
#include "ViewControllers/Shop/ShopListRules.h"

#include <QPointer>
#include <QString>

#include <memory>

class ColumnBoardBar;
class JVNavigationBar;
class ShopListTableHeader;

namespace pf {
class Notification;
} // namespace pf

// The base of the paged, refreshable lists of a column's shops: its own navigation bar with the
// refresh button (a spinner while a first page loads), the table of brief shop cards with the
// pull-to-refresh header and the load-more footer, the shop search bar and empty prompt in the
// table's header. It keeps the cards' call counts current, offers a card's phone, and opens a
// tapped shop's page (a deleted shop only says so). The fetches are the subclass's; this class
// pages on the rules' paging through its PagedTableList. GUI thread.
class ShopListBaseViewController : public JVBaseViewController,
                                   public pf::TableViewDataSource,
                                   public SearchListScrollRelay,
                                   public JurvanShopCellDelegate,
                                   public PagedTableListDelegates,
                                   public ColumnSearchBarDelegate
{
    Q_OBJECT

public:
    static inline const QString DefaultTitle = QStringLiteral("店铺列表");
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString DeletedTitle = QStringLiteral("店铺已经被删除");
    static inline const QString DeletedButton = QStringLiteral("返回");
    static inline const QString ShopPageClassName = QStringLiteral("ShopDetailViewController");
    static constexpr int RefreshButtonTag = 140701151;
    static constexpr int CardTag = 140701150;

    explicit ShopListBaseViewController(ShopListRules::Listing listing, QObject *parent = nullptr);
    ~ShopListBaseViewController() override;

    const ShopListRules &rules() const { return m_rules; }
    bool isRefreshing() const { return m_paged.isRefreshing(); }
    JVNavigationBar *navigationBar() const;
    ColumnBoardBar *bar() const { return m_bar; }
    pf::TableView *tableView() const { return m_tableView; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    JVDragRefreshTableHeaderView *tableRefreshSubview() const { return m_paged.header(); }
    ShopListTableHeader *header() const { return m_header; }

    // Starts a refresh as a pull by hand does.
    void pullTableViewToRefresh();
    virtual void fetchData() {}
    virtual void fetchMoreData() {}

    virtual void navigationLeftButtonTapped();
    void navigationRightButtonTapped() { pullTableViewToRefresh(); }

    // A search result's shop: title, id, type and picture of its article.
    static std::shared_ptr<JurvanShop> formFromSearchResultItem(const JurvanSearchResultItem &item);
    void pushControllerWithForm(const std::shared_ptr<JurvanShop> &form);
    void pushControllerOfFormIdWithForm(const std::shared_ptr<JurvanShop> &form);
    static qreal heightForOrder(const JurvanShop &shop, qreal width);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar,
                                            const std::shared_ptr<JurvanSearchResultItem> &item) override;
    pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) override;
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) override;
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void searchBarWillBeginExpend(ColumnSearchBar *bar) override;
    void searchBarWillBeginCollapse(ColumnSearchBar *bar) override;

    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The subclass's bar may carry a create button.
    virtual bool offersCreateButton() const { return false; }
    virtual void contribButtonTapped() {}
    virtual void loadTableView();

    ShopListRules &mutableRules() { return m_rules; }
    PagedTableList &pagedTableList() override { return m_paged; }
    // Ends a refresh: the header stops loading and the refresh button comes back. The end of the
    // list stays known until a first page replaces the rows, so a failed refresh never lets the
    // footer ask for the page after "-1".
    void resetTableRefreshSubview();
    // Ends a next-page request.
    void finishFetchingMore();
    void showToast(const QString &text);

private:
    void formPhoneDidCall(const pf::Notification &notification);
    void alertDeletedShop(const JurvanShop &shop);
    pf::View *phoneSheetHost();

    ShopListRules m_rules;
    PagedTableList m_paged;
    ColumnBoardBar *m_bar = nullptr;
    QPointer<pf::TableView> m_tableView;
    ShopListTableHeader *m_header = nullptr;
};
