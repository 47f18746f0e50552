/*
 * Declares the withdrawal list screen, which joins a table controller with a drag footer's
 * delegate. The shop id is set first, the view then loads and fetches, and table callbacks read
 * the rows collected so far. Rows and paging position are kept apart, in m_data and m_paged, and
 * have to change together when a page is taken.
 */
#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ReplyVerdict;
class WithdrawHistoryItem;

// "提现记录": a shop's withdrawals in the server's order, twenty a page, with a load-more footer
// while further pages may follow ("next" -1 ends the list). A failed page keeps the rows and the
// footer can be pulled again.
class WithdrawHistoryViewController : public PaymentBaseTableViewController, public JVDragFooterViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("提现记录");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static constexpr qint32 kPageSize = 20;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;

    explicit WithdrawHistoryViewController(QObject *parent = nullptr);

    // Only stores the id. Call it before the view loads, since setting it later starts no request
    // by itself.
    void initWithShopId(const QString &shopId) { m_shopId = shopId; }
    QString shopId() const { return m_shopId; }
    const QList<std::shared_ptr<WithdrawHistoryItem>> &data() const { return m_data; }
    const CursorPaging &paging() const { return m_paged.paging(); }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }

    // The status filter is sent when given; this screen lists every state.
    void fetchDataWithStatus(const QString &status);
    // Continues from the stored cursor and appends, whereas fetchDataWithStatus starts over and
    // replaces the rows once its page arrives.
    void fetchMoreDataWithStatus(const QString &status);
    void reloadTableView();

    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    void fetchPage(const QString &status, bool more);
    // Answers whether the page was taken.
    using Page = RecordPage<WithdrawHistoryItem>;

    // A missing page means the request failed and returns false with rows and cursor unchanged; a
    // page without records still counts as taken.
    bool takePage(const std::optional<Page> &page, const ReplyVerdict &verdict, bool more);

    QString m_shopId;
    // Rows in display order; the row index of the table is the index here.
    QList<std::shared_ptr<WithdrawHistoryItem>> m_data;
    // Its handlers capture this and read m_data. Being declared last, it is destroyed before the
    // rows they use.
    PagedTableList m_paged;
};
