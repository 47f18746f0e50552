/*
 * Builds a table row around one provider card, and takes rows from the table's reuse queue before
 * making new ones.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPShopRowCell.h"

#include "Platform/UI/TableView.h"

SPShopRowCell::SPShopRowCell(JurvanShopCellDelegate *delegate)
    : pf::TableViewCell(CellIdentifier), m_card(new JurvanSPShopCell(JurvanShopCell::BriefIcon))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_card->setFrame(contentView()->bounds());
    m_card->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_card->setAccessoryType(JurvanShopCell::AccessoryPhone);
    m_card->setDelegate(delegate);
    // Read, changed and written back, so the card's other three insets stay.
    QMarginsF inset = m_card->contentInset();
    inset.setLeft(kCardLeftInset);
    m_card->setContentInset(inset);
    contentView()->addSubview(m_card);
}

SPShopRowCell *SPShopRowCell::dequeue(pf::TableView *tableView, JurvanShopCellDelegate *delegate)
{
    // A reused row keeps its first delegate and the argument is ignored, so one table should pass
    // the same delegate throughout.
    if (auto *cell = qobject_cast<SPShopRowCell *>(tableView->dequeueReusableCell(CellIdentifier)))
        return cell;
    return new SPShopRowCell(delegate);
}
