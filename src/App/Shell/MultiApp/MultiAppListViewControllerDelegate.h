#pragma once

#include <QString>

class MultiAppListViewController;

// Whoever starts the application the user chose in the multi-app list: the container's
// application delegate.
class MultiAppListViewControllerDelegate
{
public:
    virtual ~MultiAppListViewControllerDelegate() = default;

    virtual void multiAppListViewControllerDidSelectAppId(MultiAppListViewController *controller,
                                                          const QString &appId) = 0;
};
