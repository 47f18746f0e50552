#pragma once

#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"

// The profile editor's row of a social account: the vendor's 25-point status icon, its name, and
// its binding status at the right.
class UserVendorTableViewCell : public UserInfoTableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kIconSide = 25;

    UserVendorTableViewCell(qint64 style, const QString &reuseIdentifier);

protected:
    void layoutSubviews() override;
};
