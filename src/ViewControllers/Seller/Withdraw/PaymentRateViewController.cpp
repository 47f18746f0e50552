/*
 * Builds the address of the fee page and hands it to the inherited web screen. The constructor
 * sets address and title ahead of viewDidLoad(), which only has to hide the toolbar.
 */
#include "ViewControllers/Seller/Withdraw/PaymentRateViewController.h"

#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <QUrlQuery>

JV_REGISTER_VIEW_CONTROLLER(PaymentRateViewController)

PaymentRateViewController::PaymentRateViewController(QObject *parent) : WebViewController(parent)
{
    setLeftNaviButtonType(JVNavigationBar::Back);
    setTitle(Title);
    setUrl(rateUrl());
}

QUrl PaymentRateViewController::rateUrl()
{
    QUrl url(QStringLiteral("http://") + ContentHost::name() + Path);
    // An app id of 42 gives "/rate/rate?appId=42" after the host name.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("appId"), WelmAppInfoManager::defaultManager().appId());
    url.setQuery(query);
    return url;
}

void PaymentRateViewController::viewDidLoad()
{
    // The base class does its own setup first; the toolbar is hidden after it, without animation.
    WebViewController::viewDidLoad();
    setToolbarHidden(true, false);
}
