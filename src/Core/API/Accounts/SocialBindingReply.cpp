#include "Core/API/Accounts/SocialBindingReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/TextBoolean.h"
#include "Core/API/Accounts/SocialVendors.h"

namespace {

const QString errorKey = QStringLiteral("error");
const QString bindingCodeKey = QStringLiteral("code");

pf::Error unsucceedError()
{
    return pf::Error(JurvanUnsucceedErrorDomain, JurvanSDLibraryBase::UnsucceedErrorCode);
}

} // namespace

SocialBindingReply::SocialBindingReply(const QJsonValue &reply, const std::optional<pf::Error> &transportError)
    : m_reply(reply.toObject()), m_error(transportError ? transportError : refusal(reply))
{
    if (!transportError)
        m_result = m_reply.toVariantMap();
}

bool SocialBindingReply::isPhoneBindingNeededData(const QJsonValue &value)
{
    return value.isObject()
        && TextBoolean::boolValue(JurvanAPIUtil::stringOrNilOfData(value[QStringLiteral("phone")]));
}

std::optional<pf::Error> SocialBindingReply::refusal(const QJsonValue &reply)
{
    if (!reply.isObject() || reply.toObject().contains(errorKey))
        return unsucceedError();
    // A refusal may also come as a non-zero code without an "error".
    const auto code = JurvanAPIUtil::numberOrNilOfData(reply[bindingCodeKey]);
    if (code && *code != 0)
        return unsucceedError();
    return std::nullopt;
}

void SocialBindingReply::store()
{
    if (!m_error) {
        const QString token = JurvanAPIUtil::stringOrNilOfData(m_reply.value(JurvanSDLibraryBase::TokenKey));
        if (!isPhoneBindingNeededData(m_reply))
            storeSignedInUser(token);
        else if (!token.isEmpty())
            JurvanSDLibraryAccount::setToken(token);
    }
    copyErrorTextAsMessage();
}

void SocialBindingReply::storeSignedInUser(const QString &token)
{
    const QJsonObject me = m_reply.value(MeKey).toObject();
    auto user = JurvanUser::fromDictionary(me);
    if (!user || token.isEmpty()) {
        m_error = unsucceedError();
        return;
    }
    JurvanSDLibraryAccount::setToken(token);
    JurvanSDLibraryAccount::setUser(user);
    m_result.insert(MeKey, QVariant::fromValue(pf::CodingPtr(user)));
    storeVendors(me);
    WeiboStatusNotice::post(JurvanSDLibraryColumns::clipsWithColumnsData(me.value(QStringLiteral("navi"))));
}

void SocialBindingReply::storeVendors(const QJsonObject &me)
{
    const QJsonValue vendors = me.value(VendorsKey).isArray() ? me.value(VendorsKey) : m_reply.value(VendorsKey);
    if (!vendors.isArray()) {
        m_result.remove(VendorsKey);
        return;
    }
    SocialVendors::didGetVendorsData(vendors);
    QVariantList stored;
    for (const auto &vendor : JurvanSDLibraryAccount::getVendors().value_or(JurvanSDLibraryAccount::VendorList()))
        stored.append(QVariant::fromValue(pf::CodingPtr(vendor)));
    m_result.insert(VendorsKey, stored);
}

void SocialBindingReply::copyErrorTextAsMessage()
{
    const QJsonValue error = m_reply.value(errorKey);
    if (error.isString() && JurvanAPIUtil::stringOrNilOfData(m_reply.value(MessageKey)).isNull())
        m_result.insert(MessageKey, error.toString());
}
