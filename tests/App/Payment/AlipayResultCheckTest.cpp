#include "App/Payment/PaymentTestSupport.h"

#include "App/Bridges/Payment/AlipayOrderString.h"
#include "App/Bridges/Payment/AlipayResultCheck.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

// A key of the test's own, which the platform never used.
class OtherKey
{
public:
    OtherKey() : m_key(EVP_RSA_gen(1024), &EVP_PKEY_free) {}

    QString publicKeyBase64() const
    {
        unsigned char *der = nullptr;
        const int length = i2d_PUBKEY(m_key.get(), &der);
        const QByteArray bytes(reinterpret_cast<const char *>(der), length);
        OPENSSL_free(der);
        return QString::fromLatin1(bytes.toBase64());
    }
    QString sign(const QString &text) const
    {
        const QByteArray message = text.toUtf8();
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t length = 0;
        const auto *bytes = reinterpret_cast<const unsigned char *>(message.constData());
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get());
        EVP_DigestSign(context.get(), nullptr, &length, bytes, size_t(message.size()));
        QByteArray signature(qsizetype(length), Qt::Uninitialized);
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, bytes,
                       size_t(message.size()));
        return QString::fromLatin1(signature.left(qsizetype(length)).toBase64());
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

QString pem(const QString &base64Der)
{
    QString text = QStringLiteral("-----BEGIN PUBLIC KEY-----\n");
    for (qsizetype at = 0; at < base64Der.size(); at += 64)
        text += base64Der.mid(at, 64) + QLatin1Char('\n');
    return text + QStringLiteral("-----END PUBLIC KEY-----\n");
}

QVariantMap withResult(QVariantMap resultDic, const QString &result)
{
    resultDic.insert(QStringLiteral("result"), result);
    return resultDic;
}

class AlipayResultCheckTest : public PaymentTest
{
protected:
    AlipayResultCheckTest()
        : order(AlipayOrderString::fromParams(orderParams("5101", "15.50"))),
          fields(AlipayOrderString::pairsFromParams(orderParams("5101", "15.50"))),
          paid(cashierResult(order, AlipayResult::StatusPaid))
    { }

    bool accepted(const QVariantMap &resultDic, const QString &key) const
    {
        return AlipayResultCheck::isSuccess(AlipayResult(resultDic), fields, key);
    }
    QString paidResult() const { return paid.value(QStringLiteral("result")).toString(); }
    QString paidSignature() const { return AlipayResult(paid).sign(); }

    const QString order;
    const AlipayResultCheck::OrderFields fields;
    const QVariantMap paid;
};

TEST_F(AlipayResultCheckTest, ASignedPaidResultOfTheOrderIsASuccessUnderEitherKeyForm)
{
    ASSERT_FALSE(publicKey().isEmpty()) << "the channel list carries the key";
    EXPECT_TRUE(paidResult().startsWith(order + QStringLiteral("&success=\"true\"&sign_type=\"RSA2\"&sign=\"")));
    EXPECT_TRUE(accepted(paid, publicKey()));
    EXPECT_TRUE(accepted(paid, pem(publicKey())));
}

TEST_F(AlipayResultCheckTest, EveryTamperedResultIsRefused)
{
    const QString other = AlipayOrderString::fromParams(orderParams("5102", "18.00"));
    const QString otherPaid = cashierResult(other, AlipayResult::StatusPaid).value("result").toString();
    const QString signedPart = AlipayResult(paid).signedString();
    const QString tail = QStringLiteral("&sign_type=\"RSA2\"&sign=\"%1\"");
    QString flipped = paidSignature();
    flipped[5] = flipped[5] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    const struct
    {
        const char *name;
        QString result;
        bool signatureHolds;
    } cases[] = {
        {"one byte of the fee changed", QString(paidResult()).replace("15.50", "15.51"), false},
        {"one byte of the signature changed", signedPart + tail.arg(flipped), false},
        {"the result of another order", otherPaid, true},
        {"this order with another order's signature",
         signedPart + tail.arg(AlipayResult({{"result", otherPaid}}).sign()), false},
        {"an empty signature", signedPart + tail.arg(QString()), false},
        {"no signature", signedPart + QStringLiteral("&sign_type=\"RSA2\""), false},
        {"a signature that is not base64", signedPart + tail.arg(QStringLiteral("%%not*base64%%")), false},
        {"a scheme the check does not know",
         signedPart + QStringLiteral("&sign_type=\"MD5\"&sign=\"%1\"").arg(paidSignature()), false},
        {"a signature by another key", signedPart + tail.arg(OtherKey().sign(signedPart)), false},
        {"nothing signed", order, false},
        {"the quotes taken out", QString(paidResult()).remove(QLatin1Char('"')), false},
    };
    for (const auto &c : cases) {
        const QVariantMap tampered = withResult(paid, c.result);
        EXPECT_FALSE(accepted(tampered, publicKey())) << c.name;
        EXPECT_EQ(AlipayResultCheck::isSignatureValid(AlipayResult(tampered), publicKey()), c.signatureHolds) << c.name;
    }
}

// Signed here with a key of the test's own, so that only the verdict's place differs.
TEST_F(AlipayResultCheckTest, OnlyASignedVerdictCounts)
{
    const OtherKey key;
    const QString verdict = order + QStringLiteral("&success=\"true\"");
    const QString tail = QStringLiteral("&sign_type=\"RSA2\"&sign=\"%1\"");
    EXPECT_TRUE(accepted(withResult(paid, verdict + tail.arg(key.sign(verdict))), key.publicKeyBase64()));
    EXPECT_FALSE(accepted(withResult(paid, order + tail.arg(key.sign(order)) + "&success=\"true\""),
                          key.publicKeyBase64()));
    const QString refused = order + QStringLiteral("&success=\"false\"");
    EXPECT_FALSE(accepted(withResult(paid, refused + tail.arg(key.sign(refused))), key.publicKeyBase64()));
}

TEST_F(AlipayResultCheckTest, AResultIsRefusedUnderAKeyThatDidNotSignIt)
{
    EXPECT_FALSE(accepted(paid, OtherKey().publicKeyBase64()));
    EXPECT_FALSE(accepted(paid, QString()));
    EXPECT_FALSE(accepted(paid, QStringLiteral("bm90IGEga2V5")));
    EXPECT_FALSE(accepted(paid, publicKey() + QStringLiteral("AAAA"))) << "bytes after the key";
}

TEST_F(AlipayResultCheckTest, OnlyStatus9000IsPaid)
{
    const struct
    {
        int status;
        bool hasResult;
    } cases[] = {{AlipayResult::StatusPaid, true},
                 {AlipayResult::StatusProcessing, true},
                 {AlipayResult::StatusCancelled, false},
                 {AlipayResult::StatusNetworkError, false}};
    for (const auto &c : cases) {
        const QVariantMap resultDic = cashierResult(order, c.status);
        const AlipayResult result(resultDic);
        EXPECT_EQ(result.resultStatus(), c.status);
        EXPECT_EQ(!result.result().isEmpty(), c.hasResult) << c.status;
        EXPECT_EQ(accepted(resultDic, publicKey()), c.status == AlipayResult::StatusPaid) << c.status;
        if (c.hasResult) {
            EXPECT_TRUE(AlipayResultCheck::isSignatureValid(result, publicKey())) << c.status;
        }
    }
}

} // namespace
