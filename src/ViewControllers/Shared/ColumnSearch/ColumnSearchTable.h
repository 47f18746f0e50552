#pragma once

#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/HistoryTableViewCellDelegate.h"

#include <QObject>
#include <QString>

class ColumnSearchBar;

namespace pf {
class TapGestureRecognizer;
} // namespace pf

// The one section of the column search's table, as its bar's listing says: history rows, or the
// promoted rows and results (made by the bar's data source, the bar's own promoted row when it
// makes none); the prompt under them, whose tap clears the history when it offers that; the
// load-more footer after the last result; a row's tap. Owned by its bar. GUI thread.
class ColumnSearchTable : public QObject,
                          public pf::TableViewDataSource,
                          public pf::TableViewDelegate,
                          public HistoryTableViewCellDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kHistoryRowHeight = 44;
    static constexpr qreal kPlainRowHeight = 44;
    static constexpr qreal kMinimumSectionHeight = 0.01;
    static inline const QString HistoryCellIdentifier = QStringLiteral("CellIdentifierHistory_ColumnSearchBar");
    static inline const QString AdCellIdentifier = QStringLiteral("CellIdentifier_ColumnSearchBar_AD");
    static inline const QString PlainCellIdentifier = QStringLiteral("CellIdentifier_ColumnSearchBar");

    explicit ColumnSearchTable(ColumnSearchBar &bar);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    void cellDidClickClearButton(HistoryTableViewCell *cell) override;

private:
    pf::TableViewCell *historyCell(pf::TableView *tableView, int row);
    pf::TableViewCell *resultCell(pf::TableView *tableView, int row);
    qsizetype historyCount() const;
    bool showsPrompt() const;

    ColumnSearchBar &m_bar;
    pf::TapGestureRecognizer *m_clearTap;
};
