/*
 * Implements the fixture that the community API tests share. It points the HTTP client at a local
 * server, and the tests then compare the requests recorded there with what a call should send.
 * expectRequests runs a table of calls one at a time: clear the record, call, wait for the answer,
 * compare. The counting helpers make the callbacks that such a wait depends on.
 */
#include "CommunityApiTest.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmFileDownloadOperation.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/CoreTestSupport.h"
#include "support/WaitUntil.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace communitytest {

CommunityApiTest::CommunityApiTest()
{
    JurvanHttpClient::setAPIHost(server.host());
    // The status object is shared by the whole process, so cursors left by an earlier test would
    // otherwise show up as parameters in this one's requests.
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    status.commentsToMeNext = QString();
    status.myLikedArticlesNext = QString();
    status.myMessagesNext = QString();
    status.otherUserLikedArticlesNext.clear();
    status.userSettings = QJsonObject();
}

// The body runs before the members are destroyed, so the cached connections are dropped while the
// server still exists.
CommunityApiTest::~CommunityApiTest()
{
    JurvanHttpClient::sharedClient().clearConnectionCache();
    WelmFileDownloadOperation::clearConnectionCache();
}

void CommunityApiTest::signIn(const QString &username)
{
    const QString token = apitest::signInReply(server, username).value(QStringLiteral("token")).toString();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(token.isEmpty()) << username.toStdString();
    context->tokenValue = token;
    // Drops the sign-in's own request, so that a test counts just what it sends afterwards.
    server.requests().clear();
}

sample::RecordedRequest CommunityApiTest::lastTo(const QString &path)
{
    return apitest::lastTo(server, path);
}

Pairs CommunityApiTest::parametersOf(const sample::RecordedRequest &request)
{
    Pairs pairs = apitest::sentFields(request);
    // Pairs sort by name and then by value, so repeated names get a fixed order too.
    // expectRequests sorts its expectation the same way, which makes the order of sending
    // irrelevant.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void CommunityApiTest::expectRequests(const QList<CommunityRequestCase> &cases)
{
    for (const CommunityRequestCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.requests().clear();
        int answered = 0;
        testCase.call(answered);
        ASSERT_TRUE(waitUntil([&] { return answered > 0; }));
        const auto requests = server.requests().all();
        // Exactly one: a call that sends a second request before its answer fails here, and
        // first() below needs one.
        ASSERT_EQ(requests.size(), 1);
        const sample::RecordedRequest &request = requests.first();
        EXPECT_EQ(request.method, testCase.method);
        EXPECT_EQ(request.path, testCase.path);
        Pairs expected = testCase.parameters;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(parametersOf(request), expected);
    }
}

JurvanSDLibraryBase::CompletionBlock CommunityApiTest::counting(int &answered)
{
    // Holds the counter by reference, so the variable must outlive the answer. Errors count as
    // answers too, since only the request matters.
    return [&answered](const QJsonValue &, const std::optional<pf::Error> &) { ++answered; };
}

JurvanSDLibraryBase::ResultBlock CommunityApiTest::countingResult(int &answered)
{
    return [&answered](bool, const std::optional<pf::Error> &) { ++answered; };
}

JurvanSDLibraryBase::LegacyCompletion CommunityApiTest::countingLegacy(int &answered)
{
    return [&answered](const QVariantMap &) { ++answered; };
}

} // namespace communitytest
