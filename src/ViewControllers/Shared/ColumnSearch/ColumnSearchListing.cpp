/*
 * Derives each answer about the table from the listing mode and the counts passed in, so the
 * caller must pass current counts.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchListing.h"

int ColumnSearchListing::rowCount(qsizetype historyCount, qsizetype resultCount) const
{
    return int(showsHistory() ? historyCount : resultCount);
}

bool ColumnSearchListing::showsPrompt(bool hasResults) const
{
    return showsHistory() || !hasResults;
}

QString ColumnSearchListing::promptText(qsizetype historyCount, bool hasResults) const
{
    if (showsHistory())
        return historyCount == 0 ? NoHistoryText : ClearHistoryText;
    return hasResults ? QString() : NoResultsText;
}

bool ColumnSearchListing::clearsHistoryOnTap(qsizetype historyCount) const
{
    return showsHistory() && historyCount > 0;
}

ColumnSearchListing::Footer ColumnSearchListing::footerWhenShowing(int row, int rowCount, bool noMore) const
{
    if (showsHistory())
        return Footer::None;
    // Rows count from 0, so of 20 rows only row 19 changes the footer; the others leave it as it
    // stands.
    if (row + 1 != rowCount)
        return Footer::Unchanged;
    return noMore ? Footer::None : Footer::LoadMore;
}
