#include "ViewControllers/Registration/PhoneBindingReplies.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "ViewControllers/Registration/AccountRefusalText.h"

bool PhoneBindingReplies::OwnSMS::isOffered() const
{
    const bool noNumber =
        number.isEmpty() && mobileNumber.isEmpty() && unicomNumber.isEmpty() && telcomNumber.isEmpty();
    return !text.isEmpty() && !noNumber;
}

bool PhoneBindingReplies::isAccepted(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    return ReplyVerdict(reply, error).accepted();
}

PhoneBindingReplies::OwnSMS PhoneBindingReplies::ownSMSOfReply(const QJsonObject &data)
{
    const QJsonValue upInfo = data.value(QStringLiteral("upInfo"));
    auto text = [&upInfo](const char *key) {
        const QJsonValue value = upInfo[QString::fromUtf8(key)];
        return value.isString() ? value.toString() : QString();
    };
    return {text("msg"), text("to"), text("移动"), text("联通"), text("电信")};
}

QString PhoneBindingReplies::sendRefusal(const QJsonObject &data, const std::optional<pf::Error> &error)
{
    const bool taken = !error && MemberReplyCode::saysPhoneTaken(data);
    return taken ? PhoneTakenText : AccountRefusalText::fromReply(data, SendFailedText);
}

QString PhoneBindingReplies::verifyRefusal(const QJsonValue &reply)
{
    return AccountRefusalText::fromReply(reply, VerifyFailedText);
}

QString PhoneBindingReplies::bindRefusal(const QVariant &error)
{
    return AccountRefusalText::fromErrorValue(error, BindFailedText);
}

QString PhoneBindingReplies::registerRefusal(const QVariant &error)
{
    return AccountRefusalText::fromErrorValue(error, RegisterFailedText);
}
