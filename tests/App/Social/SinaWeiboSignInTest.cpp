#include "App/Social/SocialTestSupport.h"

#include "App/Bridges/Social/SinaWeiboSignIn.h"
#include "Core/Config/SinaWeiboAuthStore.h"
#include "Platform/Foundation/Clock.h"

namespace {

using WeiboOutcome = SinaWeiboStandIn::LoginOutcome;

class SinaWeiboSignInTest : public SocialSignInTest
{
protected:
    SinaWeiboAuthData signIn() const
    {
        return {QStringLiteral("2.00sample-microblog-token"), pf::Clock::now().addSecs(86400),
                QStringLiteral("1404376560"), QStringLiteral("2.00sample-refresh")};
    }
};

TEST_F(SinaWeiboSignInTest, ASignOnThroughTheAppBindsTheAccountStoresTheSignInAndAnswersOnce)
{
    microblog()->setAppInstalled(true);
    microblog()->setLoginAnswer(WeiboOutcome::SignedIn, signIn());
    bridgestest::SocialAnswer answer;

    bridges->sinaweiboAuthorizeWithCompletionBlock(answer.block());

    ASSERT_TRUE(answer.waitForOne());
    EXPECT_FALSE(answer.error);
    EXPECT_EQ(answer.result.value(SinaWeiboSignIn::DataKey).value<std::shared_ptr<SinaWeibo>>(),
              JurvanAppDelegateServices::current()->sinaweibo());
    EXPECT_TRUE(answer.result.contains(QStringLiteral("me")));
    EXPECT_EQ(signedInUserId(), QStringLiteral("2007"));
    const QVariantMap bound = bindingSent();
    EXPECT_EQ(bound.value(QStringLiteral("provider")), QStringLiteral("11"));
    EXPECT_EQ(bound.value(QStringLiteral("token")), signIn().accessToken);
    EXPECT_NEAR(bound.value(QStringLiteral("expireTime")).toInt(), 86400, 5);
    EXPECT_EQ(SinaWeiboAuthStore::stored().accessToken, signIn().accessToken);
    EXPECT_FALSE(pf::UserDefaults::standardUserDefaults().objectForKey(SinaWeiboAuthStore::key()).isValid());
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1) << "the answer came through the app's URL";
}

TEST_F(SinaWeiboSignInTest, EveryWayASignOnEndsWithoutBindingAnswersOnceWithTheClient)
{
    const struct
    {
        WeiboOutcome outcome;
        bool cancel;
        QString domain;
    } cases[] = {
        {WeiboOutcome::Cancelled, true, JurvanUnsucceedErrorDomain},
        {WeiboOutcome::Failed, false, SinaWeibo::ErrorDomain},
        {WeiboOutcome::TokenInvalid, false, SinaWeibo::ErrorDomain},
    };
    for (const auto &c : cases) {
        microblog()->setLoginAnswer(c.outcome);
        bridgestest::SocialAnswer answer;
        bridges->sinaweiboAuthorizeWithCompletionBlock(answer.block());
        ASSERT_TRUE(answer.waitForOne()) << int(c.outcome);
        ASSERT_TRUE(answer.error);
        EXPECT_EQ(answer.error->domain(), c.domain);
        EXPECT_EQ(answer.result.value(SinaWeiboSignIn::CancelKey).toBool(), c.cancel);
        EXPECT_TRUE(answer.result.value(SinaWeiboSignIn::DataKey).value<std::shared_ptr<SinaWeibo>>());
    }
    EXPECT_EQ(requestsTo("/api/user/bind"), 0);
}

TEST_F(SinaWeiboSignInTest, ARefusedBindingReachesTheCompletionOnceWithItsError)
{
    microblog()->setLoginAnswer(WeiboOutcome::SignedIn, signIn());
    server.faults().inject(QStringLiteral("/api/user/bind"), sample::Fault::of(sample::Fault::Kind::ServerError));
    bridgestest::SocialAnswer answer;

    bridges->sinaweiboAuthorizeWithCompletionBlock(answer.block());

    ASSERT_TRUE(answer.waitForOne());
    EXPECT_TRUE(answer.error);
    EXPECT_TRUE(answer.result.contains(SinaWeiboSignIn::DataKey));
    EXPECT_FALSE(answer.result.contains(QStringLiteral("me")));
}

TEST_F(SinaWeiboSignInTest, ASecondSignOnCancelsTheFirstAndEachAnswersOnce)
{
    microblog()->setLoginAnswer(WeiboOutcome::SignedIn, signIn());
    bridgestest::SocialAnswer first;
    bridgestest::SocialAnswer second;

    bridges->sinaweiboAuthorizeWithCompletionBlock(first.block());
    bridges->sinaweiboAuthorizeWithCompletionBlock(second.block());

    ASSERT_TRUE(first.waitForOne());
    ASSERT_TRUE(second.waitForOne());
    EXPECT_TRUE(first.result.value(SinaWeiboSignIn::CancelKey).toBool());
    EXPECT_FALSE(second.error);
}

TEST_F(SinaWeiboSignInTest, ClearingTheStoredSignInForgetsItEverywhere)
{
    microblog()->setLoginAnswer(WeiboOutcome::SignedIn, signIn());
    bridgestest::SocialAnswer answer;
    bridges->sinaweiboAuthorizeWithCompletionBlock(answer.block());
    ASSERT_TRUE(answer.waitForOne());

    JurvanSDLibraryAccount::removeStoredSSOObject();

    EXPECT_TRUE(SinaWeiboAuthStore::stored().isEmpty());
    EXPECT_TRUE(JurvanAppDelegateServices::current()->sinaweibo()->authData().isEmpty());
}

} // namespace
