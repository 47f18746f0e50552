#pragma once

#include "App/Shell/JurvanAppDelegateBase.h"

// The delegate of the portal build: one portal ("APPID" of the "portal" resource) over the
// applications of its regions. Its launch also asks for the portal's own start-up
// ("portal/startup"), whose build parameters go to the portal configuration; the region's start-up
// always replaces the region configuration; the drafts are left for the upload queue to load; and
// until a region is chosen the region chooser stands in for the root. Choosing a region saves
// this region's drafts, then tells the app the region changes, then starts the new one.
class PortalAppDelegate : public JurvanAppDelegateBase
{
    Q_OBJECT

public:
    explicit PortalAppDelegate(QObject *parent = nullptr);

    void regionsListViewControllerDidSelectRegion(pf::ViewController *chooser,
                                                  const std::shared_ptr<JurvanRegion> &region) override;

protected:
    bool loadsDraftsAtLaunch() const override { return false; }
    void didGetBuildInfo(const QJsonValue &buildParam, const QString &qr) override;
    void prepareMode() override;
    std::unique_ptr<pf::ViewController> screenInsteadOfRoot() override;

private:
    void getPortalStartupInfo();
};
