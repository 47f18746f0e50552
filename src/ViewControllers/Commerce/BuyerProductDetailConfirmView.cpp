/*
 * Slides a white panel with product info and a quantity picker up from the bottom edge over a
 * dimmed background, and slides it out again on dismissal. The dim is a separate view placed
 * beside this one, so showing and closing handle the two together. Each showing has a number,
 * m_showing, which lets the end of an old closing animation be told from the current one. Quantity
 * changes are passed on to the delegate.
 */
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"

#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "ViewControllers/Commerce/ProductConfirmInfoView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"

#include <memory>

namespace {

// Runs the completion once, whether the animation ran its course or another change stopped it.
pf::ViewAnimation::Completion onceAtEnd(const BuyerProductDetailConfirmView::AnimationCompletion &completion)
{
    // The finished flag is ignored, so a stopped animation reports its end too;
    // dismissAnimationDidEnd sorts out the late ones.
    return [completion](bool) {
        if (completion)
            completion();
    };
}

} // namespace

BuyerProductDetailConfirmView::BuyerProductDetailConfirmView(const DismissBlock &dismissBlock, QWidget *parent)
    : pf::View(QRectF(), parent), m_dismissBlock(dismissBlock), m_backgroundView(new pf::View(bounds())),
      m_infoWrapperView(new pf::View(this)), m_infoView(new ProductConfirmInfoView(QRectF(), m_infoWrapperView)),
      m_quantityView(new ProductConfirmQuantityView(QRectF(), m_infoWrapperView)),
      m_resignTagGesture(new pf::TapGestureRecognizer(this)), m_dismissTagGesture(new pf::TapGestureRecognizer(this))
{
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    QColor dim(Qt::black);
    dim.setAlphaF(BackgroundAlpha);
    m_backgroundView->setBackgroundColor(dim);
    m_infoWrapperView->setBackgroundColor(Qt::white);
    m_quantityView->setDelegate(this);

    m_resignTagGesture->addAction([this](pf::GestureRecognizer *) { handleResignTagGesture(); });
    m_resignTagGesture->setEnabled(false);
    addGestureRecognizer(m_resignTagGesture);
    m_dismissTagGesture->addAction([this](pf::GestureRecognizer *) { handleBackgroundTapGesture(); });
    m_dismissTagGesture->setDelegate(this);
    addGestureRecognizer(m_dismissTagGesture);
}

BuyerProductDetailConfirmView::~BuyerProductDetailConfirmView()
{
    // The quantity view is a child and is destroyed after this body, so it must not call back into
    // a half-destroyed object. The background was made without a parent, so it is deleted here
    // when no superview holds it.
    m_quantityView->setDelegate(nullptr);
    if (m_backgroundView && !m_backgroundView->superview())
        delete m_backgroundView;
}

// Showing and closing ----------------------------------------------------------------------------

void BuyerProductDetailConfirmView::showInView(pf::View *view, const QRectF &clipRect)
{
    // The number goes up first, so completions of a closing that this call interrupts are already
    // out of date. The layout has to run before moveInWithView, which reads the panel's height.
    // The background is added before this view and so lies beneath it.
    ++m_showing;
    m_pendingDismissAnimations = 0;
    setFrame(clipRect);
    m_backgroundView->setFrame(clipRect);
    layoutIfNeeded();
    view->addSubview(m_backgroundView);
    view->addSubview(this);
    fadeInWithView(m_backgroundView);
    moveInWithView(m_infoWrapperView);
}

void BuyerProductDetailConfirmView::dismiss()
{
    if (isDismissing())
        return;
    // One for the fade and one for the slide: the sheet is removed after both have ended. Each
    // completion carries the number of the showing it closes.
    m_pendingDismissAnimations = 2;
    const quint64 showing = m_showing;
    fadeOutWithView(m_backgroundView, [this, guard = QPointer<BuyerProductDetailConfirmView>(this), showing] {
        if (guard)
            dismissAnimationDidEnd(showing);
    });
    moveOutWithView(m_infoWrapperView, [this, guard = QPointer<BuyerProductDetailConfirmView>(this), showing] {
        if (guard)
            dismissAnimationDidEnd(showing);
    });
}

void BuyerProductDetailConfirmView::dismissAnimationDidEnd(quint64 showing)
{
    // The number is compared first, so a late completion does not touch the counter: closing
    // showing 3 and showing again makes it 4, and both old ends return here. Otherwise the counter
    // goes from 2 to 1 and returns, then to 0 and goes on.
    if (showing != m_showing || --m_pendingDismissAnimations > 0)
        return;
    if (m_dismissBlock)
        m_dismissBlock(this);
    if (showing != m_showing)
        return; // the block showed the sheet again
    removeFromSuperview();
    if (m_backgroundView)
        m_backgroundView->removeFromSuperview();
}

// Animations -------------------------------------------------------------------------------------

void BuyerProductDetailConfirmView::fadeInWithView(pf::View *view, const AnimationCompletion &completion)
{
    view->setAlpha(0);
    view->setHidden(false);
    pf::ViewAnimation::animate(AnimationDuration, [view] { view->setAlpha(1); }, onceAtEnd(completion));
}

void BuyerProductDetailConfirmView::fadeOutWithView(pf::View *view, const AnimationCompletion &completion)
{
    pf::ViewAnimation::animate(AnimationDuration, [view] { view->setAlpha(0); }, onceAtEnd(completion));
}

void BuyerProductDetailConfirmView::moveInWithView(pf::View *view, const AnimationCompletion &completion)
{
    const qreal half = view->bounds().height() / 2;
    const qreal middle = bounds().width() / 2;
    // With bounds 600 high and a panel of 200, the centre starts at 700, just below the edge, and
    // ends at 500, so the panel covers 400 to 600. Clipping to bounds hides it at the start.
    view->setCenter(QPointF(middle, bounds().height() + half));
    pf::ViewAnimation::animate(
        AnimationDuration, [this, view, middle, half] { view->setCenter(QPointF(middle, bounds().height() - half)); },
        onceAtEnd(completion));
}

void BuyerProductDetailConfirmView::moveOutWithView(pf::View *view, const AnimationCompletion &completion)
{
    const qreal half = view->bounds().height() / 2;
    const qreal middle = bounds().width() / 2;
    pf::ViewAnimation::animate(
        AnimationDuration, [this, view, middle, half] { view->setCenter(QPointF(middle, bounds().height() + half)); },
        onceAtEnd(completion));
}

// Layout and gestures ----------------------------------------------------------------------------

void BuyerProductDetailConfirmView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QSizeF info = m_infoView->sizeThatFits(QSizeF());
    const QSizeF quantity = m_quantityView->sizeThatFits(QSizeF());
    const qreal height = info.height() + quantity.height();
    // The panel is as high as its two parts and rests on the bottom edge: 120 and 80 in 600 give a
    // top of 400. This is also where moveInWithView ends.
    m_infoWrapperView->setFrame(QRectF(0, bounds().height() - height, bounds().width(), height));
    m_infoView->setFrame(QRectF(QPointF(0, 0), info));
    m_quantityView->setFrame(QRectF(QPointF(0, info.height()), quantity));
}

bool BuyerProductDetailConfirmView::resignFirstResponder()
{
    return m_quantityView->resignFirstResponder();
}

void BuyerProductDetailConfirmView::handleBackgroundTapGesture()
{
    dismiss();
}

void BuyerProductDetailConfirmView::handleResignTagGesture()
{
    m_quantityView->resignFirstResponder();
}

bool BuyerProductDetailConfirmView::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (recognizer != m_dismissTagGesture)
        return true;
    // Frame and tap location are both in this view's coordinates. A tap on the panel does not
    // close the sheet, and while the resign gesture is enabled a tap outside it does not either,
    // leaving that tap to lower the keyboard.
    const bool onPanel = m_infoWrapperView->frame().contains(recognizer->locationInView(this));
    return !onPanel && !m_resignTagGesture->isEnabled();
}

void BuyerProductDetailConfirmView::quantityViewValueDidChange(ProductConfirmQuantityView *)
{
    if (m_delegate)
        m_delegate->confirmViewValueDidChange(this);
}

void BuyerProductDetailConfirmView::quantityViewDidBeginEdit(ProductConfirmQuantityView *)
{
    if (m_delegate)
        m_delegate->confirmViewDidBeginEdit(this);
}

void BuyerProductDetailConfirmView::quantityViewWillChangeToQuantity(ProductConfirmQuantityView *, qint64 quantity)
{
    if (m_delegate)
        m_delegate->confirmViewWillChangeToQuantity(this, quantity);
}
