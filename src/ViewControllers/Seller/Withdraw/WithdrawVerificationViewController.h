#pragma once

#include "Core/Model/Money.h"
#include "ViewControllers/Seller/Withdraw/PayoutSectionsViewController.h"
#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCellDelegate.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class JurvanGatherAccount;
class ReplyVerdict;

namespace pf {
class Error;
} // namespace pf

// "验证登录密码": withdraws the shop's whole balance once the seller typed the login password.
// The password travels only in the body of "withdraw/apply" and is forgotten when the request
// succeeds or the screen goes; taps and "Go" are ignored while the request runs. Success posts
// DidWithdrawNotification with the new account at once (the toast only tells of it); a refusal
// shows the server's message under the rows, keeps the password and lets the seller retry.
class WithdrawVerificationViewController : public PayoutSectionsViewController, public AccountLoginTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("验证登录密码");
    static inline const QString DidWithdrawNotification =
        QStringLiteral("WithdrawVerificationViewControllerDidWithdrawNotification");
    static inline const QString NoteText = QStringLiteral("*提现必须输入您的手机登录密码");
    static inline const QString PasswordPlaceholder = QStringLiteral("请输入密码");
    static inline const QString ButtonTitle = QStringLiteral("验证并申请提现");
    static inline const QString EmptyPasswordText = QStringLiteral("请输入有效密码");
    static inline const QString WithdrawingText = QStringLiteral("提现中…");
    static inline const QString FailedText = QStringLiteral("提现失败");
    static inline const QString SucceededPattern = QStringLiteral("您已提现%1元到绑定的银行卡，大约2－3个工作日到账");

    explicit WithdrawVerificationViewController(QObject *parent = nullptr);

    void initWithGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account, const QString &shopId);
    std::shared_ptr<JurvanGatherAccount> gatherAccount() const { return m_gatherAccount; }
    QString shopId() const { return m_shopId; }
    QString passwordPrompt() const { return m_passwordPrompt; }
    bool isWithdrawing() const { return m_withdrawing; }
    std::shared_ptr<JurvanRow> passwordRow() const { return m_passwordRow; }

    void footerViewButtonTapped();
    // Checks the password and sends the withdrawal; nothing while one is running.
    void withdrawWithAmount(Money amount, const QString &inputPassword);
    void postResignFirstResponder();

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

    // AccountLoginTableViewCellDelegate
    bool cellShouldBeginEditing(AccountLoginTableViewCell *cell) override;
    void cellDidEndEditing(AccountLoginTableViewCell *cell) override;
    bool cellShouldReturn(AccountLoginTableViewCell *cell) override;

protected:
    void viewDidDisappear(bool animated) override;

private:
    Money requestedAmount() const;
    void didWithdraw(Money amount, const ReplyVerdict &verdict);
    void addFormSection(JurvanTableViewDataSource *dataSource);
    void addButtonSection(JurvanTableViewDataSource *dataSource);

    std::shared_ptr<JurvanGatherAccount> m_gatherAccount;
    QString m_shopId;
    QString m_inputPassword;
    QString m_passwordPrompt;
    std::shared_ptr<JurvanRow> m_passwordRow;
    bool m_withdrawing = false;
};
