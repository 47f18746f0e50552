#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmViewDelegate.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityViewDelegate.h"

#include <QPointer>

#include <functional>

class ProductConfirmInfoView;
class ProductConfirmQuantityView;

namespace pf {
class TapGestureRecognizer;
} // namespace pf

// The purchase sheet: over a dimmed page a panel slides up from the bottom with the product's
// header and the quantity row. A tap on the dim area closes it; while the keyboard is up a tap
// anywhere only ends the typing. It decides nothing about buying: it passes the quantity row's
// reports to the page. Closing does not destroy it; the page may show it again.
class BuyerProductDetailConfirmView : public pf::View,
                                      public pf::GestureRecognizerDelegate,
                                      public ProductConfirmQuantityViewDelegate
{
    Q_OBJECT

public:
    using DismissBlock = std::function<void(BuyerProductDetailConfirmView *)>;
    // Runs once, when the animation has ended or was stopped.
    using AnimationCompletion = std::function<void()>;

    static constexpr double AnimationDuration = 0.3;
    static constexpr qreal BackgroundAlpha = 0.6;

    explicit BuyerProductDetailConfirmView(const DismissBlock &dismissBlock = {}, QWidget *parent = nullptr);
    ~BuyerProductDetailConfirmView() override;

    BuyerProductDetailConfirmViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BuyerProductDetailConfirmViewDelegate *delegate) { m_delegate = delegate; }
    ProductConfirmInfoView *infoView() const { return m_infoView; }
    ProductConfirmQuantityView *quantityView() const { return m_quantityView; }
    // The dim layer: a sibling of the sheet in the page's view.
    pf::View *backgroundView() const { return m_backgroundView; }
    pf::View *infoWrapperView() const { return m_infoWrapperView; }
    pf::TapGestureRecognizer *resignTagGesture() const { return m_resignTagGesture; }
    pf::TapGestureRecognizer *dismissTagGesture() const { return m_dismissTagGesture; }
    bool isDismissing() const { return m_pendingDismissAnimations > 0; }

    // Over the rectangle of the view: the dim layer fades in and the panel slides up.
    void showInView(pf::View *view, const QRectF &clipRect);
    // The dim layer fades out and the panel slides down; once both have ended (or were
    // stopped) the dismiss block runs and the sheet leaves its superview. A second call while
    // closing does nothing; showing the sheet again meanwhile keeps it up without the block.
    void dismiss();
    bool resignFirstResponder();

    void handleBackgroundTapGesture();
    void handleResignTagGesture();

    static void fadeInWithView(pf::View *view, const AnimationCompletion &completion = {});
    static void fadeOutWithView(pf::View *view, const AnimationCompletion &completion);
    // Slides the view up from below its superview's bottom edge, and back down.
    void moveInWithView(pf::View *view, const AnimationCompletion &completion = {});
    void moveOutWithView(pf::View *view, const AnimationCompletion &completion);

    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;
    void quantityViewValueDidChange(ProductConfirmQuantityView *view) override;
    void quantityViewDidBeginEdit(ProductConfirmQuantityView *view) override;
    void quantityViewWillChangeToQuantity(ProductConfirmQuantityView *view, qint64 quantity) override;

protected:
    void layoutSubviews() override;

private:
    void dismissAnimationDidEnd(quint64 showing);

    DismissBlock m_dismissBlock;
    pf::DelegatePointer<BuyerProductDetailConfirmViewDelegate> m_delegate;
    // Owned by the sheet while it is not shown; in the page's view while it is.
    QPointer<pf::View> m_backgroundView;
    pf::View *m_infoWrapperView;
    ProductConfirmInfoView *m_infoView;
    ProductConfirmQuantityView *m_quantityView;
    pf::TapGestureRecognizer *m_resignTagGesture;
    pf::TapGestureRecognizer *m_dismissTagGesture;
    int m_pendingDismissAnimations = 0;
    // Counts the showings, so that a dismissal overtaken by a new showing leaves the sheet up.
    quint64 m_showing = 0;
};
