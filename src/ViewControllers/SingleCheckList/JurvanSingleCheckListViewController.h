#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/SingleCheckList/SearchBarView.h"
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewControllerDelegate.h"
#include "ViewControllers/SingleCheckList/SearchBarViewDelegate.h"

#include <QPointer>

namespace pf {
class Notification;
} // namespace pf

// A full screen with one list to choose from under a search bar: its own navigation bar, the search
// bar view and a plain table. The rows, the matching and the choice belong to whoever drives it
// (the table's data source and delegate, set before the view loads); every search reaches the
// delegate as a text: the keyboard's search key and "搜索" hand the field's text, a field that
// becomes empty hands the empty text, "取消" hands nil. While searching the bar moves over the
// navigation bar and the table carries a "搜索结果" header. The table's bottom inset keeps clear of
// the keyboard.
class JurvanSingleCheckListViewController : public JVBaseViewController, public SearchBarViewDelegate
{
    Q_OBJECT

public:
    static constexpr double kStateSeconds = 0.25;
    static constexpr qreal kHeaderHeight = 30;
    static inline const QString SearchResultsTitle = QStringLiteral("搜索结果");

    explicit JurvanSingleCheckListViewController(const QString &nibName = {}, QObject *parent = nullptr);
    ~JurvanSingleCheckListViewController() override;

    JurvanSingleCheckListViewControllerDelegate *tableDelegate() const { return m_tableDelegate.get(); }
    void setTableDelegate(JurvanSingleCheckListViewControllerDelegate *delegate) { m_tableDelegate = delegate; }
    pf::TableViewDataSource *tableDataSource() const { return m_tableDataSource.get(); }
    void setTableDataSource(pf::TableViewDataSource *dataSource) { m_tableDataSource = dataSource; }

    pf::TableView *tableView() const { return m_tableView; }
    SearchBarView *searchBarView() const { return m_searchBarView; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    // Made on first use.
    pf::View *tableHeaderView();

    // Hands the text to the delegate; subclasses match on their own.
    virtual void reloadTableViewWithText(const QString &text);
    // Cancels the screen's request and goes back.
    virtual void navigationLeftButtonTapped();
    // 0 normal, 1 searching; any other state changes nothing.
    void setSearchBarViewState(int state, bool animated);
    void setSearchBarViewToNormal();
    void setSearchBarViewToSearching();

    // For subclasses that wait for start-up: stops waiting and removes the busy toast.
    void appDelegateDidFinishStartup(const pf::Notification &notification);

    void setTitle(const QString &title) override;

    // The search field's events.
    std::optional<bool> searchBarShouldBeginEditing(JurvanSearchBar *searchBar) override;
    void searchBarTextDidBeginEditing(JurvanSearchBar *searchBar) override;
    void searchBarTextDidChange(JurvanSearchBar *searchBar, const QString &searchText) override;
    std::optional<bool> searchBarShouldChangeText(JurvanSearchBar *searchBar, const pf::TextChange &change) override;
    void searchBarViewLeftButtonTapped(SearchBarView *searchBarView) override;
    void searchBarViewRightButtonTapped(SearchBarView *searchBarView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    virtual void loadNavigationBar();
    virtual void loadNavigationTitle();
    virtual void loadNavigationLeftButton();
    virtual void loadSearchBarView();
    virtual void loadTableView();

private:
    // Grey themes light grey, others the skin's "g".
    static QColor barColor();
    void applyArrangement(int state);

    pf::DelegatePointer<JurvanSingleCheckListViewControllerDelegate> m_tableDelegate;
    pf::DelegatePointer<pf::TableViewDataSource> m_tableDataSource;
    QPointer<pf::TableView> m_tableView;
    QPointer<SearchBarView> m_searchBarView;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::View> m_tableHeaderView;
    KeyboardFollower m_keyboard;
};
