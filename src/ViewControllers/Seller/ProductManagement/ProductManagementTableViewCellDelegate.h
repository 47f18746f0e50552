#pragma once

class ProductManagementTableViewCell;

// The actions under an expanded product row; the owner reads the cell's product.
class ProductManagementTableViewCellDelegate
{
public:
    virtual ~ProductManagementTableViewCellDelegate() = default;
    virtual void cellEditButtonTapped(ProductManagementTableViewCell *cell) = 0;
    virtual void cellRecommendButtonTapped(ProductManagementTableViewCell *cell) = 0;
    virtual void cellPinButtonTapped(ProductManagementTableViewCell *cell) = 0;
    virtual void cellOnSaleButtonTapped(ProductManagementTableViewCell *cell) = 0;
    virtual void cellClassifyButtonTapped(ProductManagementTableViewCell *cell) = 0;
};
