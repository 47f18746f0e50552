#pragma once

#include "sample/PartSpools.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace sample {

struct RecordedRequest;
struct ServerState;

// What a route's action did: an outcome the route's variants choose by, values for "$action.…"
// and, after a sign-in, the user the rest of the reply is about.
struct ActionResult {
    QString outcome;
    QJsonObject values;
    std::optional<qint64> userId;
};

// The few steps a route file cannot express: signing in and out, binding a social account,
// registering a member or binding a phone number (both give the phone a sign-in account),
// granting an upload token, keeping a posted picture and signing a payment result; the check and confirmation of a
// registration by SMS; the product lines and amount of a placed order.
class ActionRunner {
public:
    // The SMS code the sample accepts for every phone number.
    static inline const QString SampleSmsCode = QStringLiteral("123456");
    // The SMS text a user sends to register by SMS.
    static inline const QString SampleSmsText = QStringLiteral("YX8848");

    explicit ActionRunner(ServerState &state);

    // Nothing for an action name this server does not know.
    std::optional<ActionResult> run(const QString &action, const RecordedRequest &request,
                                    const PartSpools &spools = {}) const;

private:
    ActionResult signIn(const RecordedRequest &request) const;
    ActionResult signOut(const RecordedRequest &request) const;
    ActionResult bindSocial(const RecordedRequest &request) const;
    ActionResult grantUpload() const;
    ActionResult storePicture(const PartSpools &spools) const;
    ActionResult registerMember(const RecordedRequest &request) const;
    ActionResult bindPhone(const RecordedRequest &request) const;
    ActionResult signPayment(const RecordedRequest &request) const;
    ActionResult priceOrder(const RecordedRequest &request) const;
    ActionResult checkMember(const RecordedRequest &request) const;
    ActionResult confirmMember(const RecordedRequest &request) const;
    std::optional<ActionResult> refusedPhone(const RecordedRequest &request, std::optional<qint64> owner) const;
    void addPhoneAccount(const RecordedRequest &request, qint64 userId) const;
    // A new user of the nickname and avatar of the request; its id.
    qint64 addMember(const RecordedRequest &request, const QString &phone) const;
    std::optional<QJsonObject> account(const QString &field, const QString &value) const;
    std::optional<QJsonObject> firstRecord(const QString &collection, const QString &field, const QString &value) const;
    ActionResult openSession(qint64 userId) const;

    ServerState &state_;
};

} // namespace sample
