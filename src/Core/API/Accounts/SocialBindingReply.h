#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>

#include <optional>

// Turns the reply of a social-account binding into the caller's result dictionary and stores
// the identity it carries: the token (also while a phone number still has to be bound), then
// the user, the vendors, and the change notice. A refused or unusable reply stores nothing and
// never signs the current user out. GUI thread.
class SocialBindingReply
{
public:
    static inline const QString MeKey = QStringLiteral("me");
    static inline const QString VendorsKey = QStringLiteral("vendors");
    static inline const QString MessageKey = QStringLiteral("message");

    SocialBindingReply(const QJsonValue &reply, const std::optional<pf::Error> &transportError);

    // The reply's "phone" holds a true value: the account must bind a phone number first.
    static bool isPhoneBindingNeededData(const QJsonValue &value);

    // Stores what a usable reply carries; call once.
    void store();
    const QVariantMap &result() const { return m_result; }
    const std::optional<pf::Error> &error() const { return m_error; }

private:
    static std::optional<pf::Error> refusal(const QJsonValue &reply);
    void storeSignedInUser(const QString &token);
    void storeVendors(const QJsonObject &me);
    void copyErrorTextAsMessage();

    QJsonObject m_reply;
    QVariantMap m_result;
    std::optional<pf::Error> m_error;
};
