/*
 * Holds the installed bridges and gives the base class its refusing answers. The sign-ins share
 * refuse(), which posts an empty result with an error, while the payment calls post a false
 * success with a result of their own kind. The message calls take no completion, so they return
 * without telling the caller anything.
 */
#include "Core/Application/JurvanAppDelegateBridges.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/Foundation/MainQueue.h"

namespace {

// The slot starts with the refusing base and install() swaps null for a new one, so current() can
// be used without a null check.
std::shared_ptr<JurvanAppDelegateBridges> &installedBridges()
{
    static std::shared_ptr<JurvanAppDelegateBridges> bridges = std::make_shared<JurvanAppDelegateBridges>();
    return bridges;
}

pf::Error refusal()
{
    return JurvanSDLibraryBase::unsucceedError(QStringLiteral("no platform bridges are installed"));
}

void refuse(const JurvanAppDelegateBridges::SocialCompletion &completion)
{
    // Posted rather than called directly, so the caller finishes its own turn before the
    // completion runs. The closure holds a copy of the completion, and an empty one is skipped
    // because calling an empty std::function throws.
    pf::MainQueue::post([completion] {
        if (completion)
            completion({}, refusal());
    });
}

} // namespace

void JurvanAppDelegateBridges::sinaweiboAuthorizeWithCompletionBlock(SocialCompletion completion)
{
    refuse(completion);
}

void JurvanAppDelegateBridges::tencentAuthorizeWithCompletionBlock(SocialCompletion completion)
{
    refuse(completion);
}

void JurvanAppDelegateBridges::wxAuthorizeWithCompletionBlock(SocialCompletion completion)
{
    refuse(completion);
}

void JurvanAppDelegateBridges::sendWXMessageWithScene(int, const QString &, const QString &, const QString &,
                                                      const QString &, const AppDelegateSharedEntity &)
{ }

void JurvanAppDelegateBridges::sendQQMessageWithURLString(const QString &, const QString &, const QString &,
                                                          const QString &, const AppDelegateSharedEntity &)
{ }

void JurvanAppDelegateBridges::callAlipayWithParams(const QVariantList &, AlipayCompletion completion)
{
    pf::MainQueue::post([completion] {
        if (completion)
            completion(false, AlipayResult());
    });
}

void JurvanAppDelegateBridges::callWXPayWithParams(const QVariantMap &, WXPayCompletion completion)
{
    pf::MainQueue::post([completion] {
        // The kind marks this as a payment answer and the code as a failed send, so a completion
        // that looks at the response and not just at the flag also sees a failure.
        WXBaseResp response;
        response.kind = WXBaseResp::Kind::Pay;
        response.errCode = WXBaseResp::WXErrCodeSentFail;
        if (completion)
            completion(false, response);
    });
}

void JurvanAppDelegateBridges::install(std::shared_ptr<JurvanAppDelegateBridges> bridges)
{
    installedBridges() = bridges ? std::move(bridges) : std::make_shared<JurvanAppDelegateBridges>();
}

std::shared_ptr<JurvanAppDelegateBridges> JurvanAppDelegateBridges::current()
{
    // Returned by value, so a caller that holds the pointer keeps its bridges alive even if others
    // are installed meanwhile.
    return installedBridges();
}
