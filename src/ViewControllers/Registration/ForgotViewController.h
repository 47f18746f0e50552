#pragma once

#include "ViewControllers/Registration/JurvanRegistrationStepSuperViewController.h"

// The first step of the forgotten password: the phone number the new password goes to.
// "重置密码" takes only a mainland mobile number ("^1\d{10}$").
class ForgotViewController : public JurvanRegistrationStepSuperViewController
{
    Q_OBJECT

public:
    static constexpr int kFieldTag = 140314110;
    static inline const QString InvalidPhoneText = QStringLiteral("请输入手机号");

    explicit ForgotViewController(QObject *parent = nullptr);

    JurvanRegistrationStepViewDelegate *delegate() const { return stepDelegate(); }
    void setDelegate(JurvanRegistrationStepViewDelegate *delegate) { setStepDelegate(delegate); }

    void headerButtonTapped() override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
};
