#pragma once

#include <QString>

// The phone verification's notifications.
// Posted with the verified phone (text) when a right code was confirmed.
inline const QString PhoneVerificationViewControllerDidVerifyNotification =
    QStringLiteral("PhoneVerificationViewControllerDidVerifyNotification");
// Every phone and code cell ends editing.
inline const QString PhoneVerificationViewControllerRequestResignFirstResponderNotification =
    QStringLiteral("PhoneVerificationViewControllerRequestResignFirstResponderNotification");
// Every phone and code cell asks to edit; the screen's rules let only allowed fields begin.
inline const QString PhoneVerificationViewControllerRequestBecomeFirstResponderNotification =
    QStringLiteral("PhoneVerificationViewControllerRequestBecomeFirstResponderNotification");
// A code was sent: the code button counts down.
inline const QString PhoneVerificationViewControllerRequestTimeCountNotification =
    QStringLiteral("PhoneVerificationViewControllerRequestTimeCountNotification");
