/*
 * Wraps a ProductItemView in a table row and relays its events outward. A changed quantity becomes
 * a notification carrying the product and the new count, while the start of typing goes straight
 * to the cell's delegate. The quantity itself lives in the item view, and the cell holds only the
 * product.
 */
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/Shop/ProductItemView.h"

namespace {

constexpr qreal kProductCellHairline = 0.5;
constexpr qreal kRowWidth = 320;

pf::View *hairline(QWidget *parent)
{
    auto *line = new pf::View(QRectF(0, 0, kRowWidth, kProductCellHairline), parent);
    line->setBackgroundColor(skinColor(SkinPalette::k0));
    return line;
}

} // namespace

JurvanProductTableViewCell::JurvanProductTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_topGap(hairline(contentView())),
      m_itemView(new ProductItemView(true, contentView())),
      m_bottomGap(hairline(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(QColor(0xFE, 0xFE, 0xFE));
    // The item view starts 0.5 down, leaving the top hairline uncovered, and keeps the size it
    // gave itself.
    m_itemView->setFrame(QRectF(QPointF(0, kProductCellHairline), m_itemView->frame().size()));
    m_itemView->setDelegate(this);
}

qreal JurvanProductTableViewCell::heightForProduct(const std::shared_ptr<JurvanProduct> &product)
{
    Q_UNUSED(product);
    // The height is the same for each product: the item view plus 0.5 above and 0.5 below, so
    // Height + 1.
    return ProductItemView::Height + 2 * kProductCellHairline;
}

void JurvanProductTableViewCell::setProduct(const std::shared_ptr<JurvanProduct> &product)
{
    // Pointers are compared, not contents, so a record edited in place is not shown again.
    if (product == m_product)
        return;
    m_product = product;
    m_itemView->setProduct(product);
    setNeedsLayout();
}

qint64 JurvanProductTableViewCell::productCount() const
{
    return m_itemView->count();
}

void JurvanProductTableViewCell::setProductCount(qint64 count)
{
    m_itemView->setCount(count);
}

void JurvanProductTableViewCell::showProductRow(const std::shared_ptr<JurvanProduct> &product, qint64 count)
{
    // A reused cell may come with either hairline state, so both are set.
    m_topGap->setHidden(true);
    m_bottomGap->setHidden(false);
    // The product goes first because binding it sets the stepper's maximum to its stock; the count
    // is then applied under this product's limit, not the previous one's.
    setProduct(product);
    setProductCount(count);
}

bool JurvanProductTableViewCell::resignFirstResponder()
{
    return m_itemView->resignFirstResponder();
}

void JurvanProductTableViewCell::productItemViewDidChangeCount(ProductItemView *view)
{
    Q_UNUSED(view);
    // The product travels as the notification's object, so a listener can tell which row's count
    // changed without knowing the cell.
    pf::NotificationCenter::defaultCenter().post(ProductCountDidChangeNotification,
                                                 QVariant::fromValue(pf::CodingPtr(m_product)),
                                                 {{CountKey, productCount()}});
}

void JurvanProductTableViewCell::productItemViewDidBeginEdit(ProductItemView *view)
{
    Q_UNUSED(view);
    if (JurvanProductTableViewCellDelegate *delegate = m_delegate.get())
        delegate->productTableViewCellDidBeginEdit(this);
}

void JurvanProductTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    // The lower hairline follows the item view's actual bottom edge, at 0.5 + its height.
    m_bottomGap->setFrame(QRectF(0, m_itemView->frame().bottom(), kRowWidth, kProductCellHairline));
}
