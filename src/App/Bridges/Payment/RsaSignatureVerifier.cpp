#include "App/Bridges/Payment/RsaSignatureVerifier.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

KeyPointer fromPem(const QByteArray &pem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    return KeyPointer(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
}

KeyPointer fromBase64Der(const QByteArray &text)
{
    QByteArray compact = text;
    compact.replace('\n', QByteArray()).replace('\r', QByteArray()).replace(' ', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray der = decoded.decoded;
    if (!decoded || der.isEmpty())
        return KeyPointer(nullptr, &EVP_PKEY_free);
    const auto *start = reinterpret_cast<const unsigned char *>(der.constData());
    const unsigned char *cursor = start;
    KeyPointer key(d2i_PUBKEY(nullptr, &cursor, long(der.size())), &EVP_PKEY_free);
    // Bytes after the key mean it is not the key it claims to be.
    if (cursor != start + der.size())
        key.reset();
    return key;
}

KeyPointer rsaPublicKey(const QString &publicKey)
{
    const QByteArray text = publicKey.trimmed().toLatin1();
    KeyPointer key = text.startsWith("-----BEGIN") ? fromPem(text) : fromBase64Der(text);
    if (key && EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA)
        key.reset();
    // Failed reads leave their reasons queued; they are not this thread's next caller's.
    ERR_clear_error();
    return key;
}

} // namespace

bool RsaSignatureVerifier::verify(const QByteArray &message, const QByteArray &signature, const QString &publicKey,
                                  Digest digest)
{
    if (signature.isEmpty())
        return false;
    const KeyPointer key = rsaPublicKey(publicKey);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const EVP_MD *md = digest == Digest::Sha256 ? EVP_sha256() : EVP_sha1();
    const auto *signatureBytes = reinterpret_cast<const unsigned char *>(signature.constData());
    const auto *messageBytes = reinterpret_cast<const unsigned char *>(message.constData());
    const bool verified = context && EVP_DigestVerifyInit(context.get(), nullptr, md, nullptr, key.get()) == 1
                       && EVP_DigestVerify(context.get(), signatureBytes, size_t(signature.size()), messageBytes,
                                           size_t(message.size()))
                              == 1;
    ERR_clear_error();
    return verified;
}
