#pragma once

#include "ViewControllers/Registration/JurvanRegistrationStepViewDelegate.h"

// The delegate of the details step: the avatar and nickname of the new account besides the
// password.
class JurvanRegistrationStepConfirmDetailViewDelegate : public virtual JurvanRegistrationStepViewDelegate
{
public:
    virtual QString avatarImageId() const = 0;
    virtual void setAvatarImageId(const QString &avatarImageId) = 0;
    virtual QString nickName() const = 0;
    virtual void setNickName(const QString &nickName) = 0;
};
