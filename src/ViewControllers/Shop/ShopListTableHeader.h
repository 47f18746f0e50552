#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Shared/ColumnSearch/ShopSearchBar.h"

#include <QObject>
#include <QPointer>

class ColumnSearchBarDelegate;

// The table header of a column's shop list: the shop search bar at the top and, while the list
// is empty, the prompt "该栏目暂无内容" under it. Rebuilt in place after every reload; the first
// time the search bar joins it, it is scrolled out of sight on the next turn, later rebuilds
// leave the scroll position alone. While a search shows, the bar lives over the screen and stays
// there. The views it holds while they are off the table go with it. GUI thread.
class ShopListTableHeader : public QObject
{
    Q_OBJECT

public:
    ShopListTableHeader(pf::TableView *tableView, ColumnSearchBarDelegate *searchDelegate, QObject *parent = nullptr);
    ~ShopListTableHeader() override;

    ShopSearchBar *searchBar() const { return m_searchBar; }
    pf::Label *promptLabel() const { return m_promptLabel; }
    pf::View *headerView() const { return m_headerView; }

    void reload(bool showsPrompt);

private:
    QPointer<pf::TableView> m_tableView;
    QPointer<ShopSearchBar> m_searchBar;
    QPointer<pf::Label> m_promptLabel;
    QPointer<pf::View> m_headerView;
};
