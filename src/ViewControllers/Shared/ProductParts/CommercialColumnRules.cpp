/*
 * Holds the state of a commerce column and changes it only when a reply holds a page. The
 * headlines come from the first page alone; later pages add products and move the cursor, so
 * headlineForItemId keeps searching that first set.
 */
#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"

const QList<CommercialColumnRules::Segment> &CommercialColumnRules::segments()
{
    static const QList<Segment> list = {
        {"综合排序", 0, 25},
        {"最受好评", 1, 25},
        {"成交最多", 2, 25},
        {"位置最近", kNearestOrder, 0},
    };
    return list;
}

CommercialColumnRules::Prompt CommercialColumnRules::promptFor(bool locatingFailed, bool networkReachable,
                                                               bool listEmpty)
{
    // The first match wins: a failed location without network gives LocatingFailed, and an empty
    // list counts only when the network is reachable.
    if (locatingFailed)
        return Prompt::LocatingFailed;
    if (!networkReachable)
        return Prompt::Offline;
    return listEmpty ? Prompt::Empty : Prompt::None;
}

bool CommercialColumnRules::acceptFirstPage(const std::optional<ProductPageReply> &page)
{
    if (!page)
        return false;
    m_products = page->records;
    // Reopened before the cursor is taken, so a first page whose next is "-1" still leaves the
    // list ended.
    m_paging.reopen();
    m_paging.takeCursor(page->next);
    m_headlines = page->headlines;
    return true;
}

bool CommercialColumnRules::acceptNextPage(const std::optional<ProductPageReply> &page)
{
    if (!page)
        return false;
    m_products += page->records;
    m_paging.takeCursor(page->next);
    return true;
}

std::shared_ptr<JurvanHeadline> CommercialColumnRules::headlineForItemId(const QString &itemId) const
{
    for (auto it = m_headlines.crbegin(); it != m_headlines.crend(); ++it)
        if ((*it)->itemId == itemId)
            return *it;
    return nullptr;
}
