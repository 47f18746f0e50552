/*
 * Creates view controllers from class names through ViewControllerRegistry. Both public methods
 * fill a ScreenRequest and hand it to makeAs, which checks the runtime type of the result, so an
 * object of the wrong type comes back as nullptr just like a missing one.
 */
#include "UICategories/ViewControllerByName.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/UI/View.h"
#include "Platform/UI/NavigationController.h"

namespace {

template <class T>
std::unique_ptr<T> makeAs(const ScreenRequest &request)
{
    std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
    auto *controller = qobject_cast<T *>(made.get());
    // On a type mismatch the object is still owned by made and is destroyed on return.
    if (!controller)
        return nullptr;
    // Released only after the cast has succeeded, so exactly one pointer owns the object.
    made.release();
    return std::unique_ptr<T>(controller);
}

} // namespace

std::unique_ptr<pf::ViewController> ViewControllerByName::make(const QString &className,
                                                               bool hidesBottomBarWhenPushed)
{
    ScreenRequest request;
    request.className = className;
    request.hidesBottomBarWhenPushed = hidesBottomBarWhenPushed;
    auto controller = makeAs<pf::ViewController>(request);
    if (controller && hidesBottomBarWhenPushed)
        controller->setHidesBottomBarWhenPushed(true);
    return controller;
}

std::unique_ptr<pf::NavigationController> ViewControllerByName::navigationControllerWithRoot(
    std::unique_ptr<pf::ViewController> &root)
{
    ScreenRequest request;
    request.className = JurvanNavigationController;
    auto navigation = makeAs<pf::NavigationController>(request);
    // The root is given up only once a navigation controller exists to take it.
    if (navigation && root)
        navigation->setViewControllers({root.release()}, false);
    return navigation;
}
