#pragma once

#include <QList>
#include <QPair>
#include <QString>

class AlipayResult;

// Whether a payment result means the order was paid: the status is 9000, the signed part of the
// result says "success" is "true", that part carries every field of the order that was sent with
// the same value (a signed result of another order is not this order's), and the signature
// verifies against the configured public key with the scheme the result names ("RSA2" SHA-256,
// "RSA" SHA-1; SHA-256 when it names none). A missing, malformed or wrong signature, an unknown
// scheme or an unusable key is a failure. Any thread.
class AlipayResultCheck
{
public:
    using OrderFields = QList<QPair<QString, QString>>;

    AlipayResultCheck() = delete;

    static bool isSuccess(const AlipayResult &result, const OrderFields &order, const QString &publicKey);
    static bool isSignatureValid(const AlipayResult &result, const QString &publicKey);
    static bool isResultOfOrder(const AlipayResult &result, const OrderFields &order);
};
