#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Seller/Withdraw/BankCardBaseViewController.h"
#include "ViewControllers/Seller/Withdraw/BankPickerSheet.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class JurvanGatherAccount;

namespace pf {
class Notification;
} // namespace pf

// The form that binds or changes the shop's payout card: the seller's phone (read-only), the
// holder's name, an SMS code with its countdown button, the bank from a wheel of the server's
// banks, and the card number. "保存" checks name, code and number in that order and sends
// "account/set"; success posts DidUpdateNotification and the opener takes the screen away. The
// card number is kept as plain digits apart from the masked text the row shows, and its field
// edits those digits, so a masked number never reaches the server. The code's check value is
// held in memory only.
class BankCardBindingBaseViewController : public BankCardBaseViewController
{
    Q_OBJECT

public:
    static inline const QString DidUpdateNotification =
        QStringLiteral("BankCardBindingBaseViewControllerDidUpdateNotification");
    static inline const QString PhoneLabel = QStringLiteral("手机号");
    static inline const QString NameLabel = QStringLiteral("开户人姓名");
    static inline const QString CodeLabel = QStringLiteral("验证码");
    static inline const QString BankLabel = QStringLiteral("开户银行");
    static inline const QString AccountLabel = QStringLiteral("储蓄卡卡号");
    static inline const QString CodePlaceholder = QStringLiteral("填写验证码");
    static inline const QString ChooseBankText = QStringLiteral("点击选择银行");
    static inline const QString SaveTitle = QStringLiteral("保存");
    static inline const QString SendingCodeText = QStringLiteral("发送验证码中");
    static inline const QString SendCodeFailedText = QStringLiteral("发送失败");
    static inline const QString SavingText = QStringLiteral("保存中");
    static inline const QString SaveFailedText = QStringLiteral("保存失败");
    static inline const QString BanksLoadingText = QStringLiteral("正在获取数据请稍候");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;

    explicit BankCardBindingBaseViewController(QObject *parent = nullptr);

    // Starts the form from the account (may be null for a first binding) and the shop.
    void initWithGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account, const QString &shopId);

    std::shared_ptr<JurvanGatherAccount> gatherAccount() const { return m_gatherAccount; }
    QString shopId() const { return m_shopId; }
    QString name() const { return m_name; }
    // Plain digits as typed.
    QString account() const { return m_account; }
    QString inputCode() const { return m_inputCode; }
    BankPickerSheet *bankPickerView() const { return m_bankPicker; }
    bool isFetchingBanks() const { return bool(m_fetchWithdrawBanksOperation.lock()); }

    void footerViewButtonTapped();
    void sendCodeWithCompletion(const std::function<void()> &completion);
    void fetchWithdrawBanksWithCompletion(const std::function<void(bool succeeded)> &completion);
    void showBankPickerViewWithSelectedBankIfPossible();
    void showBankPickerViewWithFetchingIfNeeded();
    void navigationLeftButtonTapped() override;
    void viewDidEndPopover() override;

    // BankCardCodeCheckerTableViewCellDelegate
    bool cellShouldBeginEditing(BankCardTableViewCell *cell) override;
    void cellDidEndEditing(BankCardTableViewCell *cell) override;
    void cellDidClickAccessoryView(BankCardCodeCheckerTableViewCell *cell) override;

    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void reloadItems() override;
    pf::View *footerView() override;

private:
    std::shared_ptr<BankCardTableViewCellItem> itemOfCell(BankCardTableViewCell *cell) const;
    void cancelBanksFetch();
    void bankChosen(const std::shared_ptr<JurvanBank> &bank);
    void reloadTableViewLater();
    void keyboardWillShow(const KeyboardMove &move);
    void saveAccount();

    std::shared_ptr<JurvanGatherAccount> m_gatherAccount;
    QString m_shopId;
    QString m_name;
    QString m_account;
    QString m_phone;
    QString m_inputCode;
    QString m_verify;
    QPointer<BankPickerSheet> m_bankPicker;
    KeyboardFollower m_keyboard;
    std::weak_ptr<WelmRequestOperation> m_fetchWithdrawBanksOperation;
    std::shared_ptr<BankCardTableViewCellItem> m_phoneItem;
    std::shared_ptr<BankCardTableViewCellItem> m_nameItem;
    std::shared_ptr<BankCardTableViewCellItem> m_codeItem;
    std::shared_ptr<BankCardTableViewCellItem> m_bankItem;
    std::shared_ptr<BankCardTableViewCellItem> m_accountItem;
    std::shared_ptr<BankCardTableViewCellItem> m_editingItem;
};
