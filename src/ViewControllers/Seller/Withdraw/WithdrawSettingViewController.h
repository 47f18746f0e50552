#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/Seller/Withdraw/PayoutSectionsViewController.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanGatherAccount;
class JurvanShop;

namespace pf {
class Notification;
class ViewController;
} // namespace pf

// "收款设置" of a shop: binding or checking its payout card, its payment methods, the balance
// not yet withdrawn and the total withdrawn (which opens the history), and the withdraw button.
// It loads "account/info" when shown and rebuilds whenever a screen it opened reports a bound or
// changed card or a withdrawal. A failed load keeps what was shown.
class WithdrawSettingViewController : public PayoutSectionsViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("收款设置");
    static inline const QString CardRowText = QStringLiteral("绑定银行卡");
    static inline const QString CardRowDetail = QStringLiteral("*用于提现，必须先绑定手机号");
    static inline const QString PaymentRowText = QStringLiteral("设置商品支付方式");
    static inline const QString PaymentRowDetail = QStringLiteral("*在线支付、现金支付等方式");
    static inline const QString AmountRowText = QStringLiteral("未提现金额: ");
    static inline const QString TotalRowText = QStringLiteral("已提现共计：");
    static inline const QString NoticeText = QStringLiteral("*满100元可提现\n*提现款项将在1-2个工作日内到账，请注意查收");
    static inline const QString WithdrawTitle = QStringLiteral("申请提现");
    static inline const QString ProcessingTitle = QStringLiteral("提现处理中");
    static inline const QColor ProcessingColor = QColor(0xBC, 0xBC, 0xBC);
    static constexpr qreal kAmountRowHeight = 49;

    explicit WithdrawSettingViewController(QObject *parent = nullptr);
    ~WithdrawSettingViewController() override;

    void initWithForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    std::shared_ptr<JurvanShop> form() const { return m_form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);
    std::shared_ptr<JurvanGatherAccount> gatherAccount() const { return m_gatherAccount; }
    // The withdraw button of the last build; null before an account arrived.
    pf::Button *withdrawButton() const { return m_withdrawButton; }

    void getSellerInfo();
    void cardBindingRowCallback();
    void paymentSettingRowCallback();
    void gatheredRowCallback();
    void footerViewButtonTapped();
    // The card screen for the account, observed for its result.
    pf::ViewController *controllerForCardBinding();

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void viewDidLoad() override;

private:
    QString shopId() const;
    void observeOnce(const QString &name, void (WithdrawSettingViewController::*handler)(const pf::Notification &));
    void didBind(const pf::Notification &notification);
    void didUpdate(const pf::Notification &notification);
    void didAlter(const pf::Notification &notification);
    void didWithdraw(const pf::Notification &notification);
    void takeAccount(const std::shared_ptr<JurvanGatherAccount> &account);
    void popBackHere();
    void push(pf::ViewController *screen);
    void addMenuSection(JurvanTableViewDataSource *dataSource);
    void addAmountSection(JurvanTableViewDataSource *dataSource);
    void addWithdrawSection(JurvanTableViewDataSource *dataSource);

    std::shared_ptr<JurvanShop> m_form;
    std::shared_ptr<JurvanGatherAccount> m_gatherAccount;
    QPointer<pf::Button> m_withdrawButton;
};
