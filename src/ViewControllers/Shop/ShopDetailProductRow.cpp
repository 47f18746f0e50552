/*
 * Keeps the product in the row's inherited attachment and casts it back on reading; an attachment
 * of another type reads as null.
 */
#include "ViewControllers/Shop/ShopDetailProductRow.h"

#include "Core/Model/JurvanProduct.h"

ShopDetailProductRow::ShopDetailProductRow(const std::shared_ptr<JurvanProduct> &product)
{
    setProduct(product);
}

std::shared_ptr<JurvanProduct> ShopDetailProductRow::product() const
{
    return std::dynamic_pointer_cast<JurvanProduct>(attachment);
}

void ShopDetailProductRow::setProduct(const std::shared_ptr<JurvanProduct> &product)
{
    attachment = product;
}
