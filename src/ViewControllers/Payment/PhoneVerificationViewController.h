#pragma once

#include "ViewControllers/Payment/PaymentSectionsTableViewController.h"
#include "ViewControllers/Payment/PhoneCodeCheck.h"
#include "ViewControllers/Payment/PhoneVerificationCheckTableViewCellDelegate.h"

#include <QString>

#include <memory>
#include <optional>

class JurvanRow;

// The phone check before an order: the phone row, the code row with its "获取验证码" button
// ("sms/check" sends a code and answers its digest) and a hint. "确认" compares the typed code
// with the digest on the device and posts PhoneVerificationViewControllerDidVerifyNotification
// with the phone the code was sent to; the opener pops the screen. A code proves only the phone
// it was sent to: editing the phone forgets it.
class PhoneVerificationViewController : public PaymentSectionsTableViewController,
                                        public PhoneVerificationCheckTableViewCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString phone READ phone WRITE setPhone)
    Q_PROPERTY(bool phoneEditable READ phoneEditable WRITE setPhoneEditable)

public:
    static inline const QString TitleText = QStringLiteral("验证手机号");
    static inline const QString PhoneTitle = QStringLiteral("手机号");
    static inline const QString CodeTitle = QStringLiteral("验证码");
    static inline const QString HintText = QStringLiteral("已发送验证码到绑定的手机号上");
    static inline const QString HeaderText = QStringLiteral("为保证账户安全，请先验证手机号");
    static inline const QString ConfirmTitle = QStringLiteral("确认");
    static inline const QString InvalidPhoneText = QStringLiteral("请填写有效手机号");
    static inline const QString SendingText = QStringLiteral("发送验证码中");
    static inline const QString SendFailedText = QStringLiteral("发送失败");
    static inline const QString NoCodeText = QStringLiteral("请输入验证码");
    static inline const QString WrongCodeText = QStringLiteral("验证失败");

    explicit PhoneVerificationViewController(QObject *parent = nullptr);
    PhoneVerificationViewController(const QString &phone, bool editable, QObject *parent = nullptr);

    QString phone() const { return m_phone; }
    void setPhone(const QString &phone);
    bool phoneEditable() const { return m_phoneEditable; }
    void setPhoneEditable(bool editable) { m_phoneEditable = editable; }
    bool codeEditable() const { return m_codeEditable; }
    bool isRequesting() const { return m_isRequesting; }
    QString inputCode() const { return m_inputCode; }
    std::shared_ptr<JurvanRow> phoneRow() const { return m_phoneRow; }
    std::shared_ptr<JurvanRow> codeRow() const { return m_codeRow; }

    // The phone row's value: the phone itself when editable, else its digits masked.
    static QString shownPhone(const QString &phone, bool editable);

    void reloadTableView();
    // The footer button.
    void confirm();

    // JurvanTableViewDataSourceDelegate
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    // PhoneVerificationCheckTableViewCellDelegate
    bool cellShouldBeginEditing(PhoneVerificationTableViewCell *cell) override;
    void cellDidEndEditing(PhoneVerificationTableViewCell *cell) override;
    bool cellShouldBeginCheck(PhoneVerificationCheckTableViewCell *cell) override;
    void cellDidClickCheckButton(PhoneVerificationCheckTableViewCell *cell) override;

    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void viewDidAppear(bool animated) override;

private:
    void resignEditing();
    void requestCode();
    void codeRequestDidFinish(const QString &phone, const std::optional<QString> &verify);
    void showToast(const QString &text);

    QString m_phone;
    bool m_phoneEditable = false;
    bool m_codeEditable = false;
    bool m_isRequesting = false;
    QString m_inputCode;
    PhoneCodeCheck m_check;
    std::shared_ptr<JurvanRow> m_phoneRow;
    std::shared_ptr<JurvanRow> m_codeRow;
};
