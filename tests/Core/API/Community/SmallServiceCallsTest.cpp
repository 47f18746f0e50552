// The small families of the facade: regions, points and members, content, conversation sends
// and tracing.
#include "CommunityApiTest.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "support/WaitUntil.h"

#include <QFile>

#include <gtest/gtest.h>

using Library = JurvanSDLibrary;

namespace {

class SmallServiceCallsTest : public communitytest::CommunityApiTest
{
protected:
    // Signs in before each test body, so the tests here need no sign-in step of their own.
    SmallServiceCallsTest() { signIn(QStringLiteral("aming")); }

    // Writes a small file into the test's data folder and returns its path. The bytes are no real
    // audio; they only need to be recognisable when the upload is checked. Leaving the function
    // destroys the QFile, which flushes and closes it, so the content is on disk before a caller
    // reads it.
    QString recordingPath()
    {
        const QString path = dataRoot.path() + QStringLiteral("/message.caf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("caff-message");
        return path;
    }

    const QString get = QStringLiteral("GET");
    const QString post = QStringLiteral("POST");
    // A null text, standing for an argument left out; QStringLiteral("") is the empty text, which
    // the calls treat differently.
    const QString none;
};

// Covers calls whose handling of zero and null is not uniform. Size 0 is sent as size=0 for
// regions but left out for posts, and a null region id is sent as an empty value, whereas a null
// offset leaves no parameter.
TEST_F(SmallServiceCallsTest, RegionPointAndMemberCalls)
{
    expectRequests({
        {"regions",
         [&](int &n) { Library::getRegionsWithCompletionBlock(counting(n)); },
         get,
         "/api/portal/regions",
         {}},
        {"regions near, size 0",
         [&](int &n) { Library::getRegionsWithLBS(QStringLiteral("117.0,27.3"), none, 0, counting(n)); },
         get,
         "/api/portal/regions",
         {{"lbs", "117.0,27.3"}, {"size", "0"}}},
        {"regions, next page",
         [&](int &n) { Library::getRegionsWithLBS(none, QStringLiteral("30"), 30, counting(n)); },
         get,
         "/api/portal/regions",
         {{"offset", "30"}, {"size", "30"}}},
        {"region search",
         [&](int &n) {
             // Null and empty side by side: the null second argument leaves no trace in the query,
             // while the empty third one is sent as an empty "offset".
             Library::searchRegionsWithKeyword(QStringLiteral("溪口镇"), none, QStringLiteral(""), 30, counting(n));
         },
         get,
         "/api/portal/search",
         {{"keyword", "溪口镇"}, {"offset", ""}, {"size", "30"}}},
        {"region choice",
         [&](int &n) { Library::setRegionWithRegionId(QStringLiteral("r702"), counting(n)); },
         post,
         "/api/portal/setRegion",
         {{"region", "r702"}}},
        {"no region sends the empty text",
         [&](int &n) { Library::setRegionWithRegionId(none, counting(n)); },
         post,
         "/api/portal/setRegion",
         {{"region", ""}}},
        {"address",
         [&](int &n) { Library::setUserAddr(QStringLiteral("城南桂花巷"), counting(n)); },
         post,
         "/api/user/setAddr",
         {{"addr", "城南桂花巷"}}},
        {"posts, size 0",
         [&](int &n) { Library::getPostsWithUserId(QStringLiteral("2001"), none, 0, counting(n)); },
         get,
         "/api/user/posts",
         {{"userId", "2001"}}},
        {"posts, size 10",
         [&](int &n) { Library::getPostsWithUserId(QStringLiteral("2001"), QStringLiteral("10"), 10, counting(n)); },
         get,
         "/api/user/posts",
         {{"offset", "10"}, {"size", "10"}, {"userId", "2001"}}},
        {"score", [&](int &n) { Library::getUserScoreWithCompletionBlock(counting(n)); }, get, "/api/user/score", {}},
        {"score rules",
         [&](int &n) { Library::getScoreRulesWithCompletionBlock(counting(n)); },
         get,
         "/api/score/rules",
         {}},
        {"sign-in", [&](int &n) { Library::userSignWithCompletionBlock(counting(n)); }, get, "/api/user/sign", {}},
        {"member",
         [&](int &n) { Library::getMemberInfoWithCompletionBlock(counting(n)); },
         get,
         "/api/member/info",
         {}},
        {"member check",
         [&](int &n) { Library::checkMemberWithCode(QStringLiteral("YX8848"), counting(n)); },
         post,
         "/api/member/check",
         {{"code", "YX8848"}}},
    });
}

// Checked by hand instead of in a table, because the value of "sec" is not fixed here, only that
// it is filled, and because the query string must be seen to be empty.
TEST_F(SmallServiceCallsTest, MemberConfirmationCarriesTheDeviceFingerprint)
{
    apitest::Completion confirmed;
    Library::memberConfirmWithNickName(QStringLiteral("阿明"), QStringLiteral("yunxi123"), QStringLiteral("YX8848"),
                                       QStringLiteral("avatar.150.150.0.2001"), confirmed.block());
    ASSERT_TRUE(confirmed.waitForCall());

    // The default of -1 makes a reply without "result" fail, where a plain toInt() would turn the
    // missing value into the expected 0.
    EXPECT_EQ(confirmed.reply[QStringLiteral("result")].toInt(-1), 0);
    // Looks at the request as the server received it, after the wait above has made sure that it
    // was answered.
    const auto request = lastTo(QStringLiteral("/api/member/confirm"));
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_EQ(request.formValue(QStringLiteral("nick")), QStringLiteral("阿明"));
    EXPECT_EQ(request.formValue(QStringLiteral("password")), QStringLiteral("yunxi123"));
    EXPECT_EQ(request.formValue(QStringLiteral("avatar")), QStringLiteral("avatar.150.150.0.2001"));
    EXPECT_FALSE(request.formValue(QStringLiteral("sec")).isEmpty());
    EXPECT_TRUE(request.rawQuery.isEmpty()) << "the password never travels in the URL";
}

// Several rows expect parameters the caller never passes: contrib=1 and user=1 for the counts,
// type=ad for the click, full=1 for the search. Opening and closing a trade share one path and
// differ only in "action".
TEST_F(SmallServiceCallsTest, ContentCalls)
{
    expectRequests({
        {"start-up parts",
         [&](int &n) { Library::getStartupWithAppendingParameters(QStringLiteral("hl;counts;navi"), counting(n)); },
         get,
         "/api/app/startup",
         {{"p", "hl;counts;navi"}}},
        {"latest counts",
         [&](int &n) { Library::getLatestAppCountsWithCompletionBlock(counting(n)); },
         get,
         "/api/app/counts",
         {{"contrib", "1"}, {"user", "1"}}},
        {"banner", [&](int &n) { Library::getBannerAdWithCompletionBlock(counting(n)); }, get, "/api/ad", {}},
        {"advertisement click",
         [&](int &n) {
             Library::squareClickAdArticleId(QStringLiteral("3001"), QStringLiteral("portal.640.360.0.20"),
                                             counting(n));
         },
         get,
         "/api/user/click",
         {{"articleId", "3001"}, {"imageId", "portal.640.360.0.20"}, {"type", "ad"}}},
        {"search",
         [&](int &n) {
             // The arguments run keyword, clip, size, then a null that adds nothing, so "20" must
             // arrive as "size" and not as an offset.
             Library::searchArticlesWithKeyword(QStringLiteral("大桥"), QStringLiteral("101"), QStringLiteral("20"),
                                                none, counting(n));
         },
         get,
         "/api/search/article",
         {{"clipId", "101"}, {"full", "1"}, {"keyword", "大桥"}, {"size", "20"}}},
        {"issue",
         [&](int &n) { Library::getIssueWithItemId(QStringLiteral("13001"), counting(n)); },
         get,
         "/api/issue",
         {{"itemId", "13001"}}},
        {"close a trade",
         [&](int &n) { Library::closeTradeWithItemId(QStringLiteral("5015"), counting(n)); },
         get,
         "/api/article/trade",
         {{"action", "close"}, {"itemId", "5015"}}},
        {"open a trade",
         [&](int &n) { Library::openTradeWithItemId(QStringLiteral("5015"), counting(n)); },
         get,
         "/api/article/trade",
         {{"action", "open"}, {"itemId", "5015"}}},
    });
}

// Text, sticker and voice go out by POST, but a picture id goes by GET. "after" is sent only when
// given: the text row carries 9503, the picture and sticker rows have none.
TEST_F(SmallServiceCallsTest, ConversationSends)
{
    // The file has to exist before the table runs, since the voice row uploads its content.
    const QUrl recording = QUrl::fromLocalFile(recordingPath());
    expectRequests({
        {"text",
         [&](int &n) {
             Library::sendPublicText(QStringLiteral("晚上好"), QStringLiteral("2003"), QStringLiteral("9503"),
                                     counting(n));
         },
         post,
         "/api/mp/text",
         {{"after", "9503"}, {"task", "2003"}, {"text", "晚上好"}}},
        {"picture without after",
         [&](int &n) {
             Library::sendPublicImageId(QStringLiteral("up1.640.480.0.1"), QStringLiteral("2003"), none, counting(n));
         },
         get,
         "/api/mp/imgId",
         {{"imageId", "up1.640.480.0.1"}, {"task", "2003"}}},
        {"sticker",
         [&](int &n) {
             // The arguments are the sticker's id, icon and text, followed by the receiver, which
             // is sent as "task" like in the other sends.
             Library::sendPublicSticker(QStringLiteral("12"), QStringLiteral("smile.png"), QStringLiteral("微笑"),
                                        QStringLiteral("2003"), none, counting(n));
         },
         post,
         "/api/mp/sticker",
         {{"icon", "smile.png"}, {"id", "12"}, {"task", "2003"}, {"text", "微笑"}}},
        {"voice",
         [&](int &n) {
             // The file name is passed apart from the URL, and the length is a text that is sent
             // unchanged as "len".
             Library::sendPublicAudioURL(recording, QStringLiteral("m-1.caf"), QStringLiteral("25"),
                                         QStringLiteral("2003"), QStringLiteral("9503"), counting(n));
         },
         post,
         "/api/mp/audio",
         {{"after", "9503"}, {"len", "25"}, {"task", "2003"}}},
    });
    // The table row covers only the plain fields of the upload, so the file part is taken from the
    // last request to that path and checked here.
    const auto part = lastTo(QStringLiteral("/api/mp/audio")).part(QStringLiteral("file"));
    ASSERT_TRUE(part);
    // The name is the one passed to the call, not message.caf from the disk, which proves that the
    // URL does not decide it.
    EXPECT_EQ(part->fileName, QStringLiteral("m-1.caf"));
    EXPECT_EQ(part->contentType, QStringLiteral("audio/ilbc"));
    // Compares the bytes with what recordingPath() wrote, so an empty or cut upload fails.
    EXPECT_EQ(part->data, QByteArray("caff-message"));
}

TEST_F(SmallServiceCallsTest, ASentTextComesBackAsTheStoredMessage)
{
    apitest::Completion sent;
    // The null third argument is the "after" value, so the message is sent without a position.
    Library::sendPublicText(QStringLiteral("周六见"), QStringLiteral("2003"), QString(), sent.block());
    ASSERT_TRUE(sent.waitForCall());
    EXPECT_EQ(sent.reply[QStringLiteral("result")].toInt(-1), 0);
    EXPECT_EQ(sent.reply[QStringLiteral("message")].toString(), QStringLiteral("周六见"));
    EXPECT_EQ(sent.reply[QStringLiteral("taskId")].toString(), QStringLiteral("2003"));
}

TEST_F(SmallServiceCallsTest, AVoiceMessageWhoseFileCannotBeReadIsNotSent)
{
    apitest::Completion voice;
    // Unlike a call with a missing argument, this one returns a non-null object, because the
    // arguments are complete and only reading the file fails. The failure reaches the caller
    // through the block.
    ASSERT_TRUE(Library::sendPublicAudioURL(QUrl::fromLocalFile(dataRoot.path() + QStringLiteral("/none.caf")),
                                            QStringLiteral("m.caf"), QStringLiteral("25"), QStringLiteral("2003"),
                                            QString(), voice.block()));
    ASSERT_TRUE(voice.waitForCall());
    EXPECT_EQ(voice.error->localizedDescription(), QStringLiteral("Read audio file error!"));
    // Shows that the read error stops the upload before anything is sent, not after an empty part
    // has gone out.
    EXPECT_TRUE(server.requests().all().isEmpty());
}

// Each call lacks something different: the text, the receiver, the sticker's text, the recording
// with its length, the device data, the item id. All must return null and still answer once,
// later, with code 10002.
TEST_F(SmallServiceCallsTest, SendsAndDeviceDataRefuseMissingArgumentsWithOneAnswer)
{
    apitest::Completion text, image, sticker, voice, device, issue;
    EXPECT_EQ(Library::sendPublicText(QString(), QStringLiteral("2003"), QString(), text.block()), nullptr);
    EXPECT_EQ(Library::sendPublicImageId(QStringLiteral("i"), QString(), QString(), image.block()), nullptr);
    EXPECT_EQ(Library::sendPublicSticker(QStringLiteral("1"), QStringLiteral("a"), QString(), QStringLiteral("t"),
                                         QString(), sticker.block()),
              nullptr);
    // Two arguments are missing at once here, the URL and the length, and the answer must still be
    // a single one.
    EXPECT_EQ(Library::sendPublicAudioURL(QUrl(), QStringLiteral("m"), QString(), QStringLiteral("t"), QString(),
                                          voice.block()),
              nullptr);
    EXPECT_EQ(Library::sendMFDeviceInfo(QString(), device.block()), nullptr);
    EXPECT_EQ(Library::getIssueWithItemId(QString(), issue.block()), nullptr);
    const auto answers = {&text, &image, &sticker, &voice, &device, &issue};
    // Waits until each block has been called at least once; the exact count is left to the loop
    // below.
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(answers.begin(), answers.end(), [](const apitest::Completion *c) { return c->calls > 0; });
    }));
    // The wait above ends with the first answer of the slowest call, so the event loop runs a
    // little longer to let a wrong second answer show up.
    processEventsFor(30);
    for (const apitest::Completion *answer : answers) {
        EXPECT_EQ(answer->calls, 1);
        EXPECT_EQ(answer->error->code(), 10002);
    }
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(SmallServiceCallsTest, TracingAndDeviceData)
{
    // recordSMSFlow takes no completion block, so the helper waits for the request to reach the
    // server and raises n itself. The wait means something only if the request log is empty when a
    // case starts. An ASSERT that fails in here leaves just the lambda, and n then stays unraised.
    const auto traced = [&](int flow, int state, bool result, int &n) {
        ASSERT_TRUE(Library::recordSMSFlow(flow, state, QStringLiteral("13800000001"), result));
        ASSERT_TRUE(waitUntil([&] { return !server.requests().all().isEmpty(); }));
        ++n;
    };
    // The numbers select words for the query. Flow 1 with state 1 gives process=bind and
    // step=waitcode, flow 0 with state 0 gives register and start, flow 3 with state 3 gives
    // coupon and editdetail. The last flag chooses "act": false sends finish, true sends cancel.
    expectRequests({
        {"binding reached the code step",
         [&](int &n) { traced(1, 1, false, n); },
         get,
         "/api/trace/sms",
         {{"act", "finish"}, {"num", "13800000001"}, {"process", "bind"}, {"step", "waitcode"}}},
        {"registration left at the start",
         [&](int &n) { traced(0, 0, true, n); },
         get,
         "/api/trace/sms",
         {{"act", "cancel"}, {"num", "13800000001"}, {"process", "register"}, {"step", "start"}}},
        {"coupon details",
         [&](int &n) { traced(3, 3, false, n); },
         get,
         "/api/trace/sms",
         {{"act", "finish"}, {"num", "13800000001"}, {"process", "coupon"}, {"step", "editdetail"}}},
        {"device data",
         [&](int &n) { Library::sendMFDeviceInfo(QStringLiteral("b64-device"), counting(n)); },
         get,
         "/api/token/data",
         {{"data", "b64-device"}}},
        {"upload token",
         [&](int &n) { Library::getQiniuImageUploadTokenWithCompletionBlock(counting(n)); },
         get,
         "/api/upload/qiniu",
         {}},
    });
}

TEST_F(SmallServiceCallsTest, SmsStepsOutsideTheTablesAreNotSent)
{
    // Tries both ends of each range: flows 4 and -1 with a valid state, then states 4 and -1 with
    // a valid flow. Flows 0 and 3 and states 0 and 3 are accepted in the test above, so these
    // values lie just outside.
    for (const auto &[flow, state] : {std::pair{4, 0}, std::pair{-1, 0}, std::pair{0, 4}, std::pair{2, -1}})
        EXPECT_EQ(Library::recordSMSFlow(flow, state, QStringLiteral("138"), false), nullptr);
    // There is no block to wait for, so the event loop runs for a while to give a wrongly sent
    // request time to reach the server before the log is checked.
    processEventsFor(50);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

} // namespace
