/*
 * Adapts the login form's field row to the withdrawal check through one notification and one
 * editing hook.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationTableViewCell.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(WithdrawVerificationTableViewCell)

WithdrawVerificationTableViewCell::WithdrawVerificationTableViewCell(qint64 style, const QString &reuseIdentifier)
    : AccountLoginTableViewCell(style, reuseIdentifier)
{
    // The base cell removes every observation of this cell when it goes.
    pf::NotificationCenter::defaultCenter().addObserver(this, RequestResignFirstResponderNotification,
                                                        [this](const pf::Notification &) {
                                                            // The handler does not look at the sender, so a post
                                                            // under this name reaches every live cell of this
                                                            // class.
                                                            textField()->resignFirstResponder();
                                                        });
}

void WithdrawVerificationTableViewCell::textFieldDidBeginEditing(pf::TextField *field)
{
    // Ending the edit without typing therefore leaves an empty field, not the earlier password.
    field->setText(QString());
}
