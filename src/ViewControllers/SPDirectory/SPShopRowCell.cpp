/*
 * Wraps a shop card in a table cell, where the card fills the content view and resizes with it;
 * dequeue() hands out a recycled cell or builds one.
 */
#include "ViewControllers/SPDirectory/SPShopRowCell.h"

#include "Platform/UI/TableView.h"

SPShopRowCell::SPShopRowCell(JurvanShopCellDelegate *delegate)
    : pf::TableViewCell(CellIdentifier), m_card(new JurvanSPShopCell(JurvanShopCell::BriefIcon))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_card->setFrame(contentView()->bounds());
    m_card->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    styleProviderCard(m_card, delegate);
    contentView()->addSubview(m_card);
}

SPShopRowCell *SPShopRowCell::dequeue(pf::TableView *tableView, JurvanShopCellDelegate *delegate)
{
    // A recycled cell keeps the delegate it was built with; the argument counts for new cells
    // alone.
    if (auto *cell = qobject_cast<SPShopRowCell *>(tableView->dequeueReusableCell(CellIdentifier)))
        return cell;
    return new SPShopRowCell(delegate);
}

void SPShopRowCell::styleProviderCard(JurvanSPShopCell *card, JurvanShopCellDelegate *delegate)
{
    card->setAccessoryType(JurvanShopCell::AccessoryPhone);
    card->setDelegate(delegate);
    // Read back first, so that the other three sides keep the card's own insets.
    QMarginsF inset = card->contentInset();
    inset.setLeft(kCardLeftInset);
    card->setContentInset(inset);
}
