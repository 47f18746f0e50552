#pragma once

#include "ViewControllers/Seller/Withdraw/BankCardBindingBaseViewController.h"

// "绑定银行卡号": binds the payout card of a shop that has none yet.
class CardBindingViewController : public BankCardBindingBaseViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("绑定银行卡号");

    explicit CardBindingViewController(QObject *parent = nullptr);
};
