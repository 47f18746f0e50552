#pragma once

#include <memory>

#include <QString>

namespace pf {
class NavigationController;
class ViewController;
} // namespace pf

// Screens of other areas made by class name through ViewControllerRegistry, so that helpers
// here never include them. A class nobody registered (or whose factory gives something that is
// not a view controller) gives nullptr, and callers then leave things as they are.
class ViewControllerByName
{
public:
    static inline const QString JurvanNavigationController = QStringLiteral("JurvanNavigationController");

    ViewControllerByName() = delete;

    static std::unique_ptr<pf::ViewController> make(const QString &className,
                                                    bool hidesBottomBarWhenPushed = false);
    // The application's navigation controller holding the root as its only screen; nullptr (and
    // the root left to the caller) when that class is not registered.
    static std::unique_ptr<pf::NavigationController> navigationControllerWithRoot(
        std::unique_ptr<pf::ViewController> &root);
};
