#include "App/Bridges/Payment/AlipayResultCheck.h"

#include "App/Bridges/Payment/RsaSignatureVerifier.h"
#include "Vendors/Alipay/AlipayResult.h"

#include <optional>

namespace {

std::optional<RsaSignatureVerifier::Digest> digestNamed(const QString &signType)
{
    if (signType.isEmpty() || signType == QLatin1String("RSA2"))
        return RsaSignatureVerifier::Digest::Sha256;
    if (signType == QLatin1String("RSA"))
        return RsaSignatureVerifier::Digest::Sha1;
    return std::nullopt;
}

// The order's own signature fields are the merchant's, not part of what the platform signs.
bool isOrderSignatureField(const QString &key)
{
    return key == QLatin1String("sign") || key == QLatin1String("sign_type");
}

} // namespace

bool AlipayResultCheck::isSuccess(const AlipayResult &result, const OrderFields &order, const QString &publicKey)
{
    return result.resultStatus() == AlipayResult::StatusPaid
        && result.signedValueForKey(QStringLiteral("success")) == QLatin1String("true")
        && isResultOfOrder(result, order) && isSignatureValid(result, publicKey);
}

bool AlipayResultCheck::isResultOfOrder(const AlipayResult &result, const OrderFields &order)
{
    if (order.isEmpty())
        return false;
    for (const auto &[key, value] : order) {
        if (!isOrderSignatureField(key) && result.signedValueForKey(key) != value)
            return false;
    }
    return true;
}

bool AlipayResultCheck::isSignatureValid(const AlipayResult &result, const QString &publicKey)
{
    const QString &signedString = result.signedString();
    const auto digest = digestNamed(result.signType());
    if (signedString.isEmpty() || !digest)
        return false;
    const auto signature =
        QByteArray::fromBase64Encoding(result.sign().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!signature)
        return false;
    return RsaSignatureVerifier::verify(signedString.toUtf8(), *signature, publicKey, *digest);
}
