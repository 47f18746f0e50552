/*
 * Keeps the products in the order shown, together with the paging state. First and later pages
 * share acceptPage(), which either replaces the list or adds to it. Single products are looked up
 * by id, because their rows shift as others are moved or inserted.
 */
#include "ViewControllers/Seller/ProductManagement/ProductManagementRules.h"

#include "Core/Model/JurvanProduct.h"

bool ProductManagementRules::acceptFirstPage(const std::optional<ProductPageReply> &page)
{
    return acceptPage(page, true);
}

bool ProductManagementRules::acceptNextPage(const std::optional<ProductPageReply> &page)
{
    return acceptPage(page, false);
}

bool ProductManagementRules::acceptPage(const std::optional<ProductPageReply> &page, bool replace)
{
    // Returns before anything is changed, so a failed reload keeps the old rows and cursor.
    if (!page)
        return false;
    if (replace) {
        m_products.clear();
        m_paging.reopen();
    }
    m_products += page->records;
    m_paging.takeCursor(page->next);
    return true;
}

int ProductManagementRules::rowOfProductId(const QString &productId) const
{
    for (int row = 0; row < m_products.size(); ++row)
        if (m_products.at(row)->productId == productId)
            return row;
    return -1;
}

std::shared_ptr<JurvanProduct> ProductManagementRules::productWithId(const QString &productId) const
{
    const int row = rowOfProductId(productId);
    return row < 0 ? nullptr : m_products.at(row);
}

bool ProductManagementRules::movePinned(const QString &productId, bool pinned)
{
    const int row = rowOfProductId(productId);
    if (row < 0)
        return false;
    // Taken out before it is put back, so it is never listed twice. In A B C, pinning C gives C A
    // B and unpinning A gives B C A.
    std::shared_ptr<JurvanProduct> product = m_products.takeAt(row);
    product->pin = pinned ? 1 : 0;
    if (pinned)
        m_products.prepend(product);
    else
        m_products.append(product);
    return true;
}

void ProductManagementRules::insertNewProduct(const std::shared_ptr<JurvanProduct> &product)
{
    // The new product goes in front of the first unpinned one: after two pinned products it lands
    // on row 2. If all are pinned, or the list is empty, it goes to the end.
    for (int row = 0; row < m_products.size(); ++row)
        if (m_products.at(row)->pin == 0) {
            m_products.insert(row, product);
            return;
        }
    m_products.append(product);
}

bool ProductManagementRules::replaceProduct(const JurvanProduct &old, const std::shared_ptr<JurvanProduct> &saved)
{
    // Iterates by reference so that the assignment changes the list itself. The first equal
    // product is replaced and its row stays the same.
    for (auto &product : m_products)
        if (*product == old) {
            product = saved;
            return true;
        }
    return false;
}
