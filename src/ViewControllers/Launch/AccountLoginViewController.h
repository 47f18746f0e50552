#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/Registration/JurvanRegistrationFlowViewDelegate.h"
#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCellDelegate.h"

#include <QPointer>

#include <functional>
#include <memory>
#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

class AccountLoginTableViewCell;
class ButtonHeaderFooterView;
class JurvanRow;

namespace pf {
class Button;
} // namespace pf

// Sign-in with a phone number or user name and a password (POST "/login/check" on the main
// host; the password only in the body). A refusal shows its words under the two input rows; a
// success stores the user and the token and posts AccountLoginViewControllerDidLoginNotification,
// on which the landing page closes, and says "登录成功" over the window. "忘记密码？" starts the forgotten-password flow.
class AccountLoginViewController : public JurvanTableViewController,
                                   public JurvanTableViewDataSourceDelegate,
                                   public AccountLoginTableViewCellDelegate,
                                   public JurvanRegistrationFlowViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString inputAccount READ inputAccount WRITE setInputAccount)

public:
    static inline const QString InvalidAccountText = QStringLiteral("无效账号");
    static inline const QString SignedInText = QStringLiteral("登录成功");

    AccountLoginViewController();

    QString inputAccount() const { return m_inputAccount; }
    void setInputAccount(const QString &account) { m_inputAccount = account; }
    QString inputPassword() const { return m_inputPassword; }
    void setInputPassword(const QString &password) { m_inputPassword = password; }
    QString prompt() const { return m_prompt; }
    ButtonHeaderFooterView *buttonHeaderFooterView() const { return m_buttonHeaderFooterView; }
    JurvanTableViewDataSource &dataSource() { return m_dataSource; }

    void reloadTableView();
    void loginButtonTapped(pf::Button *button);
    void forgetButtonTapped();
    // An empty account (or only white space) sends nothing; the block runs in every case.
    void loginIfPossibleWithUserName(const QString &userName, const QString &password, std::function<void()> block);

    // JurvanTableViewDataSourceDelegate
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    // AccountLoginTableViewCellDelegate
    bool cellShouldBeginEditing(AccountLoginTableViewCell *cell) override;
    void cellDidEndEditing(AccountLoginTableViewCell *cell) override;
    bool cellShouldReturn(AccountLoginTableViewCell *cell) override;
    // JurvanRegistrationFlowViewDelegate
    void flowViewControllerDidFinish(JurvanRegistrationFlowSuperViewController *flow) override;

    // The table answers from the declared model.
    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    void loginWithUserName(const QString &userName, const QString &password,
                           std::function<void(const QString &message)> completion);
    void postResignRequest();
    std::shared_ptr<JurvanRow> inputRow(const QString &text, const QString &placeholder, const QString &image) const;

    QString m_inputAccount;
    QString m_inputPassword;
    QString m_prompt = QStringLiteral(" ");
    std::shared_ptr<JurvanRow> m_accountRow;
    std::shared_ptr<JurvanRow> m_passwordRow;
    QPointer<ButtonHeaderFooterView> m_buttonHeaderFooterView;
    JurvanTableViewDataSource m_dataSource;
    QPointer<AccountLoginTableViewCell> m_editingCell;
};
