#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>

// The "code" of the member replies ("member/create", "member/bind") and what it means: 0 is
// success; five codes have fixed texts to show; any other code is a refusal too.
class MemberReplyCode
{
public:
    // The code of a code request for a number that another account holds.
    static constexpr qint32 kPhoneTakenCode = 79;

    MemberReplyCode() = delete;

    // The reply's "code" as a whole number (a numeric text included); 0 when there is none.
    static qint32 codeOf(const QJsonValue &reply);
    // The reply's "code" read as a plain whole number (a text with anything but digits reads 0):
    // whether it is not 0, and whether it says the number another account holds is taken.
    static bool refuses(const QJsonValue &reply);
    static bool saysPhoneTaken(const QJsonValue &reply);
    // Null for a code without a fixed text.
    static QString textForCode(qint32 code);
    // What a refused reply puts under "error": the code's text, else the server's message, else
    // the 10002 error with the description. Invalid for a successful reply (a dictionary whose
    // code is 0).
    static QVariant refusalOf(const QJsonValue &reply, const QString &description);
};
