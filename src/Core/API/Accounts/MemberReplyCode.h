#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>

// The "code" of the member replies ("member/create", "member/bind") and what it means: 0 is
// success; five codes have fixed texts to show; any other code is a refusal too.
class MemberReplyCode
{
public:
    MemberReplyCode() = delete;

    // The reply's "code" as a whole number (a numeric text included); 0 when there is none.
    static qint32 codeOf(const QJsonValue &reply);
    // Null for a code without a fixed text.
    static QString textForCode(qint32 code);
    // What a refused reply puts under "error": the code's text, else the server's message, else
    // the 10002 error with the description. Invalid for a successful reply (a dictionary whose
    // code is 0).
    static QVariant refusalOf(const QJsonValue &reply, const QString &description);
};
