/*
 * Stacks three layers of equal size, the empty notice, the picture pager and a mask label, and
 * decides which of them show. setImages() switches between notice and pager, while the mask is
 * shown and dismissed independently of the pictures. A tap travels up from the pager through its
 * delegate call and leaves here with this view as the sender.
 */
#include "ViewControllers/Commerce/ProductDetailImagesView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIViewExtensions.h"
#include "ViewControllers/Commerce/ProductDetailIndicatorView.h"
#include "ViewControllers/Commerce/ProductImagesView.h"

namespace {

const QColor kBackgroundColor(238, 238, 238);
const QColor kMaskColor(0, 0, 0, 153); // black at 60 %
constexpr qreal kMaskFontSize = 17;

} // namespace

ProductDetailImagesView::ProductDetailImagesView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_indicatorView(new ProductDetailIndicatorView(bounds(), this)),
      m_imagesView(new ProductImagesView(bounds(), this)),
      m_maskLabel(new pf::Label(bounds(), this))
{
    setBackgroundColor(kBackgroundColor);
    // Child widgets created later lie above earlier ones, so the creation order notice, pictures,
    // mask is also the stacking order.
    setClipsToBounds(true);
    for (pf::View *layer : {static_cast<pf::View *>(m_indicatorView), static_cast<pf::View *>(m_imagesView),
                            static_cast<pf::View *>(m_maskLabel)})
        layer->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    // The pager has no pictures yet, so the notice is what shows until setImages() gets a list
    // that is not empty.
    m_imagesView->setHidden(true);
    m_imagesView->setDelegate(this);

    m_maskLabel->setBackgroundColor(kMaskColor);
    m_maskLabel->setTextColor(Qt::white);
    m_maskLabel->setFont(pf::Font::system(kMaskFontSize));
    m_maskLabel->setTextAlignment(pf::TextAlignment::Center);
    m_maskLabel->setNumberOfLines(0);
    m_maskLabel->setHidden(true);
}

const QList<JurvanImageSource> &ProductDetailImagesView::images() const
{
    return m_imagesView->images();
}

void ProductDetailImagesView::setImages(const QList<JurvanImageSource> &images)
{
    m_imagesView->setImages(images);
    m_imagesView->setHidden(images.isEmpty());
    // Must follow the line above, whose result it inverts: three pictures show the pager and hide
    // the notice, an empty list does the reverse.
    m_indicatorView->setHidden(!m_imagesView->isHidden());
    setNeedsLayout();
}

void ProductDetailImagesView::showMaskWithText(const QString &text)
{
    m_maskLabel->setText(text);
    setMaskLabelHidden(false, true);
    // Turns off the whole view, not just the pager, so dismissMask() has to turn it on again.
    setUserInteractionEnabled(false);
}

void ProductDetailImagesView::dismissMask()
{
    setMaskLabelHidden(true, true);
    setUserInteractionEnabled(true);
}

void ProductDetailImagesView::setMaskLabelHidden(bool hidden, bool animated)
{
    // Asking for the state the label already has starts no second fade; a new text then simply
    // replaces the old one.
    if (m_maskLabel->isHidden() != hidden)
        UIViewExtensions::setHidden(m_maskLabel, hidden, animated);
}

QSizeF ProductDetailImagesView::sizeThatFits(const QSizeF &size) const
{
    // A negative width counts as none too, and the height asked for is ignored: 320 by 100 gives
    // 320 by 320.
    const qreal width = size.width() <= 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    return QSizeF(width, width);
}

void ProductDetailImagesView::setNeedsLayout()
{
    pf::View::setNeedsLayout();
    m_indicatorView->setNeedsLayout();
    m_imagesView->setNeedsLayout();
    m_maskLabel->setNeedsLayout();
}

void ProductDetailImagesView::imagesViewDidSelectImageAtIndex(ProductImagesView *, const JurvanImageSource &image,
                                                              int index)
{
    // The index passes through unchanged, and without a delegate the tap is dropped.
    if (ProductDetailImagesViewDelegate *delegate = m_delegate.get())
        delegate->imagesViewDidSelectImageAtIndex(this, image, index);
}
