/*
 * The constructor builds a tappable mask, two tappable tiles and a divider, and each tap is passed
 * straight to the delegate as either a choice or a request to hide. The view does not change
 * itself on a tap, so what follows is up to the delegate. Later layout passes resize only the
 * mask; the tiles and the divider keep the frames given here.
 */
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectView.h"

#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectItemView.h"

namespace {

constexpr qreal kCreateProductMaskAlpha = 0.4;
constexpr qreal kCreateProductDividerWidth = 0.5;
const QColor kCreateProductDividerColor(0xDC, 0xDC, 0xDC);

} // namespace

// The mask is created before the tiles, so they lie above it and take the taps in their own area
// although the mask spans the full bounds.
CreateProductTypeSelectView::CreateProductTypeSelectView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_maskView(new pf::View(this))
{
    QColor mask(Qt::black);
    mask.setAlphaF(kCreateProductMaskAlpha);
    m_maskView->setBackgroundColor(mask);
    m_maskView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { maskTapped(); });
    m_maskView->addGestureRecognizer(tap);

    m_productItemView = newItem(QStringLiteral("create_product_icon"), QStringLiteral("创建零售商品"),
                                RetailProductIndex);
    m_groupProductItemView =
        newItem(QStringLiteral("create_groupproduct_icon"), QStringLiteral("开团"), GroupProductIndex);
    // The tiles cover x from 0 to 160 and from 160 to 320, whatever the width of the frame passed
    // in.
    m_productItemView->setFrame(QRectF(0, 0, CreateProductTypeSelectItemView::Width,
                                       CreateProductTypeSelectItemView::Height));
    m_groupProductItemView->setFrame(QRectF(CreateProductTypeSelectItemView::Width, 0,
                                            CreateProductTypeSelectItemView::Width,
                                            CreateProductTypeSelectItemView::Height));

    // Created after the tiles so that it is drawn over the second one, whose left edge it shares
    // at x = 160.
    m_dividerView = new pf::View(QRectF(CreateProductTypeSelectItemView::Width, 0, kCreateProductDividerWidth,
                                        CreateProductTypeSelectItemView::Height),
                                 this);
    m_dividerView->setBackgroundColor(kCreateProductDividerColor);
}

CreateProductTypeSelectItemView *CreateProductTypeSelectView::newItem(const QString &imageName, const QString &title,
                                                                      int index)
{
    auto *item = new CreateProductTypeSelectItemView(imageName, title, this);
    item->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    // The index is captured by value, so each tile keeps reporting the number it was created with.
    tap->addAction([this, index](pf::GestureRecognizer *) { itemTapped(index); });
    item->addGestureRecognizer(tap);
    return item;
}

void CreateProductTypeSelectView::maskTapped()
{
    // With no delegate set, the tap has no effect.
    if (CreateProductTypeSelectViewDelegate *delegate = m_delegate.get())
        delegate->createProductTypeSelectViewWillHide(this);
}

void CreateProductTypeSelectView::itemTapped(int index)
{
    if (CreateProductTypeSelectViewDelegate *delegate = m_delegate.get())
        delegate->createProductTypeSelectView(this, index);
}

void CreateProductTypeSelectView::layoutSubviews()
{
    pf::View::layoutSubviews();
    // The mask was created without a frame, so it gets its size here and follows later changes of
    // the bounds.
    m_maskView->setFrame(bounds());
}
