#pragma once

#include "ViewControllers/Registration/AccountFormViewController.h"

// Changing the signed-in user's password: the old one once, the new one twice, then "完成" sends
// "member/chgPwd" (the passwords only in the POST body). Checks show under the new password; a
// refusal shows the server's words for 2 s; success pops the screen.
class ChangePasswordViewController : public AccountFormViewController
{
    Q_OBJECT

public:
    static constexpr int kOldPasswordTag = 140317110;
    static constexpr int kPasswordTag = 140315140;
    static constexpr int kRepeatTag = 140315141;
    static inline const QString FailedText = QStringLiteral("对不起，修改失败，请重新来过");

    explicit ChangePasswordViewController(QObject *parent = nullptr);

    pf::Label *prompt() const { return promptLabel(); }

    void navigationLeftButtonTapped() override;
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
    void changed(const QVariantMap &result);
};
