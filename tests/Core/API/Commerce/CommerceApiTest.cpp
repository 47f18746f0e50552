/*
 * Implements the shared fixture that runs facade calls against a local server and checks the
 * requests they send. The constructor points the client at that server; signIn sets the token and
 * current user, run waits for a call to finish, and sentBy returns the request it produced. The
 * parameterised test at the end builds on these to compare a request with its table row.
 */
#include "CommerceApiTest.h"

#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/DeviceIdentifier.h"
#include "Platform/Foundation/Digest.h"
#include "support/WaitUntil.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace commerceapitest {

// A repeated key is reported as a failure before the insert, because the map would otherwise
// replace the first value and hide it.
Parameters sentParameters(const sample::RecordedRequest &request)
{
    const auto &pairs = request.method == QStringLiteral("GET") ? request.query : request.form;
    Parameters parameters;
    for (const auto &[key, value] : pairs) {
        EXPECT_FALSE(parameters.contains(key)) << "sent twice: " << key.toStdString();
        parameters.insert(key, value);
    }
    return parameters;
}

QStringList lines(const Parameters &parameters)
{
    QStringList lines;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        lines.append(it.key() + QLatin1Char('=') + it.value());
    return lines;
}

// Text that does not decode to a JSON object gives an empty object, whose device field reads as an
// empty string.
bool isDeviceFingerprint(const QString &sec)
{
    const QJsonObject fields = QJsonDocument::fromJson(pf::Digest::fromBase64(sec)).object();
    return fields.value(QStringLiteral("device")).toString() == pf::DeviceIdentifier::value();
}

CommerceApiTest::CommerceApiTest()
{
    JurvanHttpClient::setAPIHost(server.host());
}

CommerceApiTest::~CommerceApiTest()
{
    // The server member is destroyed after this body, so the cached connections are dropped while
    // it still exists.
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

void CommerceApiTest::signIn(const QString &username)
{
    const QJsonObject reply = apitest::signInReply(server, username);
    // The default of -1 makes a missing or non-numeric "auth" fail instead of passing as 0.
    ASSERT_EQ(reply.value(QStringLiteral("auth")).toInt(-1), 0);
    context->tokenValue = reply.value(QStringLiteral("token")).toString();
    JurvanSDLibrary::setCurrentUser(JurvanUser::fromDictionary(reply.value(QStringLiteral("user"))), false);
}

apitest::Completion CommerceApiTest::run(const CommerceCall &call)
{
    apitest::Completion completion;
    call(completion.block());
    EXPECT_TRUE(completion.waitForCall());
    // Lets queued tasks run before the count is checked, so a second completion posted late is
    // caught too.
    waitForPostedTasks();
    EXPECT_EQ(completion.calls, 1);
    EXPECT_TRUE(completion.onMainThread);
    return completion;
}

sample::RecordedRequest CommerceApiTest::lastTo(const QString &path)
{
    return apitest::lastTo(server, path);
}

sample::RecordedRequest CommerceApiTest::sentBy(const CommerceCall &call, const QString &path)
{
    // Forgets earlier requests, such as those of a sign-in, so what is recorded afterwards comes
    // from this call.
    server.requests().clear();
    run(call);
    return lastTo(path);
}

TEST_P(CommerceRequestTest, SendsItsRequestAndAnswersOnce)
{
    expectRequest();
}

void CommerceRequestTest::expectRequest()
{
    const CommerceRequestCase &expected = GetParam();
    const sample::RecordedRequest request = sentBy(expected.call, QString::fromLatin1(expected.path));
    EXPECT_EQ(server.requests().all().size(), 1);
    EXPECT_EQ(request.method, QString::fromLatin1(expected.method));
    Parameters sent = sentParameters(request);
    // Taken out of the map so the comparison below covers the other parameters; a null result
    // means it was not sent, and that must agree with the row's secured flag.
    const QString sec = sent.take(QStringLiteral("sec"));
    EXPECT_EQ(lines(sent), lines(expected.parameters));
    EXPECT_EQ(!sec.isNull(), expected.secured);
    if (expected.secured) {
        EXPECT_TRUE(isDeviceFingerprint(sec));
    }
    if (request.method == QStringLiteral("POST")) {
        EXPECT_TRUE(request.rawQuery.isEmpty()) << "nothing of a POST in its URL";
    }
}

} // namespace commerceapitest
