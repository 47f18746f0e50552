#pragma once

#include "ViewControllers/Seller/ShopManagement/ShopManagementTableViewCell.h"

namespace pf {
class ImageView;
} // namespace pf

// A menu row with a red dot after its text while the row's detail text reads 0.
class ShopManagementBadgeTableViewCell : public ShopManagementTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ShopManagementBadgeTableViewCell");
    static constexpr QRectF kBadgeFrame{85, 18, 9, 9};

    ShopManagementBadgeTableViewCell(qint64 cellStyle, const QString &reuseIdentifier);

    pf::ImageView *badge() const { return m_badge; }

    void setRow(const std::shared_ptr<JurvanRow> &row) override;

private:
    pf::ImageView *m_badge;
};
