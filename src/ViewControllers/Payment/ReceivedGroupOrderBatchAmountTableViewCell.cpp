/*
 * Shows a row's total at the right of a cell, vertically centred, over a transparent view that
 * draws the top and bottom hairlines. setRow keeps the row and fills the label, and layoutSubviews
 * sizes the label to its text.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchAmountTableViewCell.h"

#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Payment/OrderColors.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(ReceivedGroupOrderBatchAmountTableViewCell)

namespace {

constexpr qreal kSideInset = 8;

} // namespace

ReceivedGroupOrderBatchAmountTableViewCell::ReceivedGroupOrderBatchAmountTableViewCell(qint64,
                                                                                     const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_separatorView(new JurvanCellView(contentView()->bounds(), contentView())),
      m_titleLabel(new RLBAttributedLabel(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_titleLabel->setTextColor(OrderOrangeColor);
    m_titleLabel->setFont(pf::Font::system(12));
    m_separatorView->setBackgroundColor(Qt::transparent);
    // The separator view follows the content view's size through this mask, so layoutSubviews
    // places only the label.
    m_separatorView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_separatorView->topSeparator()->setHidden(false);
    m_separatorView->bottomSeparator()->setHidden(false);
}

void ReceivedGroupOrderBatchAmountTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // Rows are compared by pointer, not by content. A row whose text was changed in place is not
    // shown again; the new text needs a new row object.
    if (row == m_row)
        return;
    m_row = row;
    // Going from a row to null clears the label, so a reused cell does not keep the old total.
    if (m_row && m_row->attributedText)
        m_titleLabel->setAttributedText(*m_row->attributedText);
    else
        m_titleLabel->setText(m_row ? m_row->text : QString());
    setNeedsLayout();
}

void ReceivedGroupOrderBatchAmountTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds().adjusted(kSideInset, 0, -kSideInset, 0);
    const QSizeF fitting = PointRounding::up(m_titleLabel->sizeThatFits(QSizeF(area.width(), 0)));
    // The width is capped so that long text stays between the side insets. In a cell 320 by 35 the
    // area runs from 8 to 312, and a label 100 by 15 lands at x = 212, y = 10.
    const QSizeF size(std::min(fitting.width(), area.width()), fitting.height());
    const qreal top = area.top() + PointRounding::nearest((area.height() - size.height()) / 2);
    m_titleLabel->setFrame(QRectF(QPointF(area.right() - size.width(), top), size));
}
