#pragma once

#include <QString>

// The last number a phone screen asked a code for, kept in the user defaults per screen class,
// application and portal, so that each screen pre-fills its own last number.
class PhoneNumberStorage
{
public:
    PhoneNumberStorage() = delete;

    // The MD5 (lower-case hex) of "<class>_<app id>_<portal id>", "(null)" standing for no portal.
    static QString phoneNumberKey(const QString &className);
    // An empty number is not stored.
    static void syncPhoneNumberIfNeeded(const QString &className, const QString &phoneNumber);
    static QString fetchPhoneNumber(const QString &className);
};
