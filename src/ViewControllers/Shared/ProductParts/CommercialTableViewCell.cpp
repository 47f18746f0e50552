/*
 * Wraps one CommercialCellView as a table row and passes the product, the distance choice, the
 * separators and the measuring on to it, so the row keeps no content of its own.
 */
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"

CommercialTableViewCell::CommercialTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    // Starts at the content view's bounds and stretches with it both ways, so this class needs no
    // layout code.
    m_cellView = new CommercialCellView(contentView()->bounds());
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->topSeparator()->setBackgroundColor(skinColor(SkinPalette::k2));
    m_cellView->bottomSeparator()->setBackgroundColor(skinColor(SkinPalette::k2));
    contentView()->addSubview(m_cellView);
}

qreal CommercialTableViewCell::height()
{
    // Made on the first call and never deleted. It needs no product, because the height does not
    // depend on the content.
    static auto *const measuring = new CommercialTableViewCell;
    return measuring->sizeThatFits(QSizeF()).height();
}

void CommercialTableViewCell::setProduct(const RenderableProduct &product)
{
    m_cellView->setProduct(product);
}

void CommercialTableViewCell::setDistanceHiddenValue(std::optional<bool> hidden)
{
    m_cellView->setDistanceHiddenValue(hidden);
}

pf::View *CommercialTableViewCell::topSeparator() const
{
    return m_cellView->topSeparator();
}

pf::View *CommercialTableViewCell::bottomSeparator() const
{
    return m_cellView->bottomSeparator();
}

QSizeF CommercialTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}
