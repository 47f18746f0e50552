#pragma once

#include "Core/API/Accounts/MemberReplyCode.h"
#include "Platform/Foundation/Error.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

// What the server's answers to the phone-binding requests mean for the form: whether a request
// went through, the toast of a refusal, and the SMS a member may send oneself when no code
// comes. Any thread.
class PhoneBindingReplies
{
public:
    static inline const QString PhoneTakenText = QStringLiteral("电话已使用");
    static inline const QString SendFailedText = QStringLiteral("对不起，发送失败，请重新来过");
    static inline const QString VerifyFailedText = QStringLiteral("对不起，验证失败，请重新来过");
    static inline const QString BindFailedText = QStringLiteral("对不起，绑定失败，请重新来过");
    static inline const QString RegisterFailedText = QStringLiteral("对不起，注册失败，请重新来过");
    // The return code of a code request for a number that another account holds.
    static constexpr qint32 kPhoneTakenCode = MemberReplyCode::kPhoneTakenCode;

    // The text to send and the numbers to send it to (one for all carriers, or one per
    // carrier), as an accepted code request's "upInfo" carries them; a missing or non-text value
    // is empty.
    struct OwnSMS
    {
        QString text;
        QString number;
        QString mobileNumber;
        QString unicomNumber;
        QString telcomNumber;

        // A text and at least one number to send it to.
        bool isOffered() const;
    };

    PhoneBindingReplies() = delete;

    // No transport error and a success return code.
    static bool isAccepted(const QJsonValue &reply, const std::optional<pf::Error> &error);
    static OwnSMS ownSMSOfReply(const QJsonObject &data);
    // A refused code request: the number is taken (an answered request with code 79), else the
    // server's text or the screen's own.
    static QString sendRefusal(const QJsonObject &data, const std::optional<pf::Error> &error);
    static QString verifyRefusal(const QJsonValue &reply);
    // The "error" of a refused bind or member creation.
    static QString bindRefusal(const QVariant &error);
    static QString registerRefusal(const QVariant &error);
};
