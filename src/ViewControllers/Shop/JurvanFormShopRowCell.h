#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"

#include <QPointer>
#include <QString>

namespace pf {
class TableView;
} // namespace pf

// A table row of the declarative tables holding one shop card (JurvanFormShopCell in the row's
// style) over its whole content view: it shows the row's shop and makes a screen of the card's
// delegate kind the card's delegate.
class JurvanFormShopRowCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    JurvanFormShopRowCell(qint64 style, const QString &reuseIdentifier);

    // The shop lists' row: a reused one, or a new one in the Brief style whose card has the tag
    // and reports to the delegate.
    static JurvanFormShopRowCell *dequeueBriefRow(pf::TableView *tableView, const QString &identifier, int cardTag,
                                                  JurvanShopCellDelegate *delegate);

    JurvanFormShopCell *card() const { return m_card; }

    // JurvanRowCell: the row's attachment is the shop.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

private:
    QPointer<JurvanFormShopCell> m_card;
};
