#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Commerce/ProductDetailImagesViewDelegate.h"
#include "ViewControllers/Commerce/ProductImagesViewDelegate.h"

#include <QList>

class ProductDetailIndicatorView;
class ProductImagesView;

namespace pf {
class Label;
} // namespace pf

// The square picture area at the top of a product page: the pictures, or a notice when there
// are none, and a mask with a text over both for a product that can no longer be bought.
class ProductDetailImagesView : public pf::View, public ProductImagesViewDelegate
{
    Q_OBJECT

public:
    explicit ProductDetailImagesView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductDetailImagesViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductDetailImagesViewDelegate *delegate) { m_delegate = delegate; }

    const QList<JurvanImageSource> &images() const;
    void setImages(const QList<JurvanImageSource> &images);

    // The mask fades in or out; while it shows, no tap reaches the pictures.
    void showMaskWithText(const QString &text);
    void dismissMask();
    void setMaskLabelHidden(bool hidden, bool animated);

    // A square as wide as asked (the application frame's width for 0 or none).
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void setNeedsLayout();

    ProductDetailIndicatorView *indicatorView() const { return m_indicatorView; }
    ProductImagesView *imagesView() const { return m_imagesView; }
    pf::Label *maskLabel() const { return m_maskLabel; }

    void imagesViewDidSelectImageAtIndex(ProductImagesView *imagesView, const JurvanImageSource &image,
                                         int index) override;

private:
    pf::DelegatePointer<ProductDetailImagesViewDelegate> m_delegate;
    ProductDetailIndicatorView *m_indicatorView;
    ProductImagesView *m_imagesView;
    pf::Label *m_maskLabel;
};
