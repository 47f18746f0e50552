#pragma once

#include "App/Shell/JurvanAppDelegateBase.h"
#include "App/Shell/MultiApp/MultiAppListViewControllerDelegate.h"

// The delegate of the multi-app container: a container application (its own id is the
// resource's "APPID") that runs one of the platform's applications at a time. The container's id
// is set before any container request; after a start-up that left the container without a chosen
// application the region chooser opens; choosing in the multi-app list switches applications.
class MultiAppDelegate : public JurvanAppDelegateBase, public MultiAppListViewControllerDelegate
{
    Q_OBJECT

public:
    explicit MultiAppDelegate(QObject *parent = nullptr);

    void multiAppListViewControllerDidSelectAppId(MultiAppListViewController *controller, const QString &appId) override;

protected:
    void prepareMode() override;
    void startupHandled(const StartupReply &reply) override;

private:
    bool hasChosenApp() const;
};
