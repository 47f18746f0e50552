#pragma once

#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCell.h"

// A row of the withdrawal check: the login form's icon-and-field row, which also gives up the
// keyboard on the check's own request and empties its field whenever editing begins, so a
// password is always typed anew.
class WithdrawVerificationTableViewCell : public AccountLoginTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("WithdrawVerificationTableViewCell");
    static inline const QString RequestResignFirstResponderNotification =
        QStringLiteral("WithdrawVerificationViewControllerRequestResignFirstResponderNotification");

    WithdrawVerificationTableViewCell(qint64 style, const QString &reuseIdentifier);

    void textFieldDidBeginEditing(pf::TextField *field) override;
};
