#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"
#include "ViewControllers/Shop/ShopListRules.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanFormShopCell;

namespace pf {
class Error;
} // namespace pf

// The base of the user's own shop lists (favourites, created shops): its own bar and a table of
// brief shop cards that loads twenty shops a page on showing, then page by page through the
// load-more footer; no pull-to-refresh and no search. A first page shows the busy toast; a
// failed page says "获取数据失败" and keeps the rows and cursor. Leaving cancels the running
// request and drops its reply. The subclass names the request and what a row does. GUI thread.
class ShopPagedListViewController : public JurvanTableViewController,
                                    public JVDragFooterViewDelegate,
                                    public JurvanShopCellDelegate
{
    Q_OBJECT

public:
    using Completion = std::function<void(const QJsonValue &, const std::optional<pf::Error> &)>;

    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;
    static constexpr int CardTag = 140701150;

    explicit ShopPagedListViewController(const QString &title, QObject *parent = nullptr);
    ~ShopPagedListViewController() override;

    const ShopListRules &rules() const { return m_rules; }
    // Says the answered list is empty.
    EmptyListLabel *emptyListLabel() const { return m_emptyListLabel; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }

    void fetchShops();
    void fetchMoreShops();
    void prepareForPopover() override;
    void viewDidEndPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

    // The list's request for the page after the offset (none: the first page).
    virtual WelmRequestOperation::Ptr requestShops(const QString &offset, qint32 size, Completion completion) = 0;
    // Fills a row's card with its shop; the default shows the shop as it is.
    virtual void showShopInCard(JurvanFormShopCell *card, const std::shared_ptr<JurvanShop> &shop);
    virtual qreal heightForOrder(const JurvanShop &shop, qreal width) const;
    // After a first page has been shown.
    virtual void firstPageShown() {}

    ShopListRules &mutableRules() { return m_rules; }
    void showToast(const QString &text);

private:
    void requestPage(const QString &offset, bool first);
    void pageArrived(bool first, const std::optional<ShopListRules::Page> &page);

    ShopListRules m_rules;
    // The footer, on the rules' paging.
    PagedTableList m_paged;
    QPointer<EmptyListLabel> m_emptyListLabel;
    // Replies to requests asked before the screen left are dropped.
    int m_ticket = 0;
};
