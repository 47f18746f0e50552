/*
 * Carries a WeChat sign-in from the app's answer to the server binding as a chain of network
 * steps. A stored token is tried on the profile first; if that fails it is refreshed, and if the
 * refresh fails too, the answer's code is exchanged for a new token. Without a stored token the
 * exchange comes at once. Each path that obtains a profile ends in bind(), and the others end in
 * fail(). The key and secret are set in onAuthResp before any step reads them, and guarded()
 * discards replies to a sign-in no longer kept.
 */
#include "App/Bridges/Social/WeChatSignIn.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/WXLibrary.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanVendor.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXBaseResp.h"

#include <QPointer>

namespace {

constexpr qint32 weChatVendor = 16;
const QString accessTokenKey = QStringLiteral("access_token");
const QString refreshTokenKey = QStringLiteral("refresh_token");
const QString openIdKey = QStringLiteral("openid");

// Reading the profile needs both the token and the account id, so a record lacking either counts
// as no token.
bool holdsToken(const QVariantMap &token)
{
    return !token.value(accessTokenKey).toString().isEmpty() && !token.value(openIdKey).toString().isEmpty();
}

} // namespace

WeChatSignIn::WeChatSignIn(const QUrl &service) : m_service(service)
{ }

WeChatSignIn::~WeChatSignIn()
{
    // Destroying the object still answers a caller whose sign-in is under way.
    fail(QStringLiteral("the WeChat sign-in ended unanswered"));
}

void WeChatSignIn::fail(const pf::Error &error)
{
    m_completion.complete({}, error);
}

void WeChatSignIn::fail(const QString &reason)
{
    fail(JurvanSDLibrary::unsucceedError(reason));
}

void WeChatSignIn::wxAuthorizeWithCompletionBlock(JurvanAppDelegateBridges::SocialCompletion completion)
{
    SocialSignInCompletion::runLater(m_completion.keep(std::move(completion)), {},
                                     JurvanSDLibrary::unsucceedError(QStringLiteral("another sign-in began")));
    // The state is remembered before the request leaves, since onAuthResp compares the answer with
    // it.
    m_state = MainBundle::infoValue(MainBundle::NameKey);
    if (!WXApi::sendReq(SendAuthReq{Scope, m_state}))
        fail(QStringLiteral("the WeChat app did not take the sign-in request"));
}

void WeChatSignIn::onAuthResp(const WXBaseResp &resp)
{
    // An answer that arrives with no sign-in waiting is dropped before any token is read or
    // requested.
    if (!m_completion.isKept())
        return;
    if (resp.errCode != WXBaseResp::WXSuccess || resp.code.isEmpty()) {
        fail(QStringLiteral("WeChat refused the sign-in"));
        return;
    }
    if (resp.state != m_state) {
        fail(QStringLiteral("the answer belongs to no sign-in of this application"));
        return;
    }
    // An unknown vendor yields an empty secret and fails just below. The check applies even when a
    // stored token exists, because a refresh needs the key and the exchange needs both.
    const auto vendor = JurvanVendor::vendorOfVendorId(weChatVendor);
    m_appId = WelmAppInfoManager::defaultManager().wxKey();
    m_secret = vendor ? vendor->ssoSecret : QString();
    if (m_appId.isEmpty() || m_secret.isEmpty()) {
        fail(QStringLiteral("the WeChat key or secret is missing"));
        return;
    }
    const QVariantMap stored = WXLibrary::wroteObject().toMap();
    if (!holdsToken(stored)) {
        exchangeThenReadProfile(resp.code);
        return;
    }
    // Whatever error the stored token meets is discarded and leads to a refresh. The code is
    // copied into the lambda because resp is only a reference and the reply comes later.
    readProfile(stored, [this, stored, code = resp.code](const pf::Error &) { refreshThenReadProfile(stored, code); });
}

// A refresh token runs out too; the answer's fresh code then still signs the user in.
void WeChatSignIn::refreshThenReadProfile(const QVariantMap &stored, const QString &code)
{
    m_service.refreshToken(m_appId, stored.value(refreshTokenKey).toString(),
                           guarded([this, code](const QJsonObject &reply, const std::optional<pf::Error> &error) {
                               if (!error) {
                                   keepTokenThenReadProfile(reply);
                                   return;
                               }
                               // The record is removed before the exchange, so that if the
                               // exchange fails too, the next sign-in does not start from the same
                               // dead token.
                               WXLibrary::removeWroteObject();
                               exchangeThenReadProfile(code);
                           }));
}

void WeChatSignIn::exchangeThenReadProfile(const QString &code)
{
    m_service.accessToken(m_appId, m_secret, code,
                          guarded([this](const QJsonObject &reply, const std::optional<pf::Error> &error) {
                              if (error)
                                  fail(*error);
                              else
                                  keepTokenThenReadProfile(reply);
                          }));
}

void WeChatSignIn::keepTokenThenReadProfile(const QJsonObject &token)
{
    const QVariantMap record = token.toVariantMap();
    if (!holdsToken(record)) {
        fail(QStringLiteral("WeChat answered without a token"));
        return;
    }
    WXLibrary::wirteObject(record);
    // A token just issued gets one try: a refused profile ends the sign-in here instead of going
    // back to a refresh, so the chain cannot loop.
    readProfile(record, [this](const pf::Error &error) { fail(error); });
}

// The caller decides what a refused profile means: a refresh for a stored token, the end of the
// sign-in for a new one.
void WeChatSignIn::readProfile(const QVariantMap &token, std::function<void(const pf::Error &)> refused)
{
    m_service.userInfo(token.value(accessTokenKey).toString(), token.value(openIdKey).toString(),
                       guarded([this, refused](const QJsonObject &reply, const std::optional<pf::Error> &error) {
                           if (error)
                               refused(*error);
                           else
                               bind(reply);
                       }));
}

void WeChatSignIn::bind(const QJsonObject &profile)
{
    // A field that is missing or not a JSON string reads as a null string, so an "openid" sent as
    // a number is treated as absent. A missing name or picture address does not stop the binding.
    const auto text = [&profile](const char *key) {
        const QJsonValue value = profile.value(QLatin1String(key));
        return value.isString() ? value.toString() : QString();
    };
    if (text("openid").isEmpty()) {
        fail(QStringLiteral("WeChat answered without the account's id"));
        return;
    }
    QPointer<QObject> context = m_context.get();
    const quint64 attempt = m_completion.generation();
    JurvanSDLibrary::ssoBindWeChatOpenId(
        text("openid"), text("nickname"), text("headimgurl"),
        [this, context, attempt](const QVariantMap &result, const std::optional<pf::Error> &error) {
            if (context && m_completion.isKept(attempt))
                m_completion.complete(result, error);
        });
}

// Records the current attempt number when the step is handed out and compares it when the reply
// arrives. If attempt 3 is replaced by attempt 4, a late reply to 3 runs nothing and cannot
// complete the newer sign-in. The context test must come first, as m_completion is gone once this
// object is.
WXOAuthService::Completion WeChatSignIn::guarded(Step step)
{
    QPointer<QObject> context = m_context.get();
    const quint64 attempt = m_completion.generation();
    return [this, context, attempt, step = std::move(step)](const QJsonObject &reply,
                                                            const std::optional<pf::Error> &error) {
        if (context && m_completion.isKept(attempt))
            step(reply, error);
    };
}
