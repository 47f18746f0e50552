/*
 * Sorts loaded articles into the lists a board shows and looks records up in them. Pages enter
 * through the two-argument replace or append, and add drops null entries, so the lookups can
 * dereference every record unchecked. find and findById give positions that at reads back, good
 * only until the lists change. Since edits leave m_original alone, recordForHeadline can still
 * return a record that was removed or replaced in the shown lists.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLists.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"

#include <QSet>

namespace {

// A headline without an item id stands for no record.
QSet<QString> itemIds(const ColumnBoardLists::HeadlineList &headlines)
{
    QSet<QString> ids;
    for (const auto &headline : headlines) {
        if (headline && !headline->itemId.isEmpty())
            ids.insert(headline->itemId);
    }
    return ids;
}

} // namespace

void ColumnBoardLists::replace(const ArticleList &page, const HeadlineList &headlines)
{
    m_original.clear();
    m_pinned.clear();
    m_common.clear();
    add(page, headlines);
}

void ColumnBoardLists::append(const ArticleList &page, const HeadlineList &headlines)
{
    add(page, headlines);
}

// Pinned records stay pinned even when the carousel shows them; only common ones give way.
void ColumnBoardLists::add(const ArticleList &page, const HeadlineList &headlines)
{
    // These headlines filter this page only; rows that earlier pages put into m_common stay.
    // itemIds skips empty ids, so an article without an item id is never held back.
    const QSet<QString> shownAsHeadlines = itemIds(headlines);
    for (const auto &article : page) {
        if (!article)
            continue;
        m_original.append(article);
        // When the board does not split, a pinned article takes the common path and can give way
        // to a headline.
        if (m_splitsPinned && article->pin)
            m_pinned.append(article);
        else if (!shownAsHeadlines.contains(article->itemId))
            m_common.append(article);
    }
}

std::shared_ptr<JurvanArticle> ColumnBoardLists::at(const Position &position) const
{
    const ArticleList &records = position.section == Pinned ? m_pinned : m_common;
    // A row of -1 or one past the end gives null rather than an out-of-range access.
    return position.row >= 0 && position.row < records.size() ? records.at(position.row) : nullptr;
}

std::optional<ColumnBoardLists::Position> ColumnBoardLists::find(const JurvanArticle &article) const
{
    for (Section section : {Pinned, Common}) {
        const ArticleList &records = section == Pinned ? m_pinned : m_common;
        for (int row = 0; row < records.size(); ++row) {
            if (*records.at(row) == article)
                return Position{section, row};
        }
    }
    return std::nullopt;
}

std::optional<ColumnBoardLists::Position> ColumnBoardLists::findById(const QString &articleId) const
{
    for (Section section : {Pinned, Common}) {
        const ArticleList &records = section == Pinned ? m_pinned : m_common;
        for (int row = 0; row < records.size(); ++row) {
            if (records.at(row)->articleId == articleId)
                return Position{section, row};
        }
    }
    return std::nullopt;
}

void ColumnBoardLists::remove(const JurvanArticle &article)
{
    const auto equal = [&article](const std::shared_ptr<JurvanArticle> &record) { return *record == article; };
    m_pinned.removeIf(equal);
    m_common.removeIf(equal);
}

std::optional<ColumnBoardLists::Position> ColumnBoardLists::replace(const std::shared_ptr<JurvanArticle> &record)
{
    if (!record)
        return std::nullopt;
    const auto position = findById(record->articleId);
    // The record takes the old one's place without being sorted again: if its pin differs, it
    // still stays in the section where the old one was found.
    if (position)
        list(position->section)[position->row] = record;
    return position;
}

std::shared_ptr<JurvanArticle> ColumnBoardLists::recordForHeadline(const QString &itemId) const
{
    if (itemId.isEmpty())
        return nullptr;
    // Searching from the end lets the latest copy win when pages overlap: for item ids a, b, a, a
    // search for a returns the third record.
    for (auto it = m_original.crbegin(); it != m_original.crend(); ++it) {
        if ((*it)->itemId == itemId)
            return *it;
    }
    return nullptr;
}

// Order is kept and nulls are dropped. Unlike add, this makes no exception for pinned articles.
ColumnBoardLists::ArticleList ColumnBoardLists::withoutHeadlines(const ArticleList &articles, const HeadlineList &headlines)
{
    const QSet<QString> shownAsHeadlines = itemIds(headlines);
    ArticleList kept;
    for (const auto &article : articles) {
        if (article && !shownAsHeadlines.contains(article->itemId))
            kept.append(article);
    }
    return kept;
}
