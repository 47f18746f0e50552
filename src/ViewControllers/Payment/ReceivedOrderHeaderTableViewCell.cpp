/*
 * Shows who bought an order and where it goes, and measures the height this takes. The constructor
 * sets up one inner cell view that does the drawing and sizing; setOrder feeds it, whether called
 * by setRow, by a screen or by the measurement. A tap on the inner view's accessory button comes
 * back here and goes on to the delegate with the cell.
 */
#include "ViewControllers/Payment/ReceivedOrderHeaderTableViewCell.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Cells/SellerOrderHeaderCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"

JURVAN_REGISTER_CELL_CLASS(ReceivedOrderHeaderTableViewCell)

ReceivedOrderHeaderTableViewCell::ReceivedOrderHeaderTableViewCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_cellView(new SellerOrderHeaderCellView(contentView()->bounds(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(251, 251, 251));
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->setBackgroundColor(Qt::transparent);
    m_cellView->bottomSeparator()->setHidden(false);
    // The inner view reports its button to this cell, which passes the tap on as its own.
    m_cellView->setDelegate(this);
    m_cellView->textLabel()->setNumberOfLines(1);
    m_cellView->detailTextLabel()->setNumberOfLines(1);
}

AttributedText ReceivedOrderHeaderTableViewCell::buyerTextOfOrder(const JurvanOrder &order)
{
    // Name "Li" with memo "blue" gives "Li :blue"; the memo alone gives " :blue", and with neither
    // the text stays empty.
    AttributedText text;
    if (order.buyer && !order.buyer->userName.isEmpty())
        text.append(order.buyer->userName, {{AttributedText::FontAttribute, pf::Font::system(13)},
                                            {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::a)}});
    const QString memo = JurvanAPIUtil::stringOrNilOfData(order.dataValueForKey(QStringLiteral("memo")));
    if (!memo.isEmpty())
        text.append(QStringLiteral(" :") + memo, {{AttributedText::FontAttribute, pf::Font::system(12)},
                                                  {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    return text;
}

qreal ReceivedOrderHeaderTableViewCell::heightOfOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // One cell is built on the first call, kept for the life of the program and refilled for each
    // measurement. It is shared state, so calls must not overlap, and it holds the last measured
    // order until the next call.
    static auto *const measuring = new ReceivedOrderHeaderTableViewCell(0, QStringLiteral("CellIdentifier"));
    measuring->setOrder(order);
    return measuring->sizeThatFits(QSizeF()).height();
}

void ReceivedOrderHeaderTableViewCell::setOrder(const std::shared_ptr<JurvanOrder> &order)
{
    // Kept so that a delegate handed this cell can ask for its order; null clears the texts as
    // well.
    m_order = order;
    m_cellView->textLabel()->setAttributedText(order ? buyerTextOfOrder(*order) : AttributedText());
    m_cellView->setAddress(order ? JurvanAPIUtil::stringOrNilOfData(order->buyerAddress()) : QString());
    m_cellView->setNeedsLayout();
    setNeedsLayout();
}

QSizeF ReceivedOrderHeaderTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}

void ReceivedOrderHeaderTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row))
        setOrder(orderRow->order);
}

void ReceivedOrderHeaderTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen that does not take phone taps casts to null, which also drops the delegate set
    // before.
    m_delegate = dynamic_cast<ReceivedOrderHeaderTableViewCellDelegate *>(screen);
}

void ReceivedOrderHeaderTableViewCell::cellViewDidClickAccessoryButton(SellerOrderHeaderCellView *)
{
    if (ReceivedOrderHeaderTableViewCellDelegate *delegate = m_delegate.get())
        delegate->cellDidClickPhoneButton(this);
}
