#pragma once

#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"

// The profile editor's avatar row: the round 50-point avatar at the left instead of the title,
// the value beside it.
class UserAvatarTableViewCell : public UserInfoTableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 60;
    static constexpr qreal kAvatarSide = 50;

    UserAvatarTableViewCell(qint64 style, const QString &reuseIdentifier);

protected:
    void layoutSubviews() override;
};
