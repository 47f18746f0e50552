/*
 * Keeps a shop list's rows and its paging cursor in step: the two page methods filter a reply
 * through the listing and then hand its cursor to the paging. The row edits (count, insert,
 * replace, remove, restore) leave the cursor alone, so the next page asked for stays the same.
 * Lookups answer a row or nothing, which lets a caller act on one row.
 */
#include "ViewControllers/Shop/ShopListRules.h"

#include "Core/Model/JurvanShop.h"

#include <algorithm>

bool ShopListRules::isDeleted(const JurvanShop &shop)
{
    return shop.status == kDeletedStatus;
}

ShopListRules::Shops ShopListRules::listedOf(const Page &page) const
{
    Shops shops = page.records;
    if (m_listing == Listing::WithoutDeleted)
        shops.removeIf([](const ShopPtr &shop) { return isDeleted(*shop); });
    return shops;
}

ShopListRules::ShopPtr ShopListRules::shopAt(int row) const
{
    return row >= 0 && row < m_shops.size() ? m_shops.at(row) : nullptr;
}

bool ShopListRules::firstPageAnswered(const std::optional<Page> &page)
{
    if (!page)
        return false;
    m_shops = listedOf(*page);
    // Reopened first because the previous list may have reached its end; the new cursor then
    // settles whether this one goes on.
    m_paging.reopen();
    m_paging.takeCursor(page->next);
    return true;
}

bool ShopListRules::nextPageAnswered(const std::optional<Page> &page)
{
    // Cleared before the page is checked, so a failed request also ends the fetching state.
    m_paging.setFetchingMore(false);
    if (!page)
        return false;
    m_shops.append(listedOf(*page));
    m_paging.takeCursor(page->next);
    return true;
}

std::optional<int> ShopListRules::raiseCallCount(const QString &formId)
{
    if (formId.isEmpty())
        return std::nullopt;
    const auto found = std::find_if(m_shops.begin(), m_shops.end(),
                                    [&](const ShopPtr &shop) { return shop->formId == formId; });
    if (found == m_shops.end())
        return std::nullopt;
    // A new record, so that a card that fills itself only for another shop object redraws.
    ShopPtr counted = (*found)->copy();
    // Text that is no number reads as 0: "41" becomes "42", an empty count becomes "1".
    counted->times = QString::number(counted->times.toLongLong() + 1);
    *found = counted;
    return int(found - m_shops.begin());
}

std::optional<int> ShopListRules::rowOf(const JurvanShop &shop) const
{
    // Identity is tried over the whole list before ids, so of two rows with one id the record
    // finds its own.
    for (int row = 0; row < m_shops.size(); ++row) {
        if (m_shops.at(row).get() == &shop)
            return row;
    }
    for (int row = 0; row < m_shops.size(); ++row) {
        if (!shop.formId.isEmpty() && m_shops.at(row)->formId == shop.formId)
            return row;
    }
    return std::nullopt;
}

void ShopListRules::insertAtTop(const ShopPtr &shop)
{
    if (shop)
        m_shops.prepend(shop);
}

bool ShopListRules::replace(const ShopPtr &shop)
{
    const std::optional<int> row = shop ? rowOf(*shop) : std::nullopt;
    if (!row)
        return false;
    m_shops[*row] = shop;
    return true;
}

std::optional<int> ShopListRules::remove(const JurvanShop &shop)
{
    const std::optional<int> row = rowOf(shop);
    if (row)
        m_shops.removeAt(*row);
    return row;
}

void ShopListRules::restore(const ShopPtr &shop, int row)
{
    // The clamp keeps the insert in range: row 5 in a list of 3 goes in at 3.
    if (shop)
        m_shops.insert(std::clamp(row, 0, int(m_shops.size())), shop);
}
