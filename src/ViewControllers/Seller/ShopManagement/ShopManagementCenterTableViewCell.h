#pragma once

#include "ViewControllers/Seller/ShopManagement/ShopManagementTableViewCell.h"

// A menu row whose text stands centred, as a button would.
class ShopManagementCenterTableViewCell : public ShopManagementTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ShopManagementCenterTableViewCell");

    ShopManagementCenterTableViewCell(qint64 cellStyle, const QString &reuseIdentifier);

    void setRow(const std::shared_ptr<JurvanRow> &row) override;
};
