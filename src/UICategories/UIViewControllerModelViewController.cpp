/*
 * Presents and dismisses screens with modal motion. The pushback presentation leaves a
 * ModalSnapshotView of the presenter below the new screen, and the popfront dismissal finds it
 * again by its tag, so that view in the container is the only state linking the two calls. Both
 * run a slide alongside a ModalTiltAnimation. The vertical form wraps the controller in a
 * navigation controller and leaves the motion to the platform.
 */
#include "UICategories/UIViewControllerModelViewController.h"

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/ModalSnapshotView.h"
#include "UICategories/ModalTiltAnimation.h"
#include "UICategories/ViewControllerByName.h"

#include <QPointer>

namespace {

// Puts the view at `from` and slides it to `to`, easing in and out over the group's time.
void slide(pf::View *view, const QRectF &from, const QRectF &to,
           const pf::ViewAnimation::Completion &completion = {})
{
    // Set outside the animation block, so that only the move to the end frame is animated.
    view->setFrame(from);
    pf::ViewAnimation::animate(ModalTiltAnimation::kGroupDuration, 0, pf::ViewAnimation::CurveEaseInOut,
                               [view, to] { view->setFrame(to); }, completion);
}

// The view's place in another view's coordinates.
QRectF placeIn(pf::View *view, pf::View *container)
{
    return view->convertRectTo(view->bounds(), container);
}

} // namespace

void UIViewControllerModelViewController::presentViewControllerVertical(pf::ViewController *presenter,
                                                                        pf::ViewController *controller,
                                                                        bool animated)
{
    // Takes ownership at once. The call below empties root only when it succeeds, so after a
    // failure root still holds the controller for releaseLater.
    std::unique_ptr<pf::ViewController> root(controller);
    auto navigation = ViewControllerByName::navigationControllerWithRoot(root);
    if (!presenter || !navigation) {
        pf::ViewController::releaseLater(root.release());
        return;
    }
    // The platform's presentation is the cover-vertical one; the controller draws no bar.
    presenter->presentViewController(navigation.release(), animated);
}

void UIViewControllerModelViewController::presentModalViewControllerWithPushbackAnimation(
    pf::ViewController *presenter, pf::ViewController *controller)
{
    if (!presenter || !controller)
        return;
    pf::View *presenterView = presenter->view();
    // Taken before presenting, so the picture shows the presenter without the new screen over it.
    const pf::Image picture = ModalSnapshotView::snapshotOf(presenterView);
    // Presented without animation because the code below needs the view in its container, at its
    // final frame, straight away.
    presenter->presentViewController(controller, false);
    pf::View *presentedView = controller->view();
    pf::View *container = presentedView->superview();
    // Without a container or a presenting controller there is nothing to animate against, and the
    // screen is left as the platform put it.
    if (!container || !controller->presentingViewController())
        return;

    auto *snapshot = new ModalSnapshotView(placeIn(presenterView, container), picture, presentedView);
    container->insertSubviewBelow(snapshot, presentedView);
    // The slide ends at this frame and starts one full height lower: a view 568 high at y 0 starts
    // at y 568.
    const QRectF shown = presentedView->frame();
    slide(presentedView, shown.translated(0, shown.height()), shown);
    ModalTiltAnimation::play(snapshot, ModalTilt::identity(), ModalTilt::tilt(snapshot->bounds().height()),
                             ModalTilt::back());
}

void UIViewControllerModelViewController::dismissViewControllerWithPopfrontAnimation(pf::ViewController *presented)
{
    if (!presented || !presented->viewIfLoaded())
        return;
    pf::View *presentedView = presented->view();
    pf::View *container = presentedView->superview();
    // The tag finds the picture left by the pushback presentation, and the cast rejects any other
    // kind of view carrying that tag. A null result marks a screen presented some other way.
    auto *behind = container
        ? qobject_cast<ModalSnapshotView *>(container->viewWithTag(ModalSnapshotView::kModalSnapshotTag))
        : nullptr;
    if (!behind)
        return;

    const QRectF shown = presentedView->frame();
    // A picture of the screen slides away in its place. It is taken while the real view is still
    // visible, and the view is then hidden so that it does not stay in sight behind the moving
    // picture.
    auto *leaving = new ModalSnapshotView(shown, ModalSnapshotView::snapshotOf(presentedView), presentedView);
    container->insertSubviewAbove(leaving, behind);
    presentedView->setHidden(true);
    ModalTiltAnimation::play(behind, ModalTilt::back(), ModalTilt::tilt(presentedView->bounds().height()),
                             ModalTilt::identity());
    // Either object may be destroyed before the slide ends, hence the guards. The finished flag is
    // ignored, so an interrupted slide still removes the presenter's picture and dismisses the
    // screen.
    slide(leaving, shown, shown.translated(0, shown.height()),
          [presentedGuard = QPointer<pf::ViewController>(presented), behindGuard = QPointer<ModalSnapshotView>(behind)](bool) {
              if (behindGuard) {
                  behindGuard->removeFromSuperview();
                  behindGuard->deleteLater();
              }
              // Not animated, since the slide has already shown the screen leaving.
              if (presentedGuard)
                  presentedGuard->dismissViewController(false);
          });
}
