/*
 * Keeps a hairline at the foot of a table cell, placing it anew on each layout pass.
 */
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include "UICategories/JurvanSeparator.h"

JurvanSeparatorTableViewCell::JurvanSeparatorTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_separator(new JurvanSeparator(QRectF(), this))
{
    setSelectionStyle(SelectionStyle::None);
}

void JurvanSeparatorTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = bounds();
    m_separator->setFrame(QRectF(area.x(), area.height() - kSeparatorHeight, area.width(), kSeparatorHeight));
    // Raised each time so that the cell's other child widgets do not cover it.
    m_separator->raise();
}
