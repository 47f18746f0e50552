/*
 * Holds a feed's rows and street columns, and replaces or extends them as page replies come in. A
 * first page clears the rows, the expanded row numbers and the pending countdown resets, then
 * refills them and rebuilds the strip; a later page only adds rows and moves the cursor. The
 * static column and badge helpers keep no state of their own.
 */
#include "ViewControllers/CommercialStreet/EssenceFeedList.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"

namespace {

const QString kNilClipId = QStringLiteral("(null)");

} // namespace

QList<EssenceFeedList::ColumnPtr> EssenceFeedList::displayingColumnsOf(const QList<ColumnPtr> &all)
{
    if (all.size() <= kStripLimit)
        return all;
    // With 9 columns this is the first 7 plus the placeholder, so the strip stays at 8 entries.
    QList<ColumnPtr> shown = all.mid(0, kStripLimit - 1);
    shown.append(SteetColumn::placeholderColumn());
    return shown;
}

bool EssenceFeedList::hasColumnId(const SteetColumn &column)
{
    return !column.clipId.isEmpty() && column.clipId != kNilClipId;
}

QHash<QString, qint64> EssenceFeedList::badgesOf(const QList<ColumnPtr> &columns, const QHash<QString, qint64> &previous,
                                                 const CounterKey &keyOf, const HasNewContent &hasNew,
                                                 const BadgeNumber &badgeNumber)
{
    // Starting from the earlier badges keeps the counts of columns that are not in this list;
    // listed ones are overwritten, with 0 when nothing is new.
    QHash<QString, qint64> badges = previous;
    for (const auto &column : columns) {
        if (!column || !hasColumnId(*column))
            continue;
        const QString key = keyOf(*column);
        badges.insert(column->clipId, hasNew(key) ? badgeNumber(key) : 0);
    }
    return badges;
}

// An error envelope is no feed: it would otherwise empty the rows and show "暂无内容".
bool EssenceFeedList::firstPageAnswered(const std::optional<StreetPageReply> &page)
{
    if (!page)
        return false;
    m_products.clear();
    m_expandedRows.clear();
    m_countResetProductIds.clear();
    appendProducts(page->records);
    // Reopened before the new cursor is taken, so that an end reached by the earlier list does not
    // carry over.
    m_paging.reopen();
    m_paging.takeCursor(page->next);
    m_headlines = page->headlines;
    m_allColumns = page->columns;
    m_displayingColumns = displayingColumnsOf(m_allColumns);
    return true;
}

bool EssenceFeedList::nextPageAnswered(const std::optional<StreetPageReply> &page)
{
    if (!page)
        return false;
    appendProducts(page->records);
    m_paging.takeCursor(page->next);
    return true;
}

void EssenceFeedList::appendProducts(const QList<ProductPtr> &products)
{
    m_products.append(products);
    // Every product shown restarts its countdown from the reply just taken.
    for (const auto &product : std::as_const(m_products))
        m_countResetProductIds.insert(product->productId);
}

EssenceFeedList::HeadlinePtr EssenceFeedList::headlineWithItemId(const QString &itemId) const
{
    // The loop runs on after a match, so a later duplicate id wins.
    HeadlinePtr found;
    for (const auto &headline : m_headlines) {
        if (headline && headline->itemId == itemId)
            found = headline;
    }
    return found;
}

bool EssenceFeedList::takeCountReset(const QString &productId)
{
    // Removing the id both answers and uses up the reset: a second call gives false until another
    // page is taken.
    return m_countResetProductIds.remove(productId);
}
