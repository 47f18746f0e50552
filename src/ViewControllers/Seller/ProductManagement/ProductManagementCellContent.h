#pragma once

#include <QColor>
#include <QString>

class JurvanProduct;

// What a product row says about its product: price, counters, stock, the status icons and the
// titles and states of its actions. A row sets all of it on every reuse.
struct ProductManagementCellContent {
    static inline const QColor StockColor{0x80, 0x80, 0x80};
    static inline const QColor NoStockColor{0xFF, 0x3A, 0x2F};

    QString price;       // "￥12.30": a group buy's group price, else the price
    QString sold;        // "付款 %d"
    QString finished;    // "成交 %d"
    QString stock;       // "库存 %d", or "无库存" at 0
    QColor stockColor;
    bool pinned = false;
    bool online = false;
    bool groupProduct = false;
    QString pinTitle;    // "取消置顶" / "商品置顶"
    QString saleTitle;   // "下架" / "上架"
    bool editable = false;

    static ProductManagementCellContent of(const JurvanProduct &product);
};
