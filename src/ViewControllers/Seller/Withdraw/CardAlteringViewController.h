#pragma once

#include "ViewControllers/Seller/Withdraw/BankCardBindingBaseViewController.h"

// "修改银行卡号": replaces the bound payout card; the bound-card screen opens it.
class CardAlteringViewController : public BankCardBindingBaseViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("修改银行卡号");

    explicit CardAlteringViewController(QObject *parent = nullptr);
};
