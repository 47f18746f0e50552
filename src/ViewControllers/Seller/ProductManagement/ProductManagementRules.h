#pragma once

#include "Core/API/Catalog/ProductPageReply.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanProduct;

// The seller's product list without widgets: which replies count, the pages and their cursor, and
// how a product moves in the list after a pin, an unpin, an addition or an edit. Rows are found by
// product id when an answer lands, never by a row number taken before.
class ProductManagementRules
{
public:
    using ProductList = QList<std::shared_ptr<JurvanProduct>>;

    static constexpr int kPageSize = 20;

    // A first page replaces the products and the cursor; a next page appends. No page (a reply
    // that was not accepted) changes nothing and answers false, so the rows shown stay.
    bool acceptFirstPage(const std::optional<ProductPageReply> &page);
    bool acceptNextPage(const std::optional<ProductPageReply> &page);

    const ProductList &products() const { return m_products; }
    void setProducts(const ProductList &products) { m_products = products; }
    QString next() const { return m_paging.next(); }
    // The server's "-1" or a page without a cursor; "0" is an offset like any other.
    bool isNoMore() const { return m_paging.isNoMore(); }

    // -1 when no row shows the product.
    int rowOfProductId(const QString &productId) const;
    std::shared_ptr<JurvanProduct> productWithId(const QString &productId) const;

    // Pinned: the product heads the list. Unpinned: it goes to the end. Answers whether it was
    // in the list.
    bool movePinned(const QString &productId, bool pinned);
    // A new product goes before the first product that is not pinned (last when all are).
    void insertNewProduct(const std::shared_ptr<JurvanProduct> &product);
    // The entry equal to the old product (same id, name, description, pictures and price) becomes
    // the saved one; answers whether one was found.
    bool replaceProduct(const JurvanProduct &old, const std::shared_ptr<JurvanProduct> &saved);

private:
    bool acceptPage(const std::optional<ProductPageReply> &page, bool replace);

    ProductList m_products;
    CursorPaging m_paging;
};
