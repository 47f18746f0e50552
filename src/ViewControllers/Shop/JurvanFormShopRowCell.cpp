/*
 * Hosts one shop card across a table row and passes the row's shop and the screen on to it.
 * Declarative tables feed it through setRow and setDelegate. dequeueBriefRow serves lists that
 * fetch cells themselves, and its caller still has to give the card a shop.
 */
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"

JURVAN_REGISTER_CELL_CLASS(JurvanFormShopRowCell)

JurvanFormShopRowCell::JurvanFormShopRowCell(qint64 style, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_card(new JurvanFormShopCell(quint32(style)))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_card->setFrame(contentView()->bounds());
    m_card->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    contentView()->addSubview(m_card);
}

void JurvanFormShopRowCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the card as it was; an attachment that is not a JurvanShop reaches the
    // card as null.
    if (row)
        m_card->setForm(std::dynamic_pointer_cast<JurvanShop>(row->attachment));
}

void JurvanFormShopRowCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen of another kind casts to null, which clears the card's delegate.
    m_card->setDelegate(dynamic_cast<JurvanShopCellDelegate *>(screen));
}

JurvanFormShopRowCell *JurvanFormShopRowCell::dequeueBriefRow(pf::TableView *tableView, const QString &identifier,
                                                              int cardTag, JurvanShopCellDelegate *delegate)
{
    auto *cell = qobject_cast<JurvanFormShopRowCell *>(tableView->dequeueReusableCell(identifier));
    // Only a new cell gets the tag and delegate. A reused one keeps its first ones, so an
    // identifier must stay with one tag and delegate.
    if (!cell) {
        cell = new JurvanFormShopRowCell(JurvanShopCell::Brief, identifier);
        cell->card()->setTag(cardTag);
        cell->card()->setDelegate(delegate);
    }
    return cell;
}
