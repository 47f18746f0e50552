/*
 * Runs the microblog client's sign-in and binds the resulting account on the server. Starting a
 * sign-in makes this object the client's delegate; the client's callbacks then either begin the
 * binding or complete the kept completion at once. Results leave with the client object added, so
 * the caller can reach it after success and failure alike.
 */
#include "App/Bridges/Social/SinaWeiboSignIn.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/SinaWeiboAuthStore.h"
#include "Platform/Foundation/Clock.h"
#include "Vendors/Weibo/SinaWeibo.h"

#include <QPointer>

namespace {

pf::Error cancelError()
{
    return JurvanSDLibrary::unsucceedError(QStringLiteral("the microblog sign-in was cancelled"));
}

} // namespace

SinaWeiboSignIn::SinaWeiboSignIn() = default;

SinaWeiboSignIn::~SinaWeiboSignIn()
{
    // m_client is null until the first sign-in, and another object may have taken over as
    // delegate.
    if (m_client && m_client->delegate() == this)
        m_client->setDelegate(nullptr);
    m_completion.complete(cancelled(), cancelError());
}

QVariantMap SinaWeiboSignIn::withClient(QVariantMap result) const
{
    result.insert(DataKey, QVariant::fromValue(m_client));
    return result;
}

QVariantMap SinaWeiboSignIn::cancelled() const
{
    return withClient({{CancelKey, true}});
}

void SinaWeiboSignIn::sinaweiboAuthorizeWithCompletionBlock(JurvanAppDelegateBridges::SocialCompletion completion)
{
    // This comes before m_client is assigned, so the replaced completion is given the client its
    // own attempt used.
    SocialSignInCompletion::runLater(m_completion.keep(std::move(completion)), cancelled(), cancelError());
    m_client = JurvanAppDelegateServices::current()->sinaweibo();
    m_client->setDelegate(this);
    m_client->logIn();
}

void SinaWeiboSignIn::sinaweiboDidLogIn(SinaWeibo &sinaweibo)
{
    if (!m_completion.isKept())
        return;
    const SinaWeiboAuthData signIn = sinaweibo.authData();
    // The sign-in is stored before the binding is asked for, so it remains stored if the binding
    // fails.
    SinaWeiboAuthStore::store(signIn);
    // An expiry 90 s ahead gives 90, one already past gives 0 rather than a negative count.
    const qint64 secondsLeft = qMax<qint64>(0, pf::Clock::now().secsTo(signIn.expirationDate));
    QPointer<QObject> context = m_context.get();
    const quint64 attempt = m_completion.generation();
    JurvanSDLibrary::executeSsoBindProvider(
        Provider, QString::number(secondsLeft), signIn.accessToken,
        [this, context, attempt](const QVariantMap &result, const std::optional<pf::Error> &error) {
            // The context is tested first because m_completion belongs to this object and is gone
            // with it. A reply to a replaced attempt is ignored.
            if (context && m_completion.isKept(attempt))
                m_completion.complete(withClient(result), error);
        });
}

void SinaWeiboSignIn::sinaweiboLogInDidCancel(SinaWeibo &)
{
    m_completion.complete(cancelled(), cancelError());
}

void SinaWeiboSignIn::sinaweiboLogInDidFailWithError(SinaWeibo &, const pf::Error &error)
{
    m_completion.complete(withClient({}), error);
}

void SinaWeiboSignIn::sinaweiboAccessTokenInvalidOrExpired(SinaWeibo &, const pf::Error &error)
{
    m_completion.complete(withClient({}), error);
}
