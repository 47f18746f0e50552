/*
 * Checks the readers and word tables behind signing in, without any screen or server. Each test
 * feeds literal input, such as JSON replies, callback addresses or vendor results, to a static
 * function and compares the value it returns. Most of the cases are refusals and malformed input,
 * because those decide whether a reply may count as a sign-in and which words the user sees.
 */
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/Launch/AccountLoginReply.h"
#include "ViewControllers/Launch/JurvanVendorLook.h"
#include "ViewControllers/Shared/OpenAuth/OpenAuthAddress.h"
#include "ViewControllers/Shared/OpenAuth/SocialSignInFailure.h"
#include "Vendors/QQ/QQApiObjects.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Text that does not parse, or whose top level is not an object, becomes an empty object. A typing
// slip in a case would therefore read like the {} case.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(AccountLoginReplyTest, RefusalsAndMalformedRepliesHaveTheirWords)
{
    // Success takes an auth of 0 or none at all, together with a token and a user id; lacking
    // either one gives the general failure words. Codes may come as number or text, as "98" shows,
    // 99 passes on the server's message, and an unlisted code such as 5 falls back to the general
    // words.
    const struct {
        const char *reply;
        const char *message; // nullptr: signed in
    } cases[] = {
        {R"({"auth":0,"token":"t-12345678","user":{"userId":2001,"name":"溪畔阿明"}})", nullptr},
        {R"({"token":"t-12345678","user":{"userId":2001}})", nullptr},
        {R"({"auth":97})", "过期"},
        {R"({"auth":"98"})", "被禁用"},
        {R"({"auth":99,"message":"用户不存在"})", "用户不存在"},
        {R"({"auth":100})", "密码不正确"},
        {R"({"auth":5})", "登录失败"},
        {R"({"auth":0,"token":"t-12345678","user":{}})", "登录失败"},
        {R"({"auth":0,"user":{"userId":2001}})", "登录失败"},
        {R"({})", "登录失败"},
    };
    for (const auto &c : cases) {
        const AccountLoginReply outcome = AccountLoginReply::read(json(c.reply), std::nullopt);
        EXPECT_EQ(outcome.succeeded(), c.message == nullptr) << c.reply;
        if (c.message)
            EXPECT_EQ(outcome.message(), QString::fromUtf8(c.message)) << c.reply;
        else
            EXPECT_EQ(outcome.user()->userId, QStringLiteral("2001"));
    }
    // A reply that is no object fails like a malformed one. In the next check an error outweighs a
    // reply that would succeed by itself.
    EXPECT_EQ(AccountLoginReply::read(QJsonValue(QStringLiteral("ok")), std::nullopt).message(), QStringLiteral("登录失败"));
    EXPECT_EQ(AccountLoginReply::read(json(R"({"auth":0,"token":"t-1","user":{"userId":1}})"),
                                      pf::Error::withDescription(QStringLiteral("d"), 1, QStringLiteral("x")))
                  .message(),
              QStringLiteral("登录失败"));
}

TEST(OpenAuthAddressTest, MarkersCountOnlyInThePathOfThePlatformsHost)
{
    using Kind = OpenAuthAddress::Kind;
    // The port belongs to the host: the same name without 8080 is a foreign address in the cases
    // below.
    const QString host = QStringLiteral("portal.example:8080");
    const QString token = QStringLiteral("0123456789abcdef");
    // A marker counts over http or https, in the path and on this host; in a query or elsewhere
    // the address stays Load. After auth/0/ the token must be well formed and end the path, so
    // "short" or a trailing "/more" is refused. With phone=1 the token comes with a targetId,
    // which is dropped when it appears twice. After auth/1/ comes the percent-encoded message.
    const struct {
        QString url;
        Kind kind;
        QString token;
        QString targetId;
        QString message;
    } cases[] = {
        {"http://portal.example:8080/oauth/callback/auth/0/" + token, Kind::SignedIn, token, {}, {}},
        {"https://portal.example:8080/auth/0/" + token, Kind::SignedIn, token, {}, {}},
        {"http://vendor.example/oauth/callback/auth/0/" + token, Kind::Load, {}, {}, {}},
        {"http://portal.example/oauth/callback/auth/0/" + token, Kind::Load, {}, {}, {}},
        {"http://portal.example:8080/page?next=auth/0/" + token, Kind::Load, {}, {}, {}},
        {"http://vendor.example/redirect?to=http://portal.example:8080/auth/0/" + token, Kind::Load, {}, {}, {}},
        {"http://portal.example:8080/auth/0/short", Kind::Refused, {}, {}, {}},
        {"http://portal.example:8080/auth/0/" + token + "/more", Kind::Refused, {}, {}, {}},
        {"http://portal.example:8080/auth/0/" + token + "?phone=1&targetId=t-9&x=1", Kind::PhoneBindingRequested, token,
         "t-9", {}},
        {"http://portal.example:8080/auth/0/" + token + "?phone=1", Kind::PhoneBindingRequested, token, {}, {}},
        {"http://portal.example:8080/auth/0/" + token + "?phone=1&targetId=a&targetId=b",
         Kind::PhoneBindingRequested, token, {}, {}},
        {"http://portal.example:8080/auth/0/" + token + "/auth/1/x", Kind::Refused, {}, {}, {}},
        {"http://portal.example:8080/cb/auth/1/%E8%AF%A5%E8%B4%A6%E5%8F%B7%E4%B8%8D%E8%83%BD%E7%99%BB%E5%BD%95",
         Kind::Refused, {}, {}, QStringLiteral("该账号不能登录")},
        {"http://portal.example:8080/cb/auth/1/", Kind::Refused, {}, {}, QStringLiteral("")},
        {"ftp://portal.example:8080/auth/0/" + token, Kind::Load, {}, {}, {}},
    };
    for (const auto &c : cases) {
        const OpenAuthAddress address = OpenAuthAddress::read(QUrl(c.url), host);
        EXPECT_EQ(address.kind(), c.kind) << qPrintable(c.url);
        EXPECT_EQ(address.token(), c.token) << qPrintable(c.url);
        EXPECT_EQ(address.targetId(), c.targetId) << qPrintable(c.url);
        // A null message in a case means that its words are not compared, while QStringLiteral("")
        // is not null and demands an empty message. Comparing alone would not tell them apart, as
        // Qt treats null and empty strings as equal.
        if (c.kind == Kind::Refused && !c.message.isNull()) {
            EXPECT_EQ(address.message(), c.message) << qPrintable(c.url);
        }
    }
}

TEST(SocialSignInFailureTest, WordsByVendor)
{
    using Vendor = SocialSignInFailure::Vendor;
    // The cancel flag wins over the message that comes with it.
    const QVariantMap cancelled{{QStringLiteral("cancel"), true}, {QStringLiteral("message"), QStringLiteral("x")}};
    EXPECT_EQ(SocialSignInFailure::text(Vendor::SinaWeibo, cancelled), QStringLiteral("取消授权"));
    EXPECT_EQ(SocialSignInFailure::text(Vendor::WeChat, {}), QStringLiteral("授权失败"));
    EXPECT_EQ(SocialSignInFailure::text(Vendor::QQ, {{QStringLiteral("message"), QStringLiteral("网络原因登录失败")}}),
              QStringLiteral("网络原因登录失败"));
    // QQ can also deliver its failure as a response object inside the map; its errorMsg is then
    // used as the text.
    QQApiResponse response;
    response.errorMsg = QStringLiteral("用户信息获取失败");
    EXPECT_EQ(SocialSignInFailure::text(Vendor::QQ, {{SocialSignInFailure::TencentResponseKey, QVariant::fromValue(response)}}),
              QStringLiteral("用户信息获取失败"));
}

TEST(JurvanVendorLookTest, VendorsWithoutALookHaveClearParts)
{
    EXPECT_EQ(JurvanVendorLook::forVendorId(16).title, QStringLiteral("微信登录"));
    EXPECT_EQ(JurvanVendorLook::forVendorId(11).iconColor, QColor(215, 105, 43));
    // An id without a look yields an empty title and transparent colours, so callers can use the
    // result without a null check.
    for (qint32 id : {17, 0}) {
        const JurvanVendorLook look = JurvanVendorLook::forVendorId(id);
        EXPECT_TRUE(look.title.isEmpty());
        EXPECT_EQ(look.textColor, QColor(Qt::transparent));
    }
}

} // namespace
