#pragma once

#include "ViewControllers/Registration/JurvanRegistrationStepSuperViewController.h"

// The step on which a new password is typed twice: "完成" checks that both are filled in and
// equal, then hands the password to the delegate and asks it to go on (the delegate makes the
// server call and shows its failures over this screen).
class ConfirmPasswordViewController : public JurvanRegistrationStepSuperViewController
{
    Q_OBJECT

public:
    static constexpr int kPasswordTag = 140315140;
    static constexpr int kRepeatTag = 140315141;
    static inline const QString EmptyPasswordText = QStringLiteral("请输入密码");
    static inline const QString MismatchText = QStringLiteral("两次输入的密码不一致");

    explicit ConfirmPasswordViewController(QObject *parent = nullptr);

    JurvanRegistrationStepViewDelegate *delegate() const { return stepDelegate(); }
    void setDelegate(JurvanRegistrationStepViewDelegate *delegate) { setStepDelegate(delegate); }

    bool isEmptyPassword() const;
    bool isSamePassword() const;
    pf::Label *prompt() const { return promptLabel(); }

    void headerButtonTapped() override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

private:
    QString textOf(int tag) const;
};
