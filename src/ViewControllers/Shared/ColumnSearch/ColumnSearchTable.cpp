/*
 * Answers the table's questions straight from the bar's listing, history helper and results, and
 * keeps no rows of its own, so each call reflects the state at that moment. The listing decides
 * between history and results; count, cell, height and footer all ask it, and so must be changed
 * together. A tapped history row goes back into the search field and starts a search, while a
 * tapped result goes to the bar's delegate. Scrolling and the load-more footer are passed on to
 * the bar's paged results.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchTable.h"

#include "Core/Model/AdSearchResultItem.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/Shared/ColumnSearch/AdSearchResultTableViewCell.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBar.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDataSource.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelper.h"
#include "ViewControllers/Shared/ColumnSearch/HistoryTableViewCell.h"
#include "ViewControllers/Shared/ColumnSearch/SearchBarHeaderFooterView.h"

// The bar is also the QObject parent and deletes this object with itself, which is why m_bar can
// be a plain reference without a null check.
ColumnSearchTable::ColumnSearchTable(ColumnSearchBar &bar) : QObject(&bar), m_bar(bar) {}

qsizetype ColumnSearchTable::historyCount() const
{
    return m_bar.historyHelper()->data().size();
}

// Footer height and footer view both ask this, so that room is reserved exactly when there is a
// prompt to fill it.
bool ColumnSearchTable::showsPrompt() const
{
    return m_bar.listing().showsPrompt(m_bar.results().hasData());
}

int ColumnSearchTable::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // The rows may be unset, which counts as 0 here: three history entries and no rows yet reach
    // the listing as 3 and 0.
    const auto &rows = m_bar.results().rows();
    return m_bar.listing().rowCount(historyCount(), rows ? rows->size() : 0);
}

pf::TableViewCell *ColumnSearchTable::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    return m_bar.listing().showsHistory() ? historyCell(tableView, indexPath.row()) : resultCell(tableView, indexPath.row());
}

// A reused cell keeps the delegate it got when it was made; only the text and the separator are
// set again for each row.
pf::TableViewCell *ColumnSearchTable::historyCell(pf::TableView *tableView, int row)
{
    auto *cell = static_cast<HistoryTableViewCell *>(tableView->dequeueReusableCell(HistoryCellIdentifier));
    if (!cell) {
        cell = new HistoryTableViewCell(HistoryCellIdentifier);
        cell->setDelegate(this);
    }
    // value() gives an empty text for a row past the end of the history, where plain indexing
    // would not be allowed.
    cell->textLabel()->setText(m_bar.historyHelper()->data().value(row));
    // The cell's own line shows only when the table draws none, so that a row does not get two.
    cell->separator()->setHidden(tableView->separatorStyle() != pf::TableView::SeparatorStyle::None);
    return cell;
}

// Promoted items are tested first, because they are also ordinary items and would otherwise take
// the general path. For them the data source may return null, and the bar's own promoted row steps
// in. An ordinary item gets the source's cell as it is. A missing item or a missing source ends in
// an empty plain cell.
pf::TableViewCell *ColumnSearchTable::resultCell(pf::TableView *tableView, int row)
{
    ColumnSearchBarDataSource *source = m_bar.dataSource();
    const ColumnSearchResults::ItemPtr item = m_bar.results().at(row);
    if (const auto ad = std::dynamic_pointer_cast<AdSearchResultItem>(item)) {
        if (source) {
            if (pf::TableViewCell *cell = source->searchBarAdCellForAdSearchResultItem(&m_bar, ad))
                return cell;
        }
        auto *cell = static_cast<AdSearchResultTableViewCell *>(tableView->dequeueReusableCell(AdCellIdentifier));
        if (!cell)
            cell = new AdSearchResultTableViewCell(AdCellIdentifier);
        cell->separator()->setHidden(tableView->separatorStyle() != pf::TableView::SeparatorStyle::None);
        cell->setItem(ad);
        return cell;
    }
    if (source && item)
        return source->searchBarCellForSearchResultItem(&m_bar, item);
    pf::TableViewCell *cell = tableView->dequeueReusableCell(PlainCellIdentifier);
    return cell ? cell : new pf::TableViewCell(PlainCellIdentifier);
}

// Follows the same choices as resultCell, and the two have to stay in step, or a row gets the
// height of another kind of cell. For a promoted item an empty optional means the source has no
// opinion: an answer of 120 is used as it is, no answer gives
// AdSearchResultTableViewCell::height().
qreal ColumnSearchTable::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (m_bar.listing().showsHistory())
        return kHistoryRowHeight;
    ColumnSearchBarDataSource *source = m_bar.dataSource();
    const ColumnSearchResults::ItemPtr item = m_bar.results().at(indexPath.row());
    if (const auto ad = std::dynamic_pointer_cast<AdSearchResultItem>(item)) {
        const auto answered = source ? source->searchBarAdHeightForAdSearchResultItem(&m_bar, ad) : std::nullopt;
        return answered.value_or(AdSearchResultTableViewCell::height());
    }
    return source && item ? source->searchBarHeightForSearchResultItem(&m_bar, item) : kPlainRowHeight;
}

qreal ColumnSearchTable::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kMinimumSectionHeight;
}

qreal ColumnSearchTable::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    // The prompt's room comes from the fixed one-line size and not from its text, so a prompt that
    // needed two lines would not fit.
    return showsPrompt() ? SearchBarHeaderFooterView::defaultSize().height() : kMinimumSectionHeight;
}

// Builds a new view on each call. Its text and its tap follow the history count at that moment, so
// a later change shows only once the table asks again.
pf::View *ColumnSearchTable::tableViewViewForFooterInSection(pf::TableView *, int)
{
    if (!showsPrompt())
        return nullptr;
    auto *footer = new SearchBarHeaderFooterView;
    footer->textLabel()->setText(m_bar.listing().promptText(historyCount(), m_bar.results().hasData()));
    if (m_bar.listing().clearsHistoryOnTap(historyCount())) {
        // Each prompt has its own tap: a prompt the table drops takes its recogniser with it.
        auto *clearTap = new pf::TapGestureRecognizer;
        ColumnSearchBarHistoryHelper *history = m_bar.historyHelper();
        // The action captures the helper's pointer and not this object, so the helper has to live
        // as long as the prompt can be tapped.
        clearTap->addAction([history](pf::GestureRecognizer *) { history->asyncCleanupData(); });
        footer->textLabel()->addGestureRecognizer(clearTap);
        // The tap sits on the label and not on the footer around it, so the label itself must
        // accept touches.
        footer->textLabel()->setUserInteractionEnabled(true);
    }
    return footer;
}

void ColumnSearchTable::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *,
                                                 const pf::IndexPath &indexPath)
{
    // The row count comes from the same method the table uses, so the listing's idea of the last
    // row agrees with the table's. Unchanged leaves the footer as it is; the other answers install
    // or remove it.
    const auto footer = m_bar.listing().footerWhenShowing(indexPath.row(), tableViewNumberOfRowsInSection(tableView, 0),
                                                          m_bar.results().isNoMore());
    if (footer != ColumnSearchListing::Footer::Unchanged)
        m_bar.pagedResults().setFooterInstalled(footer == ColumnSearchListing::Footer::LoadMore);
}

void ColumnSearchTable::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (m_bar.listing().tap() == ColumnSearchListing::Tap::SearchHistoryText) {
        JurvanSearchBar *field = m_bar.searchBar();
        // The text has to be in the field before the handler below runs, since the field is all
        // that it is given. From there on the tap takes the same path as a press of the search
        // button.
        field->setText(m_bar.historyHelper()->data().value(indexPath.row()));
        field->resignFirstResponder();
        m_bar.searchBarSearchButtonClicked(field);
        return;
    }
    if (ColumnSearchBarDelegate *host = m_bar.delegate()) {
        // A row without an item is ignored, so the delegate is never handed a null one.
        if (const ColumnSearchResults::ItemPtr item = m_bar.results().at(indexPath.row()))
            host->searchBarDidSelectSearchResultItem(&m_bar, item);
    }
}

void ColumnSearchTable::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_bar.pagedResults().scrollViewDidScroll(scrollView);
}

void ColumnSearchTable::scrollViewWillBeginDragging(pf::ScrollView *)
{
    // A drag of the rows puts the keyboard away, but only if the field holds the focus.
    if (m_bar.searchBar()->isFirstResponder())
        m_bar.searchBar()->resignFirstResponder();
}

void ColumnSearchTable::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_bar.pagedResults().scrollViewDidEndDragging(scrollView);
}

// The entry is removed by the text on the label, as the cell does not know its row. The label must
// therefore show the entry unaltered.
void ColumnSearchTable::cellDidClickClearButton(HistoryTableViewCell *cell)
{
    m_bar.historyHelper()->removeHistory(cell->textLabel()->text());
}
