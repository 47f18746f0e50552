#include "sample/PaymentSigner.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace sample {

struct PaymentSigner::Key {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey{nullptr, &EVP_PKEY_free};
};

PaymentSigner::PaymentSigner() = default;

PaymentSigner::~PaymentSigner() = default;

bool PaymentSigner::load(const QString &dataFolder, QString *error)
{
    QFile file(dataFolder + QLatin1Char('/') + KeyFile);
    if (!file.exists())
        return true;
    const QByteArray pem = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    auto key = std::make_unique<Key>();
    if (bio)
        key->pkey.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    ERR_clear_error();
    if (!key->pkey) {
        *error = QStringLiteral("the payment key %1 does not read").arg(file.fileName());
        return false;
    }
    key_ = std::move(key);
    return true;
}

bool PaymentSigner::canSign() const
{
    return key_ != nullptr;
}

QString PaymentSigner::sign(const QString &text) const
{
    if (!key_)
        return QString();
    const QByteArray message = text.toUtf8();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t length = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(message.constData());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_->pkey.get()) != 1
        || EVP_DigestSign(context.get(), nullptr, &length, bytes, size_t(message.size())) != 1) {
        ERR_clear_error();
        return QString();
    }
    QByteArray signature(qsizetype(length), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, bytes,
                       size_t(message.size()))
        != 1) {
        ERR_clear_error();
        return QString();
    }
    signature.truncate(qsizetype(length));
    return QString::fromLatin1(signature.toBase64());
}

} // namespace sample
