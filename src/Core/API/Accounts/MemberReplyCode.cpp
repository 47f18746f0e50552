#include "Core/API/Accounts/MemberReplyCode.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/RecordReader.h"

namespace {

qint32 plainMemberCodeOf(const QJsonValue &reply)
{
    return JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("code")]).toInt();
}

} // namespace

bool MemberReplyCode::refuses(const QJsonValue &reply)
{
    return plainMemberCodeOf(reply) != 0;
}

bool MemberReplyCode::saysPhoneTaken(const QJsonValue &reply)
{
    return plainMemberCodeOf(reply) == kPhoneTakenCode;
}

qint32 MemberReplyCode::codeOf(const QJsonValue &reply)
{
    return RecordReader::intValue(JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("code")]));
}

QString MemberReplyCode::textForCode(qint32 code)
{
    switch (code) {
    case 2:
        return QStringLiteral("昵称不可用");
    case 77:
        return QStringLiteral("密码不能为空");
    case 78:
        return QStringLiteral("昵称已使用");
    case 79:
        return QStringLiteral("电话已使用");
    case 80:
        return QStringLiteral("验证码不正确");
    default:
        return {};
    }
}

QVariant MemberReplyCode::refusalOf(const QJsonValue &reply, const QString &description)
{
    if (!reply.isObject())
        return JurvanSDLibraryBase::unsucceedErrorValue(description);
    const qint32 code = codeOf(reply);
    if (code == 0)
        return {};
    const QString text = textForCode(code);
    if (!text.isNull())
        return text;
    const QJsonValue message = reply[QStringLiteral("message")];
    if (message.isString() && !message.toString().isEmpty())
        return message.toString();
    return JurvanSDLibraryBase::unsucceedErrorValue(description);
}
