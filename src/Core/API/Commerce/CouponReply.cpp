#include "Core/API/Commerce/CouponReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>

namespace {

QJsonValue couponReplyEntry(const QJsonValue &reply, const char *key)
{
    return reply.toObject().value(QLatin1String(key));
}

bool couponCodeReadsZero(const QJsonValue &code)
{
    return JurvanAPIUtil::stringOrNilOfData(code) == QLatin1String("0");
}

} // namespace

CouponReply::CouponReply(const QJsonValue &reply, const std::optional<pf::Error> &error) : m_reply(reply), m_error(error) {}

CouponReply::Completion CouponReply::judging(Block block)
{
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(CouponReply(reply, error));
    };
}

bool CouponReply::accepted() const
{
    return !m_error && couponCodeReadsZero(couponReplyEntry(m_reply, "code"));
}

bool CouponReply::refused() const
{
    const QJsonValue code = couponReplyEntry(m_reply, "code");
    return !code.isUndefined() && !code.isNull() && !couponCodeReadsZero(code);
}

QString CouponReply::message() const
{
    return m_error ? QString() : JurvanAPIUtil::stringOrNilOfData(couponReplyEntry(m_reply, "message"));
}
