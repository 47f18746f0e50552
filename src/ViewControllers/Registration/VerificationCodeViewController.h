#pragma once

#include "ViewControllers/Registration/JurvanRegistrationStepSuperViewController.h"
#include "ViewControllers/Registration/JurvanRegistrationStepVerificationViewDelegate.h"
#include "Platform/UI/Controls/Label.h"

// The code step of the forgotten password: the SMS code for the number shown in the header,
// "下一步" (or the return key), and the resend line under the button.
class VerificationCodeViewController : public JurvanRegistrationStepSuperViewController
{
    Q_OBJECT

public:
    static constexpr int kFieldTag = 140314110;
    static inline const QString EmptyCodeText = QStringLiteral("请输入验证码");
    static inline const QString ResendText = QStringLiteral("没收到验证码？再次发送");

    explicit VerificationCodeViewController(QObject *parent = nullptr);

    JurvanRegistrationStepVerificationViewDelegate *delegate() const;
    void setDelegate(JurvanRegistrationStepVerificationViewDelegate *delegate) { setStepDelegate(delegate); }

    void headerButtonTapped() override;
    // The resend line: the delegate's resendSMSViewTapped.
    void linkLabelTapped();
    pf::Label *resendLabel() const { return m_resendLabel; }

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

private:
    pf::View *resendFooter();

    QPointer<pf::Label> m_resendLabel;
};
