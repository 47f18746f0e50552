#include "ApiTestSupport.h"

#include "Platform/Foundation/MainQueue.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace apitest {

ScopedClientContext::ScopedClientContext() : m_context(std::make_shared<TestClientContext>())
{
    WelmClientContext::install(m_context);
}

ScopedClientContext::~ScopedClientContext()
{
    WelmClientContext::install(nullptr);
}

WelmHTTPRequestOperationManager::CompletionBlock Completion::block()
{
    return [this](const QJsonValue &value, const std::optional<pf::Error> &receivedError) {
        ++calls;
        reply = value;
        error = receivedError;
        onMainThread = onMainThread && pf::MainQueue::isMainThread();
    };
}

bool Completion::waitForCall(int timeoutMilliseconds) const
{
    return waitUntil([this] { return calls > 0; }, timeoutMilliseconds);
}

WelmHTTPRequestOperationManager::ResultBlock Result::block()
{
    return [this](bool flag, const std::optional<pf::Error> &receivedError) {
        ++calls;
        succeeded = flag;
        error = receivedError;
        onMainThread = onMainThread && pf::MainQueue::isMainThread();
    };
}

bool Result::waitForCall(int timeoutMilliseconds) const
{
    return waitUntil([this] { return calls > 0; }, timeoutMilliseconds);
}

JurvanSDLibraryBase::LegacyCompletion LegacyAnswer::block()
{
    return [this](const QVariantMap &received) {
        ++calls;
        result = received;
        onMainThread = onMainThread && pf::MainQueue::isMainThread();
    };
}

bool LegacyAnswer::waitForCall(int timeoutMilliseconds) const
{
    return waitUntil([this] { return calls > 0; }, timeoutMilliseconds);
}

bool LegacyAnswer::waitForOne()
{
    const bool called = waitForCall();
    waitForPostedTasks();
    return called && calls == 1;
}

LegacyAnswer LegacyAnswer::once(const std::function<void(JurvanSDLibraryBase::LegacyCompletion)> &call)
{
    LegacyAnswer answer;
    call(answer.block());
    EXPECT_TRUE(answer.waitForCall());
    waitForPostedTasks();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.onMainThread);
    return answer;
}

std::optional<pf::Error> LegacyAnswer::error() const
{
    const QVariant value = errorValue();
    if (!value.canConvert<pf::Error>())
        return std::nullopt;
    return value.value<pf::Error>();
}

sample::RecordedRequest lastTo(LocalServer &server, const QString &path)
{
    const auto request = server.requests().lastTo(path);
    EXPECT_TRUE(request) << path.toStdString();
    return request.value_or(sample::RecordedRequest());
}

QList<QPair<QString, QString>> sentFields(const sample::RecordedRequest &request)
{
    QList<QPair<QString, QString>> fields = request.query + request.form;
    for (const sample::RecordedPart &part : request.parts) {
        if (part.fileName.isEmpty())
            fields.append({part.name, QString::fromUtf8(part.data)});
    }
    return fields;
}

QJsonObject signInReply(LocalServer &server, const QString &username)
{
    WelmHTTPRequestOperationManager login(QUrl(server.baseUrl() + QStringLiteral("/")));
    Completion answer;
    const QVariantMap account{{QStringLiteral("username"), username},
                              {QStringLiteral("password"), QStringLiteral("yunxi123")}};
    login.POSTOperationOfPath(QStringLiteral("login/check"), account, answer.block());
    const bool answered = answer.waitForCall();
    login.clearConnectionCache();
    EXPECT_TRUE(answered) << "no sign-in reply for " << username.toStdString();
    return answered ? answer.reply.toObject() : QJsonObject();
}

RouteFolder::RouteFolder(const QMap<QString, QByteArray> &routes)
{
    for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
        const QString file = QDir(m_dir.path()).filePath(QStringLiteral("routes/%1.json").arg(it.key()));
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(it.value());
    }
    QDir().mkpath(QDir(m_dir.path()).filePath(QStringLiteral("collections")));
}

quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace apitest
