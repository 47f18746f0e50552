/*
 * Signs in, signs out and binds social accounts over HTTP, and checks the JSON that comes back.
 * Each test gets its own server and client from the fixture. A token taken from a reply goes back
 * as a "token" header, and /api/contrib/byme serves as the probe for a session: code 0 while it
 * lasts, 1 after sign-out.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

class ActionRunnerTest : public ::testing::Test {
protected:
    LocalServer server;
    // Reads the port from server, so server has to stay declared first: members are initialised in
    // declaration order.
    TestHttpClient client{server.port()};
};

TEST_F(ActionRunnerTest, SignInGivesATokenAndTheUser)
{
    const QJsonObject reply = client.postForm("/login/check", {{"username", "aming"}, {"password", "yunxi123"}}).object();

    // The -1 default keeps a reply without "auth" from passing as 0, which a plain toInt() gives
    // for a missing value.
    EXPECT_EQ(reply.value("auth").toInt(-1), 0);
    EXPECT_EQ(reply.value("token").toString().size(), 32);
    EXPECT_EQ(reply.value("user").toObject().value("userId").toInt(), 2001);
    EXPECT_EQ(reply.value("user").toObject().value("token"), reply.value("token"));
    EXPECT_EQ(reply.value("columns").toArray().size(), 25);
}

TEST_F(ActionRunnerTest, SignInRefusalsCarryTheirAuthCodes)
{
    const auto authOf = [&](const std::string &username, const std::string &password) {
        return client.postForm("/login/check", {{"username", username}, {"password", password}})
            .object().value("auth").toInt();
    };

    // A wrong password for a known name gives 100; an unknown name gives 99, and so do empty
    // fields.
    EXPECT_EQ(authOf("aming", "wrong"), 100);
    EXPECT_EQ(authOf("nobody", "yunxi123"), 99);
    EXPECT_EQ(authOf("", ""), 99);
}

TEST_F(ActionRunnerTest, SignOutEndsTheSession)
{
    const std::string token = client.signIn("aming");
    // Shows that the token works before sign-out; otherwise the code 1 at the end could come from
    // a sign-in that failed.
    ASSERT_EQ(client.get("/api/contrib/byme", {{"token", token}}).object().value("code").toInt(-1), 0);

    const QJsonObject reply = client.get("/login/logout", {{"token", token}}).object();

    EXPECT_EQ(reply.value("user").toObject().value("anonymous").toInt(), 1);
    EXPECT_EQ(client.get("/api/contrib/byme", {{"token", token}}).object().value("code").toInt(), 1);
}

TEST_F(ActionRunnerTest, StartUpDescribesTheSignedInUserOrTheGuest)
{
    const std::string token = client.signIn("xiaoyu");

    const QJsonObject guest = client.get("/api/app/startup?p=user").object().value("user").toObject();
    const QJsonObject member = client.get("/api/app/startup?p=user", {{"token", token}}).object().value("user").toObject();

    EXPECT_EQ(guest.value("anonymous").toInt(), 1);
    EXPECT_EQ(member.value("name").toString(), "小鱼爱吃面");
}

TEST_F(ActionRunnerTest, SocialBindingSignsInTheAccountOfThatPlatform)
{
    const QJsonObject bound = client.postForm("/api/user/bind", {{"provider", "16"}, {"openId", "o-1"}}).object();
    const std::string token = bound.value("token").toString().toStdString();

    EXPECT_EQ(bound.value("me").toObject().value("name").toString(), "青禾");
    EXPECT_EQ(bound.value("me").toObject().value("vendors").toArray().at(0).toObject().value("id").toString(), "16");
    EXPECT_EQ(client.get("/api/contrib/byme", {{"token", token}}).object().value("code").toInt(-1), 0);
    EXPECT_TRUE(client.postForm("/api/user/bind", {{"provider", "14"}, {"token", "t"}}).object().contains("error"));
    EXPECT_TRUE(client.postForm("/api/user/bind", {{"provider", "16"}}).object().contains("error"));
}

} // namespace
