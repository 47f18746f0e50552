#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"

#include <functional>

namespace {

// What a binding's block received.
struct Binding
{
    int calls = 0;
    QVariantMap result;
    std::optional<pf::Error> error;

    JurvanSDLibrarySocialBinding::BindingBlock block()
    {
        return [this](const QVariantMap &received, const std::optional<pf::Error> &receivedError) {
            ++calls;
            result = received;
            error = receivedError;
        };
    }
    bool waitForCall() const
    {
        return waitUntil([this] { return calls > 0; });
    }
};

std::shared_ptr<JurvanUser> earlierUser()
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    user->userName = QStringLiteral("溪畔阿明");
    return user;
}

class JurvanSDLibrarySocialBindingTest : public AccountCallsTest
{
protected:
    using AccountCallsTest::AccountCallsTest;

    Binding bind(const QVariantMap &parameters)
    {
        Binding binding;
        JurvanSDLibrary::ssoBindProviderWithParameters(parameters, binding.block());
        EXPECT_TRUE(binding.waitForCall());
        waitForPostedTasks();
        EXPECT_EQ(binding.calls, 1);
        return binding;
    }
};

TEST_F(JurvanSDLibrarySocialBindingTest, EachBindingCallSendsItsParameters)
{
    struct Case
    {
        std::function<void(JurvanSDLibrarySocialBinding::BindingBlock)> call;
        Params params;
    };
    const Case cases[] = {
        {[](auto done) { JurvanSDLibrary::executeSsoBindProvider("11", "7200", "sina-token", done); },
         {{"provider", "11"}, {"expireTime", "7200"}, {"token", "sina-token"}}},
        {[](auto done) { JurvanSDLibrary::executeSsoBindProvider("15", R"({"nickname":"星河"})", "qq-open", "qq-token", "3600", done); },
         {{"provider", "15"}, {"user", R"({"nickname":"星河"})"}, {"openId", "qq-open"}, {"token", "qq-token"}, {"expireTime", "3600"}}},
        {[](auto done) { JurvanSDLibrary::ssoBindWeChatOpenId("wx-open", QString(), "http://wx.example/a.png", done); },
         {{"provider", "16"}, {"openId", "wx-open"}, {"avatar", "http://wx.example/a.png"}}},
    };
    for (const Case &binding : cases) {
        Binding answered;
        binding.call(answered.block());
        ASSERT_TRUE(answered.waitForCall());
        const sample::RecordedRequest request = lastTo(QStringLiteral("/api/user/bind"));
        EXPECT_EQ(request.method, QStringLiteral("POST"));
        EXPECT_EQ(paramsOf(request), binding.params);
    }
}

TEST_F(JurvanSDLibrarySocialBindingTest, AMissingRequiredValueAnswersOnceAndSendsNothing)
{
    Binding binding;
    EXPECT_EQ(JurvanSDLibrary::executeSsoBindProvider("11", QString(), "sina-token", binding.block()), nullptr);
    ASSERT_TRUE(binding.waitForCall());
    waitForPostedTasks();

    EXPECT_EQ(binding.calls, 1);
    EXPECT_TRUE(binding.result.isEmpty());
    ASSERT_TRUE(binding.error);
    EXPECT_EQ(binding.error->code(), 10002);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibrarySocialBindingTest, ABindingSignsTheSocialUserInAndAnnouncesIt)
{
    PostedNotifications posted({JurvanSDLibrary::NewUserDidStoreNotification, WeiboStatusNotice::Name});
    const Binding binding = bind({{QStringLiteral("provider"), QStringLiteral("16")}, {QStringLiteral("openId"), QStringLiteral("wx-1")}});

    EXPECT_FALSE(binding.error);
    const auto me = std::dynamic_pointer_cast<JurvanUser>(binding.result.value(QStringLiteral("me")).value<pf::CodingPtr>());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->userId, QStringLiteral("2006"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2006"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), binding.result.value(QStringLiteral("token")).toString());
    const QVariantList vendors = binding.result.value(QStringLiteral("vendors")).toList();
    ASSERT_EQ(vendors.size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanVendor>(vendors.first().value<pf::CodingPtr>())->vendorId, QStringLiteral("16"));
    EXPECT_EQ(posted.names, (QStringList{JurvanSDLibrary::NewUserDidStoreNotification, WeiboStatusNotice::Name}));
    EXPECT_FALSE(announcedClips(posted.objects.last()).isEmpty()) << "the columns of \"me\".\"navi\"";
    EXPECT_EQ(announcedClips(posted.objects.last()).size(), JurvanAppStatus::sharedInstance().userColumns.size());

    apitest::Result refresh;
    JurvanSDLibrary::getUserMeWithCompletionBlock(refresh.block());
    ASSERT_TRUE(refresh.waitForCall());
    EXPECT_TRUE(refresh.succeeded) << "later requests carry the new token";
}

TEST_F(JurvanSDLibrarySocialBindingTest, ARefusalKeepsTheSignedInUserAndShowsTheErrorText)
{
    JurvanSDLibrary::setUser(earlierUser(), QStringLiteral("t-old"));
    const Binding binding = bind({{QStringLiteral("provider"), QStringLiteral("99")}, {QStringLiteral("token"), QStringLiteral("x")}});

    ASSERT_TRUE(binding.error);
    EXPECT_EQ(binding.error->domain(), JurvanUnsucceedErrorDomain);
    EXPECT_EQ(binding.error->code(), 10002);
    EXPECT_EQ(binding.result.value(QStringLiteral("message")), QStringLiteral("暂不支持该登录方式"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-old"));
}

TEST_F(JurvanSDLibrarySocialBindingTest, ATransportFailureGivesAnEmptyResult)
{
    server.faults().inject(QStringLiteral("/api/user/bind"), sample::Fault::of(sample::Fault::Kind::ServerError));
    const Binding binding = bind({{QStringLiteral("provider"), QStringLiteral("16")}});

    EXPECT_TRUE(binding.result.isEmpty());
    ASSERT_TRUE(binding.error);
    EXPECT_EQ(binding.error->code(), -1011);
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser(), nullptr);
}

TEST(PhoneBindingTest, OnlyATrueTextOrNumberUnderPhoneAsksForABinding)
{
    for (const char *needed : {R"({"phone":1})", R"({"phone":"1"})", R"({"phone":"true"})", R"({"phone":"yes"})"})
        EXPECT_TRUE(JurvanSDLibrary::isPhoneBindingNeededData(coretest::json(needed))) << needed;
    for (const char *notNeeded : {R"({"phone":0})", R"({"phone":"0"})", R"({"phone":"no"})", R"({})", R"([{"phone":1}])", "null"})
        EXPECT_FALSE(JurvanSDLibrary::isPhoneBindingNeededData(coretest::json(notNeeded))) << notNeeded;
}

struct BindingReplies
{
    apitest::RouteFolder routes{{
        {QStringLiteral("api/user/bind"), R"({"method":"POST","variants":[
            {"when":{"provider":"1"},"reply":{"code":0,"phone":1,"token":"t-phone","targetId":"2066"}},
            {"when":{"provider":"2"},"reply":{"code":0,"token":"t-2","me":{"userId":2067,"name":"星河"},
                                              "vendors":[{"id":"11","binded":1},{"id":"16","binded":0}]}},
            {"when":{"provider":"3"},"reply":{"code":3,"message":"授权已过期"}},
            {"when":{"provider":"4"},"reply":{"code":0}},
            {"when":{"provider":"5"},"reply":{"code":0,"token":"t-5"}},
            {"when":{"provider":"6"},"reply":"ok"}]})"},
    }};
};

class BindingReplyTest : private BindingReplies, public JurvanSDLibrarySocialBindingTest
{
protected:
    BindingReplyTest() : JurvanSDLibrarySocialBindingTest(routes.path()) {}

    Binding bindAs(const char *provider) { return bind({{QStringLiteral("provider"), QString::fromLatin1(provider)}}); }
};

TEST_F(BindingReplyTest, AnAccountThatMustBindAPhoneKeepsOnlyTheToken)
{
    JurvanSDLibrary::setUser(earlierUser(), QStringLiteral("t-old"));
    PostedNotifications posted({WeiboStatusNotice::Name});
    const Binding binding = bindAs("1");

    EXPECT_FALSE(binding.error);
    EXPECT_EQ(binding.result.value(QStringLiteral("targetId")), QStringLiteral("2066"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-phone"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_TRUE(posted.names.isEmpty());
}

TEST_F(BindingReplyTest, TheTopLevelVendorsServeWhenTheUserHasNone)
{
    const Binding binding = bindAs("2");

    EXPECT_EQ(binding.result.value(QStringLiteral("vendors")).toList().size(), 2);
    EXPECT_EQ(JurvanSDLibrary::getVendors().value_or(JurvanSDLibraryAccount::VendorList()).size(), 2);
}

TEST_F(BindingReplyTest, UnusableOrRefusedRepliesNeverSignTheUserOut)
{
    JurvanSDLibrary::setUser(earlierUser(), QStringLiteral("t-old"));
    PostedNotifications posted({WeiboStatusNotice::Name, JurvanSDLibrary::NewUserWillStoreNotification});
    for (const char *provider : {"3", "4", "5", "6"}) {
        const Binding binding = bindAs(provider);
        ASSERT_TRUE(binding.error) << provider;
        EXPECT_EQ(binding.error->code(), 10002) << provider;
    }
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-old"));
    EXPECT_TRUE(posted.names.isEmpty());
}

} // namespace
