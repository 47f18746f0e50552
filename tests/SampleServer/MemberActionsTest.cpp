/*
 * Drives the member endpoints of a local server through registration, phone binding, SMS
 * confirmation and vendor sign-in. The fixture holds the server and a client, and codeOf cuts a
 * form post down to its reply code for the refusal checks. Successful replies carry a session
 * token, which the tests send back as a header to see that the change reached later requests. The
 * steps inside a test build on each other, since the server remembers accounts, orders and earlier
 * checks.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

class MemberActionsTest : public ::testing::Test {
protected:
    // A missing or non-numeric code becomes -1, so it cannot pass for the 0 that means success.
    int codeOf(const std::string &path, const httplib::Params &form, const httplib::Headers &headers = {})
    {
        return client.postForm(path, form, headers).object().value("code").toInt(-1);
    }

    // GoogleTest builds a new fixture per test, so each test has its own server. Several tests
    // register 13911112222 and rely on it still being free when they begin.
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(MemberActionsTest, ANewMemberIsSignedInAndCanSignInWithThePhone)
{
    const QJsonObject reply = client.postForm("/api/member/create",
        {{"phone", "13911112222"}, {"password", "river-7"}, {"code", "123456"}, {"nick", "河边人"}}).object();

    ASSERT_EQ(reply.value("code").toInt(-1), 0);
    const std::string token = reply.value("token").toString().toStdString();
    EXPECT_EQ(reply.value("user").toObject().value("name").toString(), "河边人");
    EXPECT_EQ(reply.value("feed").toObject().value("items").toArray().size(), 10);
    EXPECT_EQ(client.get("/api/user/me", {{"token", token}}).object().value("name").toString(), "河边人");
    // A successful sign-in yields a 32-character token and a refused one an empty string, so the
    // next line shows that another password does not open the new account.
    EXPECT_EQ(client.signIn("13911112222", "river-7").size(), 32u);
    EXPECT_TRUE(client.signIn("13911112222", "yunxi123").empty());
}

// The shop reply a confirmation opens with carries the buyer's contact: the phone he registered
// before any order, then that of his newest order, at that shop or, before his first there, at
// any other.
TEST_F(MemberActionsTest, TheOrderConfirmationsShopReplyCarriesTheNewMembersContact)
{
    const QJsonObject created = client.postForm("/api/member/create",
        {{"phone", "13911112222"}, {"password", "river-7"}, {"code", "123456"}}).object();
    ASSERT_EQ(created.value("code").toInt(-1), 0);
    const httplib::Headers signedIn{{"token", created.value("token").toString().toStdString()}};
    // The contact travels as JSON text inside a JSON string, hence the second parse. If data is
    // absent the text is empty and the result is an empty object, so the comparisons below fail
    // instead of crashing.
    const auto contactAt = [&](const std::string &shopId) {
        const QString text = client.get("/api/order/item?itemId=" + shopId, signedIn).object().value("data").toString();
        return QJsonDocument::fromJson(text.toUtf8()).object();
    };
    EXPECT_EQ(contactAt("6003").value("tel").toString(), QStringLiteral("13911112222"));

    const QJsonObject placed = client.postForm("/api/order/place",
        {{"itemId", "6003"}, {"data", R"({"tel":"13911112222","addr":"城西河边路8号","toHome":"1"})"},
         {"pids", "8005"}, {"amounts", "1"}, {"sec", "sample"}}, signedIn).object();
    ASSERT_EQ(placed.value("code").toInt(-1), 0);
    // The order was placed at 6003, so 6002 covers the shop where the buyer has not ordered yet.
    for (const std::string shopId : {"6003", "6002"}) {
        const QJsonObject contact = contactAt(shopId);
        EXPECT_EQ(contact.value("tel").toString(), QStringLiteral("13911112222")) << shopId;
        EXPECT_EQ(contact.value("addr").toString(), QStringLiteral("城西河边路8号")) << shopId;
    }
    // Without a token the key must be absent altogether; a null or an empty string would not count
    // as undefined.
    EXPECT_TRUE(client.get("/api/order/item?itemId=6002").object().value("data").isUndefined()) << "signed out";
}

TEST_F(MemberActionsTest, RegistrationRefusalsCarryTheMemberCodes)
{
    // The four refusals differ by one fault each: a wrong verification code gives 80, a phone that
    // already has an account 79, a missing password 77 and a missing phone 1.
    EXPECT_EQ(codeOf("/api/member/create", {{"phone", "13911112222"}, {"password", "x"}, {"code", "000000"}}), 80);
    EXPECT_EQ(codeOf("/api/member/create", {{"phone", "13905760001"}, {"password", "x"}, {"code", "123456"}}), 79);
    EXPECT_EQ(codeOf("/api/member/create", {{"phone", "13911112222"}, {"code", "123456"}}), 77);
    EXPECT_EQ(codeOf("/api/member/create", {{"password", "x"}, {"code", "123456"}}), 1);
}

TEST_F(MemberActionsTest, BindingAPhoneNeedsASessionAndAFreeNumber)
{
    const httplib::Params binding{{"phone", "13933334444"}, {"code", "123456"}};
    // The phone and the code are good here and succeed further down, so the missing session alone
    // causes this refusal.
    EXPECT_EQ(codeOf("/api/member/bind", binding), 1);

    const httplib::Headers signedIn{{"token", client.signIn("xiaobian")}};
    // The two refusals come before the successful binding and must leave 13933334444 unbound. The
    // repeat after it has to give 0 and not 79, because the number is then held by the same
    // member.
    EXPECT_EQ(codeOf("/api/member/bind", {{"phone", "13905760002"}, {"code", "123456"}}, signedIn), 79);
    EXPECT_EQ(codeOf("/api/member/bind", {{"phone", "13933334444"}, {"code", "000000"}}, signedIn), 80);
    EXPECT_EQ(codeOf("/api/member/bind", binding, signedIn), 0);
    EXPECT_EQ(codeOf("/api/member/bind", binding, signedIn), 0) << "binding one's own number again";
    const QString bound = QStringLiteral("13933334444");
    EXPECT_EQ(client.get("/api/user/me", signedIn).object().value("phone").toString(), bound)
        << "a later refresh of the user keeps the phone";
    // The same member is read once by session and once by user id, so the binding must show on
    // both routes.
    EXPECT_EQ(client.get("/api/user/info?userId=2009", signedIn).object().value("phone").toString(), bound);
}

// The social sign-in gives a first token, and binding with a targetId answers with a second one.
// Clients have to take the token from the bind reply, which is why the two are compared.
TEST_F(MemberActionsTest, ASocialAccountThatBindsItsPhoneGetsAFreshSession)
{
    const std::string social =
        client.postForm("/api/user/bind", {{"provider", "15"}, {"openId", "qq-1"}}).object().value("token").toString().toStdString();
    const QJsonObject reply = client.postForm("/api/member/bind",
        {{"phone", "13955556666"}, {"code", "123456"}, {"targetId", "13955556666"}}, {{"token", social}}).object();

    ASSERT_EQ(reply.value("code").toInt(-1), 0);
    EXPECT_NE(reply.value("token").toString().toStdString(), social);
    EXPECT_EQ(reply.value("user").toObject().value("userId").toInt(), 2008);
    EXPECT_EQ(reply.value("user").toObject().value("phone").toString(), "13955556666");
}

} // namespace

namespace {

// Reuses the member fixture unchanged; the separate class gives these tests a suite name of their
// own.
class SmsRegistrationSampleTest : public MemberActionsTest {
};

TEST_F(SmsRegistrationSampleTest, TheSMSArrivesAtTheSecondCheckAndConfirmationSignsIn)
{
    // The check is a poll with memory: the first call for YX8848 answers 1, not arrived, and the
    // second 0. These two lines must keep their order. A different code still gets 1 afterwards,
    // so the arrival belongs to one code.
    EXPECT_EQ(client.postForm("/api/member/check", {{"code", "YX8848"}}).object().value("result").toInt(-1), 1);
    EXPECT_EQ(client.postForm("/api/member/check", {{"code", "YX8848"}}).object().value("result").toInt(-1), 0);
    EXPECT_EQ(client.postForm("/api/member/check", {{"code", "other"}}).object().value("result").toInt(-1), 1);

    // Both refusals are read from code, while the accepted confirmation is read from result. A
    // wrong SMS code gives 2 and a missing password 77, and neither uses up the registration that
    // follows.
    EXPECT_EQ(codeOf("/api/member/confirm", {{"nick", "短信新人"}, {"password", "pw"}, {"code", "000000"}}), 2);
    EXPECT_EQ(codeOf("/api/member/confirm", {{"nick", "短信新人"}, {"code", "YX8848"}}), 77);
    const QJsonObject reply =
        client.postForm("/api/member/confirm", {{"nick", "短信新人"}, {"password", "pw"}, {"code", "YX8848"}}).object();
    ASSERT_EQ(reply.value("result").toInt(-1), 0);
    EXPECT_EQ(reply.value("user").toObject().value("name").toString(), "短信新人");
    const std::string token = reply.value("token").toString().toStdString();
    EXPECT_EQ(client.get("/api/user/me", {{"token", token}}).object().value("name").toString(), "短信新人");
}

TEST_F(SmsRegistrationSampleTest, CodeRequestsNameTheSMSToSendAndTheOwnerOfATakenPhone)
{
    const QJsonObject sent = client.postForm("/api/member/sendSms", {{"type", "1"}, {"phone", "13977778888"}, {"send", "0"}}).object();
    EXPECT_EQ(sent.value("code").toInt(-1), 0);
    // The reply names the text the user has to send, the same code that check and confirm take,
    // and lists the receiving number under the carrier's name.
    EXPECT_EQ(sent.value("upInfo").toObject().value("msg").toString(), "YX8848");
    EXPECT_EQ(sent.value("upInfo").toObject().value("移动").toString(), "106900001001");

    EXPECT_EQ(codeOf("/api/member/sendSms", {{"type", "1"}, {"phone", "13905760001"}, {"send", "0"}}), 79);
    // A taken phone is refused with 79 whatever send says; with send at 1 the reply also has to
    // describe the present owner in othUser.
    const QJsonObject forced = client.postForm("/api/member/sendSms", {{"type", "1"}, {"phone", "13905760001"}, {"send", "1"}}).object();
    EXPECT_EQ(forced.value("code").toInt(-1), 79);
    EXPECT_EQ(forced.value("othUser").toObject().value("name").toString(), "溪畔阿明");
    EXPECT_EQ(forced.value("othUser").toObject().value("appId").toString(), "1201");
    // Verifying differs from requesting a code: the phone has an owner, yet the reply is 0 and
    // names that owner beside it.
    const QJsonObject verified = client.postForm("/api/member/verify", {{"code", "123456"}, {"phone", "13905769999"}}).object();
    EXPECT_EQ(verified.value("code").toInt(-1), 0);
    EXPECT_EQ(verified.value("othUser").toObject().value("appId").toString(), "9901");
}

TEST_F(SmsRegistrationSampleTest, TheVendorPagesRedirectToTheirMarkersOnTheServersOwnHost)
{
    // The expected addresses are built from the port of the running server, because the replies
    // hold absolute URLs.
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.port());
    const QJsonArray vendors = client.get("/api/vendors").json().toArray();
    // Without this flag a list lacking vendor 12 would pass, as the expectation inside the loop
    // would not run.
    bool found = false;
    for (const QJsonValue &vendor : vendors) {
        if (vendor.toObject().value("id").toString() == "12") {
            found = true;
            EXPECT_EQ(vendor.toObject().value("url").toString().toStdString(), origin + "/oauth/authorize.html?provider=12");
        }
    }
    EXPECT_TRUE(found);
    const auto signedIn = client.get("/oauth/grant?provider=12&openId=o-12");
    EXPECT_EQ(signedIn.status, 302);
    // Calling rfind with position 0 tests for a prefix: it can match at the very start or not at
    // all.
    EXPECT_EQ(signedIn.location.rfind(origin + "/oauth/callback/auth/0/", 0), 0u) << signedIn.location;
    // The provider selects the outcome: 12 lands on auth/0, 14 on auth/1, and 13 asks for a phone,
    // with a targetId joined from provider and openId as oauth-13-o-13.
    const auto binding = client.get("/oauth/grant?provider=13&openId=o-13");
    EXPECT_NE(binding.location.find("?phone=1&targetId=oauth-13-o-13"), std::string::npos) << binding.location;
    const auto refused = client.get("/oauth/grant?provider=14&openId=o-14");
    EXPECT_EQ(refused.location.rfind(origin + "/oauth/callback/auth/1/", 0), 0u) << refused.location;
    EXPECT_EQ(client.get("/oauth/authorize.html").status, 200);
}

} // namespace
