#pragma once

#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"

#include <QPointer>
#include <QString>

class JurvanShopCellDelegate;

namespace pf {
class TableView;
} // namespace pf

// The row of the provider lists: a provider card (BriefIcon, phone accessory, its content inset
// 15 points on the left) over the whole content view, without a selection highlight.
class SPShopRowCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kRowHeight = JurvanShopCell::kBriefIconHeight;
    static constexpr qreal kCardLeftInset = 15;

    explicit SPShopRowCell(JurvanShopCellDelegate *delegate);

    // A reused row, or a new one reporting to the delegate.
    static SPShopRowCell *dequeue(pf::TableView *tableView, JurvanShopCellDelegate *delegate);

    JurvanSPShopCell *card() const { return m_card; }

private:
    QPointer<JurvanSPShopCell> m_card;
};
