#pragma once

#include <QString>

class QObject;

// What a step screen of the account forms hands its delegate (the flow or form screen below
// it): the values typed, and the requests to go on or back. The step never talks to the server
// and never pops itself.
class JurvanRegistrationStepViewDelegate
{
public:
    virtual ~JurvanRegistrationStepViewDelegate() = default;

    virtual void navigationBackButtonTapped(QObject *sender) = 0;
    virtual void nextStepButtonTapped(QObject *sender) = 0;
    virtual QString phoneNumber() const = 0;
    virtual void setPhoneNumber(const QString &phoneNumber) = 0;
    virtual QString password() const = 0;
    virtual void setPassword(const QString &password) = 0;
};
