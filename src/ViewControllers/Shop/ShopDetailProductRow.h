#pragma once

#include "UICommon/Tables/JurvanRow.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class JurvanProduct;

// The row of one product on the shop page: the product is the row's attachment, and the quantity
// shown is set from the page's quantity table each time the row's cell is asked for.
class ShopDetailProductRow : public JurvanRow
{
public:
    // Product cells are made by the page, not by class name.
    static inline const QString CellIdentifier = QStringLiteral("JurvanProductTableViewCell");

    explicit ShopDetailProductRow(const std::shared_ptr<JurvanProduct> &product);

    std::shared_ptr<JurvanProduct> product() const;
    void setProduct(const std::shared_ptr<JurvanProduct> &product);

    qint64 productCount = 0;
};
