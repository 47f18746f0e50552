#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"

#include <QList>

#include <memory>

class JurvanProduct;
class JurvanRow;
class JurvanSection;
class JurvanShop;

// The sections of the shop page, in order, each only when it has rows: the coupon and member
// rows, the hot-discussion row, the products. The rows the page recognises on a tap are handed
// back with them; the page gives them their actions.
class ShopDetailSections
{
public:
    struct Input
    {
        std::shared_ptr<JurvanShop> shop;
        int memberStatus = 0;
        QList<std::shared_ptr<JurvanProduct>> products;
        qreal width = 0;
    };

    JurvanTableViewDataSource::Sections sections;
    std::shared_ptr<JurvanRow> couponRow;
    std::shared_ptr<JurvanRow> memberRow;
    std::shared_ptr<JurvanRow> commentsRow;
    std::shared_ptr<JurvanSection> productsSection;

    static ShopDetailSections build(const Input &input);

private:
    void addCouponAndMemberSection(const Input &input);
    void addCommentsSection(const Input &input);
    void addProductsSection(const Input &input);
};
