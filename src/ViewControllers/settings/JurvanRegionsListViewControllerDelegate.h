#pragma once

#include <memory>

class JurvanRegion;

namespace pf {
class ViewController;
} // namespace pf

// Whoever takes the region the user chose in the region chooser ("JurvanRegionsListViewController",
// reached by name): the application delegate, which switches to the region's application. The
// openers hand the chooser the application delegate (JurvanAppDelegateServices::regionsListDelegate)
// as its "delegate" property; the chooser finds this interface on it.
class JurvanRegionsListViewControllerDelegate
{
public:
    virtual ~JurvanRegionsListViewControllerDelegate() = default;

    // The chooser and the region as the server confirmed it.
    virtual void regionsListViewControllerDidSelectRegion(pf::ViewController *chooser,
                                                          const std::shared_ptr<JurvanRegion> &region)
    {
        (void)chooser;
        (void)region;
    }
};
