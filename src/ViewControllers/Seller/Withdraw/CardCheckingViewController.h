#pragma once

#include "ViewControllers/Seller/Withdraw/BankCardBaseViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanGatherAccount;

namespace pf {
class Button;
} // namespace pf

// "银行卡号": the bound payout card, read-only, with "修改卡号" leading to the altering form.
// After a change was saved it loads the account again, comes back on top and posts
// DidAlterNotification with the new account once.
class CardCheckingViewController : public BankCardBaseViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("银行卡号");
    static inline const QString AlterTitle = QStringLiteral("修改卡号");
    static inline const QString DidAlterNotification = QStringLiteral("CardCheckingViewControllerDidAlterNotification");
    static constexpr QRectF kRightButtonFrame{235, 6, 75, 31};

    explicit CardCheckingViewController(QObject *parent = nullptr);
    ~CardCheckingViewController() override;

    void initWithGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account, const QString &shopId);
    std::shared_ptr<JurvanGatherAccount> gatherAccount() const { return m_gatherAccount; }
    QString shopId() const { return m_shopId; }
    bool shouldPostAlterNotification() const { return m_shouldPostAlterNotification; }
    pf::Button *rightButton() const { return m_rightButton; }

    void navigationRightButtonTapped();
    void getSellerInfo();

protected:
    void loadNavigationBar() override;
    void reloadItems() override;

private:
    void didUpdate();

    std::shared_ptr<JurvanGatherAccount> m_gatherAccount;
    QString m_shopId;
    bool m_shouldPostAlterNotification = false;
    QPointer<pf::Button> m_rightButton;
};
