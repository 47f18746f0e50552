/*
 * Turns a product into the finished texts, colours and flags of its row without changing the
 * product. Each call fills every field, so nothing from an earlier product remains.
 */
#include "ViewControllers/Seller/ProductManagement/ProductManagementCellContent.h"

#include "Core/Model/GroupProduct.h"

ProductManagementCellContent ProductManagementCellContent::of(const JurvanProduct &product)
{
    ProductManagementCellContent content;
    // The pointer cast gives null for a plain product instead of throwing, and that one result
    // decides both the flag and the price.
    const auto *group = dynamic_cast<const GroupProduct *>(&product);
    content.groupProduct = group != nullptr;
    content.price = QStringLiteral("￥") + (group ? group->groupPrice : product.price).toText();
    content.sold = QStringLiteral("付款 %1").arg(product.total);
    content.finished = QStringLiteral("成交 %1").arg(product.finishTotal);
    content.stock = product.stock == 0 ? QStringLiteral("无库存") : QStringLiteral("库存 %1").arg(product.stock);
    content.stockColor = product.stock == 0 ? NoStockColor : StockColor;
    content.pinned = product.pin != 0;
    content.online = product.online;
    // The titles name what a tap would do, not the present state.
    content.pinTitle = content.pinned ? QStringLiteral("取消置顶") : QStringLiteral("商品置顶");
    content.saleTitle = product.online ? QStringLiteral("下架") : QStringLiteral("上架");
    content.editable = product.editable;
    return content;
}
