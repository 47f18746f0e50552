#pragma once

#include <QByteArray>
#include <QString>

// RSA signature checks through OpenSSL's libcrypto (EVP): whether a signature (PKCS #1 v1.5) of
// a message verifies against a public key. The key is the SubjectPublicKeyInfo as PEM text
// ("-----BEGIN PUBLIC KEY-----") or as the bare base64 of its DER, the form payment platforms
// hand out. A key that does not read, is not RSA, or a signature that does not verify answers
// false; nothing is logged. Any thread.
class RsaSignatureVerifier
{
public:
    enum class Digest { Sha1, Sha256 };

    RsaSignatureVerifier() = delete;

    static bool verify(const QByteArray &message, const QByteArray &signature, const QString &publicKey,
                       Digest digest);
};
