#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Accounts/MemberReplyCode.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QFileInfo>

#include <functional>

namespace {

using apitest::LegacyAnswer;
using Member = JurvanSDLibrary;

const QString newPhone = QStringLiteral("13911112222");
const QString takenPhone = QStringLiteral("13905760001");
const QString smsCode = QStringLiteral("123456");

class JurvanSDLibraryMembersTest : public AccountCallsTest
{
protected:
    using AccountCallsTest::AccountCallsTest;

    // Runs a legacy member call and waits for its one result.
    static LegacyAnswer run(const std::function<void(JurvanSDLibraryBase::LegacyCompletion)> &call)
    {
        return LegacyAnswer::once(call);
    }

    static QString archivePath(int kind, const QString &name)
    {
        return JurvanArchiveFiles::pathIn(JurvanSDLibrary::filePathForArchivedObject(kind), name);
    }
};

struct MemberRequestCase
{
    const char *name;
    std::function<void()> call;
    QString path;
    Params params;
    bool carriesSec;
};

void PrintTo(const MemberRequestCase &request, std::ostream *os)
{
    *os << request.name;
}

class MemberRequestTest : public JurvanSDLibraryMembersTest, public ::testing::WithParamInterface<MemberRequestCase>
{
};

TEST_P(MemberRequestTest, SendsItsPathParametersAndSecInThePostBody)
{
    GetParam().call();
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(GetParam().path).has_value(); }));
    const sample::RecordedRequest request = lastTo(GetParam().path);
    Params sent = paramsOf(request);

    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_TRUE(request.rawQuery.isEmpty()) << "passwords and codes never travel in the URL";
    EXPECT_EQ(sent.count(QStringLiteral("sec")) == 1, GetParam().carriesSec);
    if (GetParam().carriesSec) {
        EXPECT_FALSE(sent[QStringLiteral("sec")].isEmpty());
    }
    sent.erase(QStringLiteral("sec"));
    EXPECT_EQ(sent, GetParam().params);
}

const auto ignoreReply = [](const QJsonValue &, const std::optional<pf::Error> &) {};
const auto ignoreResult = [](const QVariantMap &) {};

INSTANTIATE_TEST_SUITE_P(
    Calls, MemberRequestTest,
    ::testing::Values(
        MemberRequestCase{"SmsForBinding",
                          [] { Member::executeSendRegisterSmsWithType("1", newPhone, false, ignoreReply); },
                          "/api/member/sendSms", {{"type", "1"}, {"phone", newPhone}, {"send", "0"}}, false},
        MemberRequestCase{"SmsForcedForForgottenPassword",
                          [] { Member::executeSendRegisterSmsWithType(JurvanSDLibrarySMSTypeForgot, newPhone, true, ignoreReply); },
                          "/api/member/sendSms", {{"type", "2"}, {"phone", newPhone}, {"send", "1"}}, false},
        MemberRequestCase{"SmsWithoutTypeSendsNothingElse",
                          [] { Member::executeSendRegisterSmsWithType(QString(), newPhone, true, ignoreReply); },
                          "/api/member/sendSms", {}, false},
        MemberRequestCase{"SmsWithoutPhoneSendsOnlyTheType",
                          [] { Member::executeSendRegisterSmsWithType("1", QString(), true, ignoreReply); },
                          "/api/member/sendSms", {{"type", "1"}}, false},
        MemberRequestCase{"Verify", [] { Member::executeVerifyAuthCode(smsCode, newPhone, ignoreReply); },
                          "/api/member/verify", {{"code", smsCode}, {"phone", newPhone}}, false},
        MemberRequestCase{"VerifyWithoutPhone", [] { Member::executeVerifyAuthCode(smsCode, QString(), ignoreReply); },
                          "/api/member/verify", {{"code", smsCode}}, false},
        MemberRequestCase{"CreateLeavesOutEmptyNickAndAvatar",
                          [] { Member::executeCreateMemberWithPhoneNumber(newPhone, "pw-1", smsCode, "", QString(), ignoreResult); },
                          "/api/member/create", {{"phone", newPhone}, {"password", "pw-1"}, {"code", smsCode}}, true},
        MemberRequestCase{"CreateWithNickAndAvatar",
                          [] {
                        Member::executeCreateMemberWithPhoneNumber(newPhone, "pw-1", smsCode, "河边人", "portal.200.200.0.7",
                                                                   ignoreResult);
                          },
                          "/api/member/create",
                          {{"phone", newPhone}, {"password", "pw-1"}, {"code", smsCode}, {"nick", "河边人"}, {"avatar", "portal.200.200.0.7"}},
                          true},
        MemberRequestCase{"ResetPassword", [] { Member::executeResetPassword("new-pw", newPhone, smsCode, ignoreResult); },
                          "/api/member/setPwd", {{"phone", newPhone}, {"code", smsCode}, {"password", "new-pw"}}, false},
        MemberRequestCase{"ChangePassword", [] { Member::executeChangePassword("new-pw", "old-pw", ignoreResult); },
                          "/api/member/chgPwd", {{"old", "old-pw"}, {"password", "new-pw"}}, false},
        MemberRequestCase{"BindSocial",
                          [] { Member::executeBindingSocialWithPhoneNumber(newPhone, "pw-1", smsCode, "青禾", "t-9", ignoreResult); },
                          "/api/member/bind",
                          {{"phone", newPhone}, {"password", "pw-1"}, {"code", smsCode}, {"nick", "青禾"}, {"targetId", "t-9"}},
                          true},
        MemberRequestCase{"BindPhoneLeavesOutWhatIsNotGiven",
                          [] { Member::executeBindingWithPhoneNumber(newPhone, QString(), smsCode, QString(), ignoreResult); },
                          "/api/member/bind", {{"phone", newPhone}, {"code", smsCode}}, true}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanSDLibraryMembersTest, AMissingRequiredValueSendsNothingAndAnswersOnceWithAnError)
{
    const QList<std::function<void(JurvanSDLibraryBase::LegacyCompletion)>> calls{
        [](auto done) { Member::executeCreateMemberWithPhoneNumber(newPhone, QString(), smsCode, "", "", done); },
        [](auto done) { Member::executeResetPassword("pw", newPhone, QString(), done); },
        [](auto done) { Member::executeChangePassword("pw", QString(), done); },
    };
    for (const auto &call : calls) {
        const LegacyAnswer outcome = run(call);
        ASSERT_TRUE(outcome.errorValue().canConvert<pf::Error>());
        EXPECT_EQ(outcome.errorValue().value<pf::Error>().code(), 10002);
    }
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryMembersTest, RegistrationSignsTheNewMemberInAndKeepsTheFirstFeedPage)
{
    PostedNotifications posted({VIPStatus::ChangedNotification});
    const LegacyAnswer outcome = run([](auto done) {
        Member::executeCreateMemberWithPhoneNumber(newPhone, "pw-1", smsCode, "河边人", "", done);
    });

    EXPECT_TRUE(outcome.result.isEmpty());
    EXPECT_EQ(posted.names, QStringList{VIPStatus::ChangedNotification});
    const auto user = JurvanSDLibrary::getCurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userName, QStringLiteral("河边人"));
    EXPECT_EQ(JurvanSDLibrary::userToken().size(), 32);

    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    ASSERT_EQ(status.userArticles.size(), 10);
    EXPECT_TRUE(status.userArticles.first()->isInClip);
    ASSERT_NE(status.userArticles.first()->clip, nullptr);
    EXPECT_EQ(status.userArticles.first()->clip->clipId, QStringLiteral("101"));
    EXPECT_EQ(status.feedsNext, QStringLiteral("10"));
    EXPECT_EQ(defaults().stringForKey(QStringLiteral("12_feedsnext")), QStringLiteral("10"));
    ASSERT_TRUE(status.headlines.has_value());
    settle();
    EXPECT_TRUE(QFileInfo::exists(archivePath(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::UserFeeds)));
    EXPECT_TRUE(QFileInfo::exists(archivePath(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::Headlines)));
    EXPECT_TRUE(QFileInfo::exists(archivePath(JurvanArchiveFolders::Articles, status.userArticles.first()->articleId)));

    apitest::Result refresh;
    JurvanSDLibrary::getUserMeWithCompletionBlock(refresh.block());
    ASSERT_TRUE(refresh.waitForCall());
    EXPECT_TRUE(refresh.succeeded) << "the new token is a live session";
}

TEST_F(JurvanSDLibraryMembersTest, RefusedRegistrationShowsTheCodeTextAndStoresNothing)
{
    struct Case
    {
        QString phone;
        QString code;
        QString text;
    };
    for (const Case &refused : {Case{newPhone, "000000", "验证码不正确"}, Case{takenPhone, smsCode, "电话已使用"}}) {
        PostedNotifications posted({VIPStatus::ChangedNotification});
        const LegacyAnswer outcome = run([&](auto done) {
            Member::executeCreateMemberWithPhoneNumber(refused.phone, "pw-1", refused.code, "", "", done);
        });
        EXPECT_EQ(outcome.errorValue().toString(), refused.text);
        EXPECT_EQ(posted.names.size(), 1) << "the VIP notice goes out for a refusal too";
    }
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser(), nullptr);
    EXPECT_TRUE(JurvanSDLibrary::userToken().isNull());
    EXPECT_TRUE(JurvanAppStatus::sharedInstance().userArticles.isEmpty());
}

TEST_F(JurvanSDLibraryMembersTest, ATransportFailureGivesItsErrorAndStoresNothing)
{
    server.faults().inject(QStringLiteral("/api/member/create"), sample::Fault::of(sample::Fault::Kind::ServerError));
    PostedNotifications posted({VIPStatus::ChangedNotification});
    const LegacyAnswer outcome = run([](auto done) {
        Member::executeCreateMemberWithPhoneNumber(newPhone, "pw-1", smsCode, "", "", done);
    });

    EXPECT_EQ(outcome.result.keys(), QStringList{QStringLiteral("error")});
    EXPECT_EQ(outcome.errorValue().value<pf::Error>().code(), -1011);
    EXPECT_TRUE(posted.names.isEmpty());
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser(), nullptr);
}

TEST_F(JurvanSDLibraryMembersTest, SocialAccountBindsItsPhoneAndSignsIn)
{
    JurvanSDLibrary::ssoBindWeChatOpenId("wx-open-1", "青禾", QString(), {});
    ASSERT_TRUE(waitUntil([] { return !JurvanSDLibrary::userToken().isEmpty(); }));
    const QString socialToken = JurvanSDLibrary::userToken();
    PostedNotifications posted({WeiboStatusNotice::Name});

    const LegacyAnswer outcome = run([](auto done) {
        Member::executeBindingSocialWithPhoneNumber(newPhone, "pw-1", smsCode, "青禾", newPhone, done);
    });

    EXPECT_FALSE(outcome.result.contains(QStringLiteral("error")));
    const auto bound = std::dynamic_pointer_cast<JurvanUser>(
        outcome.result.value(JurvanSDLibraryMembers::BoundUserKey).value<pf::CodingPtr>());
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->userId, QStringLiteral("2006"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, newPhone) << "stored without a prefix";
    EXPECT_NE(JurvanSDLibrary::userToken(), socialToken);
    ASSERT_EQ(posted.names.size(), 1);
    EXPECT_FALSE(announcedClips(posted.objects.first()).isEmpty()) << "the reply's columns";
}

TEST_F(JurvanSDLibraryMembersTest, PlainBindingStoresThePhoneWithTheCountryPrefix)
{
    signIn(QStringLiteral("aming"));
    const LegacyAnswer outcome = run([](auto done) {
        Member::executeBindingWithPhoneNumber(newPhone, QString(), smsCode, QString(), done);
    });

    EXPECT_TRUE(outcome.result.isEmpty());
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, QStringLiteral("+86") + newPhone);

    const LegacyAnswer taken = run([](auto done) {
        Member::executeBindingWithPhoneNumber(QStringLiteral("13905760002"), QString(), smsCode, QString(), done);
    });
    EXPECT_EQ(taken.errorValue().toString(), QStringLiteral("电话已使用"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, QStringLiteral("+86") + newPhone);
}

TEST(MemberReplyCodeTest, OnlyCodeZeroSucceedsAndFiveCodesHaveTheirTexts)
{
    const QString description = QStringLiteral("Create member error!");
    const auto refusal = [&](const char *reply) { return MemberReplyCode::refusalOf(coretest::json(reply), description); };

    EXPECT_FALSE(refusal(R"({"code":0})").isValid());
    EXPECT_FALSE(refusal(R"({"token":"t"})").isValid()) << "a missing code reads as 0";
    const std::pair<const char *, const char *> texts[] = {
        {R"({"code":2})", "昵称不可用"},    {R"({"code":77})", "密码不能为空"},
        {R"({"code":78})", "昵称已使用"},   {R"({"code":79,"message":"x"})", "电话已使用"},
        {R"({"code":"80"})", "验证码不正确"}, {R"({"code":81,"message":"帐号已冻结"})", "帐号已冻结"},
    };
    for (const auto &[reply, text] : texts)
        EXPECT_EQ(refusal(reply).toString(), QString::fromUtf8(text)) << reply;
    for (const char *unusable : {R"({"code":81})", R"({"code":-1,"message":""})", "[1]", "null"}) {
        const QVariant error = refusal(unusable);
        ASSERT_TRUE(error.canConvert<pf::Error>()) << unusable;
        EXPECT_EQ(error.value<pf::Error>().localizedDescription(), description);
    }
}

TEST(MemberReplyCodeTest, TheCodeReadAsAPlainNumberRefusesOrSaysThePhoneIsTaken)
{
    const struct
    {
        const char *reply;
        bool refuses;
        bool phoneTaken;
    } cases[] = {
        {R"({"code":0,"token":"t"})", false, false},
        {R"({"code":79,"message":"x"})", true, true},
        {R"({"code":"79"})", true, true},
        {R"({"code":"0"})", false, false},
        {R"({"token":"t"})", false, false},
        {R"({"code":"79x"})", false, false},
        {R"({"code":[79]})", false, false},
        {R"({"code":true})", true, false},
        {"[79]", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(MemberReplyCode::refuses(coretest::json(c.reply)), c.refuses);
        EXPECT_EQ(MemberReplyCode::saysPhoneTaken(coretest::json(c.reply)), c.phoneTaken);
    }
}

// Replies the bundled portal never gives, one per phone number.
QByteArray variant(const char *phone, const char *reply)
{
    return QByteArray(R"({"when":{"phone":")") + phone + R"("},"reply":)" + reply + "}";
}

QByteArray variants(std::initializer_list<QByteArray> list)
{
    QByteArrayList all(list);
    return R"({"method":"POST","variants":[)" + all.join(',') + "]}";
}

struct MemberReplies
{
    apitest::RouteFolder routes{{
        {QStringLiteral("api/member/create"),
         variants({variant("1", R"({"code":81})"), variant("2", R"({"code":0,"user":{"userId":2050,"name":"新人"}})"),
                   variant("3", R"({"code":0,"token":"t-3","user":{"userId":2051,"name":"新人","vendors":[{"id":"16","binded":1}]},
                       "feed":{"items":[{"article":{"id":3001,"itemId":13001,"title":"一"}},{"type":1,"article":{}},
                                        {"type":1,"clip":{"clipId":102},"article":{"id":3002,"itemId":13002,"title":"二"}}],
                               "headlines":[{"itemId":13001,"title":"无图"}]}})")})},
        {QStringLiteral("api/member/bind"),
         variants({variant("1", R"({"code":0})"),
                   variant("2", R"({"code":0,"token":"t-2","user":{"userId":2060,"name":"青禾"}})"),
                   variant("3", R"({"code":0,"token":"t-3","user":{"userId":2061,"name":"星河","phone":"13800000000"},
                       "vendors":[{"id":"11","binded":1}]})"),
                   variant("4", R"({"code":81,"message":"帐号已冻结"})")})},
        {QStringLiteral("api/member/setPwd"),
         variants({variant("1", R"({"result":0,"message":"密码已重置"})"),
                   variant("2", R"({"result":3,"message":"该手机号尚未注册"})"), variant("3", R"({"result":3})"),
                   variant("4", "[0]")})},
    }};
};

class MemberReplyTest : private MemberReplies, public JurvanSDLibraryMembersTest
{
protected:
    MemberReplyTest() : JurvanSDLibraryMembersTest(routes.path()) {}

    static std::shared_ptr<JurvanUser> signedInUser()
    {
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("2001");
        user->phoneNumber = QStringLiteral("+8613905760001");
        return user;
    }
};

TEST_F(MemberReplyTest, AnUnknownCodeIsARefusalEvenForBindingAndStoresNothing)
{
    JurvanSDLibrary::setUser(signedInUser(), QStringLiteral("t-old"));
    const LegacyAnswer created = run([](auto done) { Member::executeCreateMemberWithPhoneNumber("1", "pw", smsCode, "", "", done); });
    const LegacyAnswer social = run([](auto done) { Member::executeBindingSocialWithPhoneNumber("4", "pw", smsCode, "", "t", done); });
    const LegacyAnswer plain = run([](auto done) { Member::executeBindingWithPhoneNumber("4", "pw", smsCode, "", done); });

    EXPECT_EQ(created.errorValue().value<pf::Error>().localizedDescription(), QStringLiteral("Create member error!"));
    EXPECT_EQ(social.errorValue().toString(), QStringLiteral("帐号已冻结"));
    EXPECT_EQ(plain.errorValue().toString(), QStringLiteral("帐号已冻结"));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, QStringLiteral("+8613905760001"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-old"));
}

TEST_F(MemberReplyTest, ARegistrationWithoutUserOrTokenSucceedsButSignsNobodyIn)
{
    JurvanSDLibrary::setUser(signedInUser(), QStringLiteral("t-old"));
    const LegacyAnswer outcome = run([](auto done) { Member::executeCreateMemberWithPhoneNumber("2", "pw", smsCode, "", "", done); });

    EXPECT_TRUE(outcome.result.isEmpty());
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-old"));
}

TEST_F(MemberReplyTest, TheFeedSkipsItemsWithoutArticleAndAPageWithoutCursorIsTheLast)
{
    run([](auto done) { Member::executeCreateMemberWithPhoneNumber("3", "pw", smsCode, "", "", done); });

    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    ASSERT_EQ(status.userArticles.size(), 2);
    EXPECT_FALSE(status.userArticles.at(0)->isInClip);
    EXPECT_EQ(status.userArticles.at(0)->clip, nullptr);
    EXPECT_TRUE(status.userArticles.at(1)->isInClip);
    EXPECT_EQ(status.userArticles.at(1)->clip->clipId, QStringLiteral("102"));
    EXPECT_EQ(status.feedsNext, QStringLiteral("-1"));
    EXPECT_FALSE(status.headlines.has_value()) << "a headline without picture is dropped";
    EXPECT_EQ(JurvanSDLibrary::getVendors().value_or(JurvanSDLibraryAccount::VendorList()).size(), 1);
    settle();
    const QString headlines = archivePath(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::Headlines);
    EXPECT_TRUE(QFileInfo::exists(headlines));
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchiveObjectWithFile(headlines).isValid());
}

TEST_F(MemberReplyTest, SocialBindingNeedsAUserAndAToken)
{
    JurvanSDLibrary::setUser(signedInUser(), QStringLiteral("t-old"));
    const LegacyAnswer unusable = run([](auto done) { Member::executeBindingSocialWithPhoneNumber("1", "pw", smsCode, "", "t", done); });
    EXPECT_TRUE(unusable.errorValue().canConvert<pf::Error>());
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001")) << "the signed-in user stays";
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-old"));

    run([](auto done) { Member::executeBindingSocialWithPhoneNumber("2", "pw", smsCode, "", "t", done); });
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, QStringLiteral("2")) << "the typed phone fills an empty one";
    EXPECT_EQ(JurvanSDLibrary::userToken(), QStringLiteral("t-2"));

    run([](auto done) { Member::executeBindingSocialWithPhoneNumber("3", "pw", smsCode, "", "t", done); });
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->phoneNumber, QStringLiteral("13800000000")) << "the server's phone is kept";
    EXPECT_EQ(JurvanSDLibrary::getVendors().value_or(JurvanSDLibraryAccount::VendorList()).size(), 1)
        << "the reply's vendors when the user has none";
}

TEST_F(MemberReplyTest, PasswordRepliesGiveTheMessageOrTheOperationsError)
{
    const auto reset = [](const char *phone) {
        return run([phone](auto done) { Member::executeResetPassword("pw", phone, smsCode, done); }).result;
    };
    EXPECT_EQ(reset("1"), (QVariantMap{{QStringLiteral("data"), QStringLiteral("密码已重置")}}));
    EXPECT_EQ(reset("2"), (QVariantMap{{QStringLiteral("error"), QStringLiteral("该手机号尚未注册")}}));
    for (const char *phone : {"3", "4"}) {
        const QVariant error = reset(phone).value(QStringLiteral("error"));
        ASSERT_TRUE(error.canConvert<pf::Error>()) << phone;
        EXPECT_EQ(error.value<pf::Error>().localizedDescription(), QStringLiteral("Reset password error!"));
    }
}

} // namespace
