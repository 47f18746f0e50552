#pragma once

#include "ViewControllers/Payment/FormConfirmVerifyTableViewCell.h"

// The phone row while no phone is known: the button ("验证手机") at the left margin and the
// empty number beside it.
class FormConfirmLeftVerifyTableViewCell : public FormConfirmVerifyTableViewCell
{
    Q_OBJECT

public:
    FormConfirmLeftVerifyTableViewCell(qint64 style, const QString &reuseIdentifier);

    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;
};
