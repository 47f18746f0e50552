#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace sample {

// The payment platform's side of a sample payment: results signed with the sample's test key
// ("keys/payment-sample-private.pem" of the data folder, RSA, SHA-256), whose public half the
// sample's payment-channel list hands out. The key is for the sample only; it protects nothing.
// A data folder without the key signs nothing. Any thread.
class PaymentSigner {
public:
    static inline const QString KeyFile = QStringLiteral("keys/payment-sample-private.pem");

    PaymentSigner();
    ~PaymentSigner();
    PaymentSigner(const PaymentSigner &) = delete;
    PaymentSigner &operator=(const PaymentSigner &) = delete;

    // A folder without the key file is fine; false only for a key file that does not read.
    bool load(const QString &dataFolder, QString *error);
    bool canSign() const;
    // The base64 signature of the text's UTF-8 bytes; null when nothing can sign.
    QString sign(const QString &text) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};

} // namespace sample
