/*
 * Answers questions about the running interface by walking the live window, view and controller
 * trees anew on each call; nothing is stored in between. One walk goes down through views to
 * cancel open dialogs, another goes through controllers to the screen the user is looking at. The
 * remaining functions set the status-bar style and compute keyboard-like frames for a panel
 * without moving it.
 */
#include "UIUtils/JVSDUtilitiesSystem.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

#include <QApplication>

namespace {

// Keyboard notifications carry "ease in and out" as 0.
constexpr int kEaseInOutCurve = 0;

// What the controller shows modally: presentations are made from the outermost container, so a
// screen inside one answers for it, as on the phone.
pf::ViewController *presentedFrom(pf::ViewController *controller)
{
    // The walk starts at the controller itself and climbs through its parents; the nearest
    // presentation wins.
    for (pf::ViewController *c = controller; c; c = c->parentViewController()) {
        if (c->presentedViewController())
            return c->presentedViewController();
    }
    return nullptr;
}

} // namespace

void JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later()
{
    pf::Window *window = pf::Window::keyWindow();
    if (!window)
        return;
    // The theme name must match an entry exactly, including case. Any other name gets the default
    // style.
    const bool light = LightStatusBarThemes.contains(WelmAppInfoManager::defaultManager().theme());
    window->setStatusBarStyle(light ? pf::StatusBarView::Style::LightContent : pf::StatusBarView::Style::Default);
}

QVariantMap JVSDUtilitiesSystem::dictionaryForKeyboard(pf::View *panel, int direction, double duration)
{
    if (!panel)
        return {};
    const QRectF frame = panel->frame();
    const QRectF area = panel->superview() ? panel->superview()->bounds() : QRectF();
    // The panel's top edge when fully shown. In a superview 568 high, a panel of 216 gives 352:
    // coming up it runs from 568 to 352, going down from 352 to 568.
    const qreal shown = area.height() - panel->bounds().height();
    qreal beginY = frame.y();
    qreal endY = frame.y();
    if (direction == kDirectionDown) {
        beginY = shown;
        endY = area.bottom();
    } else if (direction == kDirectionUp) {
        beginY = area.bottom();
        endY = shown;
    }
    return {
        {pf::SimulatedKeyboard::AnimationCurveUserInfoKey, kEaseInOutCurve},
        {pf::SimulatedKeyboard::AnimationDurationUserInfoKey, duration},
        {pf::SimulatedKeyboard::FrameBeginUserInfoKey, QRectF(frame.x(), beginY, frame.width(), frame.height())},
        {pf::SimulatedKeyboard::FrameEndUserInfoKey, QRectF(frame.x(), endY, frame.width(), frame.height())},
    };
}

void JVSDUtilitiesSystem::clearAlterStyleViews()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // The application's top-level widgets may include ones that are not platform windows; the
        // cast skips them.
        auto *window = qobject_cast<pf::Window *>(widget);
        if (window && !window->subviews().isEmpty())
            hierarchyViewIteration(window);
    }
}

void JVSDUtilitiesSystem::hierarchyViewIteration(pf::View *view)
{
    if (!view)
        return;
    const QList<pf::View *> subviews = view->subviews();
    for (pf::View *subview : subviews) {
        if (auto *dialog = qobject_cast<pf::OverlayDialog *>(subview)) {
            dialog->dismissWithClickedButtonIndex(dialog->cancelButtonIndex(), false);
            // Ends the search of this view alone: later siblings of the dialog are left as they
            // are, while the calling level goes on with its own remaining subviews.
            return;
        }
        if (!subview->subviews().isEmpty())
            hierarchyViewIteration(subview);
    }
}

bool JVSDUtilitiesSystem::isExistedTopsideWindow(pf::View *view)
{
    // Having some top-level widget is not enough; it must be a platform window, so a view that has
    // not been added to one gives false.
    return view && qobject_cast<pf::Window *>(view->window());
}

pf::ViewController *JVSDUtilitiesSystem::topestModalViewControllerForController(pf::ViewController *controller)
{
    while (controller) {
        // Tested before presentations. A screen presented by the navigation controller is still
        // found, because presentedFrom climbs from the top screen through its parents.
        if (auto *navigation = qobject_cast<pf::NavigationController *>(controller)) {
            // An empty navigation controller has nothing further to follow and is itself the
            // answer.
            if (!navigation->topViewController())
                return navigation;
            controller = navigation->topViewController();
        } else if (pf::ViewController *presented = presentedFrom(controller)) {
            controller = presented;
        } else {
            return controller;
        }
    }
    return nullptr;
}

pf::ViewController *JVSDUtilitiesSystem::topestViewControllerForController(pf::ViewController *controller)
{
    pf::ViewController *topmost = topestModalViewControllerForController(controller);
    // inherits() takes a plain C string, so the bytes are kept in a local for as long as the
    // pointer is used. It also matches classes derived from the login screen.
    const QByteArray loginClass = JVSDUtilitiesAlerts::JurvanNewLoginViewController.toLatin1();
    return topmost && topmost->inherits(loginClass.constData()) ? nullptr : topmost;
}
