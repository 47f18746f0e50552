/*
 * Drives one QQ sign-in through the client library's callbacks: authorisation, user information,
 * then the binding on the server. The caller's completion is kept in m_completion throughout, and
 * each step either starts the next or completes it with an error. This object must be the
 * library's session delegate for the callbacks to reach it.
 */
#include "App/Bridges/Social/QQSignIn.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Platform/Foundation/Clock.h"
#include "Vendors/QQ/QQClient.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

pf::Error failure(const QString &message)
{
    return JurvanSDLibrary::unsucceedError(message);
}

QVariantMap messageResult(const QString &message)
{
    return {{QStringLiteral("message"), message}};
}

} // namespace

QQSignIn::QQSignIn() = default;

QQSignIn::~QQSignIn()
{
    const auto library = QQClient::library();
    // Another object may have become the delegate since; its registration must stay.
    if (library->sessionDelegate() == this)
        library->setSessionDelegate(nullptr);
    fail(LoginFailedMessage);
}

void QQSignIn::fail(const QString &message)
{
    m_completion.complete(messageResult(message), failure(message));
}

void QQSignIn::tencentAuthorizeWithCompletionBlock(JurvanAppDelegateBridges::SocialCompletion completion)
{
    // keep() installs the new completion and hands back the one it replaces, which is then run
    // later as failed.
    SocialSignInCompletion::runLater(m_completion.keep(std::move(completion)), messageResult(LoginFailedMessage),
                                     failure(LoginFailedMessage));
    const auto library = QQClient::library();
    // The delegate is set before authorize() so that the answer finds this object.
    library->setSessionDelegate(this);
    if (!library->authorize(Permissions))
        fail(LoginFailedMessage);
}

void QQSignIn::tencentDidLogin()
{
    // With no completion waiting, the user information is not requested at all.
    if (m_completion.isKept() && !QQClient::library()->getUserInfo())
        fail(LoginFailedMessage);
}

void QQSignIn::tencentDidNotLogin(bool)
{
    fail(LoginFailedMessage);
}

void QQSignIn::tencentDidNotNetWork()
{
    fail(NetworkFailedMessage);
}

void QQSignIn::getUserInfoResponse(const QQApiResponse &response)
{
    if (!m_completion.isKept())
        return;
    if (response.retCode != 0) {
        m_completion.complete({{ResponseKey, QVariant::fromValue(response)}},
                              failure(response.errorMsg.isEmpty() ? LoginFailedMessage : response.errorMsg));
        return;
    }
    bind(response);
}

void QQSignIn::bind(const QQApiResponse &response)
{
    const QQSignInData signIn = QQClient::library()->signInData();
    // A token that ran out 30 s ago would give -30; the clamp sends "0" instead.
    const qint64 secondsLeft = qMax<qint64>(0, pf::Clock::now().secsTo(signIn.expirationDate));
    const QString userJson = QString::fromUtf8(QJsonDocument(response.jsonResponse).toJson(QJsonDocument::Compact));
    QPointer<QObject> context = m_context.get();
    // The attempt number ties the reply to this sign-in. If a newer one has replaced it,
    // isKept(attempt) is false and the late reply is dropped.
    const quint64 attempt = m_completion.generation();
    JurvanSDLibrary::executeSsoBindProvider(
        Provider, userJson, signIn.openId, signIn.accessToken, QString::number(secondsLeft),
        [this, context, attempt, response](QVariantMap result, const std::optional<pf::Error> &error) {
            if (!context || !m_completion.isKept(attempt))
                return;
            // The user information is added whether or not the binding reported an error.
            result.insert(ResponseKey, QVariant::fromValue(response));
            m_completion.complete(result, error);
        });
}
