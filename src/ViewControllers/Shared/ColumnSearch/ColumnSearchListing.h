#pragma once

#include <QString>
#include <QtGlobal>

// What the column search's table lists: the search history while the field is being edited, the
// results otherwise (none before a search). It answers the rows, the prompt under them, whether
// that prompt clears the history, what the table's footer becomes as a row shows and what a tap
// on a row does. No widgets.
class ColumnSearchListing
{
public:
    enum class Shows { Results, History };
    // A history row searches its text again; a result row is handed to the bar's host.
    enum class Tap { SearchHistoryText, ChooseResult };
    // What the table's footer becomes when a row is displayed.
    enum class Footer { Unchanged, None, LoadMore };

    static inline const QString NoHistoryText = QStringLiteral("无搜索记录");
    static inline const QString ClearHistoryText = QStringLiteral("清除全部搜索记录");
    static inline const QString NoResultsText = QStringLiteral("无搜索结果");

    Shows shows() const { return m_shows; }
    bool showsHistory() const { return m_shows == Shows::History; }
    void show(Shows shows) { m_shows = shows; }

    int rowCount(qsizetype historyCount, qsizetype resultCount) const;
    // The prompt stands under the history, and under results when there are none.
    bool showsPrompt(bool hasResults) const;
    // Null when no prompt shows.
    QString promptText(qsizetype historyCount, bool hasResults) const;
    bool clearsHistoryOnTap(qsizetype historyCount) const;
    Tap tap() const { return showsHistory() ? Tap::SearchHistoryText : Tap::ChooseResult; }
    // History rows have no footer; the last result row brings the load-more footer unless the
    // paging has ended.
    Footer footerWhenShowing(int row, int rowCount, bool noMore) const;

private:
    Shows m_shows = Shows::Results;
};
