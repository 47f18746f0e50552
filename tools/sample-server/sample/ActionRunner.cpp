#include "sample/ActionRunner.h"

#include "sample/RecordFilter.h"
#include "sample/RecordedRequest.h"
#include "sample/ServerState.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace sample {

namespace {

QString passwordDigest(const RecordedRequest &request)
{
    return QString::fromLatin1(QCryptographicHash::hash(request.param(QStringLiteral("password")).toUtf8(),
                                                        QCryptographicHash::Sha256).toHex());
}

// Prices travel as texts with two decimals ("6.00"); sums are kept in whole cents.
qint64 centsOf(const QJsonValue &price)
{
    return qRound64(price.toVariant().toString().toDouble() * 100);
}

QString textOfCents(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// A field of an order string (key="value" pairs joined by "&"); null when absent.
QString orderStringField(const QString &orderString, const QString &key)
{
    const QRegularExpression field(QStringLiteral("(?:^|&)%1=\"([^\"]*)\"").arg(QRegularExpression::escape(key)));
    const QRegularExpressionMatch match = field.match(orderString);
    return match.hasMatch() ? match.captured(1) : QString();
}

qint64 nextUserId(const QJsonArray &users)
{
    qint64 highest = 0;
    for (const QJsonValue &user : users)
        highest = qMax(highest, qint64(user.toObject().value("userId").toDouble()));
    return highest + 1;
}

} // namespace

ActionRunner::ActionRunner(ServerState &state) : state_(state)
{
}

std::optional<ActionResult> ActionRunner::run(const QString &action, const RecordedRequest &request,
                                              const PartSpools &spools) const
{
    if (action == QLatin1String("signIn"))
        return signIn(request);
    if (action == QLatin1String("signOut"))
        return signOut(request);
    if (action == QLatin1String("bindSocial"))
        return bindSocial(request);
    if (action == QLatin1String("grantUpload"))
        return grantUpload();
    if (action == QLatin1String("storePicture"))
        return storePicture(spools);
    if (action == QLatin1String("registerMember"))
        return registerMember(request);
    if (action == QLatin1String("bindPhone"))
        return bindPhone(request);
    if (action == QLatin1String("signPayment"))
        return signPayment(request);
    if (action == QLatin1String("priceOrder"))
        return priceOrder(request);
    if (action == QLatin1String("checkMember"))
        return checkMember(request);
    if (action == QLatin1String("confirmMember"))
        return confirmMember(request);
    return std::nullopt;
}

ActionResult ActionRunner::signIn(const RecordedRequest &request) const
{
    const auto found = account(QStringLiteral("username"), request.param(QStringLiteral("username")));
    if (!found)
        return {QStringLiteral("unknownUser"), {}, std::nullopt};
    // Sample accounts keep only a digest of their password.
    if (passwordDigest(request) != found->value("passwordSha256").toString())
        return {QStringLiteral("wrongPassword"), {}, std::nullopt};
    return openSession(qint64(found->value("userId").toDouble()));
}

ActionResult ActionRunner::signOut(const RecordedRequest &request) const
{
    state_.sessions.close(QString::fromLatin1(request.header("token")));
    return {QStringLiteral("ok"), {}, std::nullopt};
}

ActionResult ActionRunner::bindSocial(const RecordedRequest &request) const
{
    if (request.param(QStringLiteral("token")).isEmpty() && request.param(QStringLiteral("openId")).isEmpty())
        return {QStringLiteral("missingCredentials"), {}, std::nullopt};
    const auto found = account(QStringLiteral("provider"), request.param(QStringLiteral("provider")));
    if (!found)
        return {QStringLiteral("unknownProvider"), {}, std::nullopt};
    return openSession(qint64(found->value("userId").toDouble()));
}

ActionResult ActionRunner::grantUpload() const
{
    const UploadStore::Grant grant = state_.uploads.grant();
    const QJsonObject values{
        {"token", grant.token},
        {"targetName", grant.targetName},
        {"expireSeconds", grant.expireSeconds},
    };
    return {QStringLiteral("ok"), values, std::nullopt};
}

// The picture of the "file" part, kept for the image host under a new id ("$action.imageId").
ActionResult ActionRunner::storePicture(const PartSpools &spools) const
{
    const auto spool = spools.value(QStringLiteral("file"));
    const auto key = spool ? state_.uploads.keepPicture(*spool) : std::nullopt;
    if (!key)
        return {QStringLiteral("noPicture"), {}, std::nullopt};
    return {QStringLiteral("ok"), QJsonObject{{"imageId", *key}}, std::nullopt};
}

ActionResult ActionRunner::registerMember(const RecordedRequest &request) const
{
    if (request.param(QStringLiteral("password")).isEmpty())
        return {QStringLiteral("missingPassword"), {}, std::nullopt};
    if (auto refused = refusedPhone(request, std::nullopt))
        return *refused;
    const qint64 userId = addMember(request, request.param(QStringLiteral("phone")));
    addPhoneAccount(request, userId);
    return openSession(userId);
}

qint64 ActionRunner::addMember(const RecordedRequest &request, const QString &phone) const
{
    const qint64 userId = nextUserId(state_.collections.all(QStringLiteral("users")));
    const QString nick = request.param(QStringLiteral("nick"));
    QJsonObject user{
        {"userId", userId},
        {"name", nick.isEmpty() ? QStringLiteral("云溪新人%1").arg(phone.isEmpty() ? QString::number(userId) : phone.right(4)) : nick},
        {"level", 1},
        {"role", 0},
        {"stat", QJsonObject{{"clips", 0}, {"likes", 0}, {"comments", 0}, {"follows", 0}, {"followers", 0}}},
    };
    if (!phone.isEmpty())
        user.insert("phone", phone);
    if (!request.param(QStringLiteral("avatar")).isEmpty())
        user.insert("avatar", request.param(QStringLiteral("avatar")));
    state_.collections.prepend(QStringLiteral("users"), user);
    return userId;
}

// "Not yet" at the first check of an SMS text, received from the second on.
ActionResult ActionRunner::checkMember(const RecordedRequest &request) const
{
    const QString code = request.param(QStringLiteral("code"));
    if (code != SampleSmsText)
        return {QStringLiteral("unknownCode"), {}, std::nullopt};
    return {state_.memberChecks.count(code) > 1 ? QStringLiteral("ok") : QStringLiteral("waiting"), {}, std::nullopt};
}

// The account of a registration by SMS: the signed-in user when there is one (a binding), else a
// new member; either way a fresh session.
ActionResult ActionRunner::confirmMember(const RecordedRequest &request) const
{
    if (request.param(QStringLiteral("code")) != SampleSmsText)
        return {QStringLiteral("badCode"), {}, std::nullopt};
    if (request.param(QStringLiteral("password")).isEmpty())
        return {QStringLiteral("missingPassword"), {}, std::nullopt};
    const auto signedIn = state_.sessions.userOf(QString::fromLatin1(request.header("token")));
    return openSession(signedIn ? *signedIn : addMember(request, QString()));
}

// The signed-in user gets the phone as a sign-in name; a social account that binds its phone
// (the request names the target) starts a fresh session.
ActionResult ActionRunner::bindPhone(const RecordedRequest &request) const
{
    const auto userId = state_.sessions.userOf(QString::fromLatin1(request.header("token")));
    if (!userId)
        return {QStringLiteral("notSignedIn"), {}, std::nullopt};
    if (auto refused = refusedPhone(request, userId))
        return *refused;
    addPhoneAccount(request, *userId);
    if (request.param(QStringLiteral("targetId")).isEmpty())
        return {QStringLiteral("ok"), {}, userId};
    return openSession(*userId);
}

std::optional<ActionResult> ActionRunner::refusedPhone(const RecordedRequest &request,
                                                       std::optional<qint64> owner) const
{
    const QString phone = request.param(QStringLiteral("phone"));
    if (phone.isEmpty())
        return ActionResult{QStringLiteral("missingPhone"), {}, std::nullopt};
    if (request.param(QStringLiteral("code")) != SampleSmsCode)
        return ActionResult{QStringLiteral("badCode"), {}, std::nullopt};
    const auto taken = account(QStringLiteral("phone"), phone);
    if (taken && (!owner || qint64(taken->value("userId").toDouble()) != *owner))
        return ActionResult{QStringLiteral("phoneTaken"), {}, std::nullopt};
    return std::nullopt;
}

void ActionRunner::addPhoneAccount(const RecordedRequest &request, qint64 userId) const
{
    const QString phone = request.param(QStringLiteral("phone"));
    state_.collections.prepend(QStringLiteral("accounts"), QJsonObject{
                                                              {"username", phone},
                                                              {"phone", phone},
                                                              {"passwordSha256", passwordDigest(request)},
                                                              {"userId", userId},
                                                          });
}

std::optional<QJsonObject> ActionRunner::account(const QString &field, const QString &value) const
{
    return firstRecord(QStringLiteral("accounts"), field, value);
}

std::optional<QJsonObject> ActionRunner::firstRecord(const QString &collection, const QString &field, const QString &value) const
{
    if (value.isEmpty())
        return std::nullopt;
    for (const QJsonValue &record : state_.collections.all(collection)) {
        const QJsonObject object = record.toObject();
        if (RecordFilter::texts(object.value(field)).contains(value))
            return object;
    }
    return std::nullopt;
}

ActionResult ActionRunner::openSession(qint64 userId) const
{
    const QString token = state_.sessions.open(userId);
    return {QStringLiteral("ok"), QJsonObject{{"token", token}}, userId};
}

// The payment platform's answer to an order string, as its client library hands it over: the
// asked status ("resultStatus", 9000 when none), and for 9000 and 8000 the order string with the
// verdict appended and signed; any other status carries no result. A paid order's id
// ("paidOrderId", the order string's "out_trade_no") is what the platform tells the merchant's
// server, so the route can mark that order paid.
ActionResult ActionRunner::signPayment(const RecordedRequest &request) const
{
    const QString order = request.param(QStringLiteral("orderString"));
    if (order.isEmpty())
        return {QStringLiteral("missingOrder"), {}, std::nullopt};
    if (!state_.payments.canSign())
        return {QStringLiteral("noKey"), {}, std::nullopt};
    QString status = request.param(QStringLiteral("resultStatus"));
    if (status.isEmpty())
        status = QStringLiteral("9000");
    QString result;
    if (status == QLatin1String("9000") || status == QLatin1String("8000")) {
        const QString verdict = order + QStringLiteral("&success=\"true\"");
        result = verdict + QStringLiteral("&sign_type=\"RSA2\"&sign=\"%1\"").arg(state_.payments.sign(verdict));
    }
    QJsonObject values{{"resultStatus", status}, {"memo", QString()}, {"result", result}};
    const QString paidOrder = orderStringField(order, QStringLiteral("out_trade_no"));
    if (status == QLatin1String("9000") && !paidOrder.isEmpty())
        values.insert(QStringLiteral("paidOrderId"), paidOrder);
    return {QStringLiteral("ok"), values, std::nullopt};
}

// The product lines of an order placed with "pids" and "amounts" (";"-separated, aligned), read
// from the product collections at their retail price, their sum and the new order's state: what
// the order pages show of a new order. A cash order waits for the seller (0 "待确认", paid on
// delivery), an online one ("pay" 1) for its payment (2 "待付款", unpaid). An unknown product or a
// count that is not a positive number gives "unknownProduct".
ActionResult ActionRunner::priceOrder(const RecordedRequest &request) const
{
    const QStringList ids = request.param(QStringLiteral("pids")).split(u';', Qt::SkipEmptyParts);
    const QStringList counts = request.param(QStringLiteral("amounts")).split(u';', Qt::SkipEmptyParts);
    if (ids.isEmpty() || ids.size() != counts.size())
        return {QStringLiteral("unknownProduct"), {}, std::nullopt};
    QJsonArray lines;
    qint64 turnover = 0;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        auto product = firstRecord(QStringLiteral("products"), QStringLiteral("id"), ids[i]);
        if (!product)
            product = firstRecord(QStringLiteral("commerceColumnProducts"), QStringLiteral("id"), ids[i]);
        const int count = counts[i].toInt();
        if (!product || count <= 0)
            return {QStringLiteral("unknownProduct"), {}, std::nullopt};
        const qint64 total = centsOf(product->value("price")) * count;
        turnover += total;
        lines.append(QJsonObject{{"id", product->value("id")}, {"name", product->value("name")},
                                 {"price", textOfCents(centsOf(product->value("price")))}, {"num", count},
                                 {"type", product->value("type")},
                                 {"image", product->value("images").toArray().first().toObject().value("imageId")},
                                 {"total", textOfCents(total)}});
    }
    const QString firstName = lines.first().toObject().value("name").toString();
    const bool online = request.param(QStringLiteral("pay")) == QLatin1String("1");
    const QJsonObject values{{"products", lines}, {"turnover", textOfCents(turnover)},
                             {"title", lines.size() > 1 ? firstName + QStringLiteral("等") : firstName},
                             {"status", online ? 2 : 0},
                             {"statusMessage", online ? QStringLiteral("待付款") : QStringLiteral("待确认")},
                             {"payStatusMessage", online ? QStringLiteral("未支付") : QStringLiteral("货到付款")}};
    return {QStringLiteral("ok"), values, std::nullopt};
}

} // namespace sample
