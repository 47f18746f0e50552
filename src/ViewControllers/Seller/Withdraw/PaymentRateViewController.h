#pragma once

#include "ViewControllers/BaseViewController/WebViewController.h"

#include <QUrl>

// "在线支付费率明细": the online-payment fee rates of this application, a page of the platform's
// content host ("/rate/rate?appId=…"), without the page toolbar. Its back button pops it.
class PaymentRateViewController : public WebViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("在线支付费率明细");
    static inline const QString Path = QStringLiteral("/rate/rate");

    explicit PaymentRateViewController(QObject *parent = nullptr);

    static QUrl rateUrl();

protected:
    void viewDidLoad() override;
};
