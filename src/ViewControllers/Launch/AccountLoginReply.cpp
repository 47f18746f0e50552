/*
 * Turns a sign-in reply into either a refusal or a signed-in user, checking in order the error and
 * shape of the reply, the "auth" code, then user and token. A null message is the mark of success,
 * so every refusal has to carry a non-null text.
 */
#include "ViewControllers/Launch/AccountLoginReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"

#include <QJsonArray>
#include <QJsonObject>

QString AccountLoginReply::messageForAuth(qint32 auth)
{
    switch (auth) {
    case 0:
        // A null string, as read() and succeeded() test isNull().
        return {};
    case 97:
        return QStringLiteral("过期");
    case 98:
        return QStringLiteral("被禁用");
    case 99:
        return QStringLiteral("用户不存在");
    case 100:
        return QStringLiteral("密码不正确");
    default:
        return FailedText;
    }
}

AccountLoginReply AccountLoginReply::refused(const QString &message)
{
    AccountLoginReply outcome;
    outcome.m_message = message;
    return outcome;
}

AccountLoginReply AccountLoginReply::read(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject() || reply.toObject().isEmpty())
        return refused(FailedText);
    // A code of 99 ends here with its own text; an unlisted one such as 5 ends with FailedText.
    const QString refusal =
        messageForAuth(RecordReader::intValue(JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("auth")])));
    if (!refusal.isNull())
        return refused(refusal);
    const QJsonValue userData = reply[QStringLiteral("user")];
    AccountLoginReply outcome;
    if (userData.isObject() && !userData.toObject().isEmpty())
        outcome.m_user = JurvanUser::fromDictionary(userData);
    outcome.m_token = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("token")]);
    // Without its token a user cannot be signed in: every later request would go out anonymous.
    if (!outcome.m_user || outcome.m_token.isEmpty())
        return refused(FailedText);
    if (reply[QStringLiteral("columns")].isArray() && !reply[QStringLiteral("columns")].toArray().isEmpty())
        outcome.m_columns = reply[QStringLiteral("columns")];
    // Vendors sit inside the user's dictionary, columns beside it; an empty vendors array is kept,
    // an empty columns array is not.
    if (userData[QStringLiteral("vendors")].isArray())
        outcome.m_vendors = userData[QStringLiteral("vendors")];
    return outcome;
}
