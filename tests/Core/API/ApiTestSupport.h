#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Platform/Foundation/Error.h"
#include "support/LocalServer.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace apitest {

// The application state as a test sets it: what the configuration and account layer will
// install in the app.
class TestClientContext : public WelmClientContext
{
public:
    QString appIdValue;
    QString tokenValue;
    QString portalIdValue;
    QString buildDateValue;
    int loginTypeValue = 0;
    QString userIdValue;
    bool vip = false;
    int vipSwitchOffs = 0;

    QString appId() const override { return appIdValue; }
    QString userToken() const override { return tokenValue; }
    QString portalId() const override { return portalIdValue; }
    QString buildDate() const override { return buildDateValue; }
    int loginType() const override { return loginTypeValue; }
    QString loggedInUserId() const override { return userIdValue; }
    bool isVipNow() const override { return vip; }
    void switchVipOff() override
    {
        vip = false;
        ++vipSwitchOffs;
    }
};

// Installs a fresh test context for the scope, then the unknown one again.
class ScopedClientContext
{
public:
    ScopedClientContext();
    ~ScopedClientContext();
    TestClientContext &operator*() { return *m_context; }
    TestClientContext *operator->() { return m_context.get(); }

private:
    std::shared_ptr<TestClientContext> m_context;
};

// What a completion block received, and how.
struct Completion
{
    int calls = 0;
    QJsonValue reply;
    std::optional<pf::Error> error;
    bool onMainThread = true;

    WelmHTTPRequestOperationManager::CompletionBlock block();
    bool waitForCall(int timeoutMilliseconds = 5000) const;
};

struct Result
{
    int calls = 0;
    bool succeeded = false;
    std::optional<pf::Error> error;
    bool onMainThread = true;

    WelmHTTPRequestOperationManager::ResultBlock block();
    bool waitForCall(int timeoutMilliseconds = 5000) const;
};

// What a result-dictionary (legacy) completion received, and how.
struct LegacyAnswer
{
    int calls = 0;
    QVariantMap result;
    bool onMainThread = true;

    JurvanSDLibraryBase::LegacyCompletion block();
    bool waitForCall(int timeoutMilliseconds = 5000) const;
    // Waits for the first call, then a little longer to see that no second one follows.
    bool waitForOne();
    // Whatever stands under "error": an error value or a text to show.
    QVariant errorValue() const { return result.value(JurvanSDLibraryBase::ErrorKey); }
    // The error value under "error"; nil when there is none (or it is a text).
    std::optional<pf::Error> error() const;
    template <class T> T data() const { return result.value(JurvanSDLibraryBase::DataKey).value<T>(); }

    // Runs the call and expects exactly one answer, on the main queue.
    static LegacyAnswer once(const std::function<void(JurvanSDLibraryBase::LegacyCompletion)> &call);
};

// The last request the server got for the path (none: an empty record and a test failure).
sample::RecordedRequest lastTo(LocalServer &server, const QString &path);

// Every text parameter the request carried, in the order sent: query, form body, then the
// multipart text fields (file parts left out).
QList<QPair<QString, QString>> sentFields(const sample::RecordedRequest &request);

// Signs a sample account in on the server with the sample password, apart from any client under
// test, and answers the reply ("auth", "token", "user"); an empty object when none came.
QJsonObject signInReply(LocalServer &server, const QString &username);

// A data folder for a LocalServer that serves only the given routes ("api/x" -> reply file).
class RouteFolder
{
public:
    explicit RouteFolder(const QMap<QString, QByteArray> &routes);
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A loopback port with nothing listening on it.
quint16 deadPort();

} // namespace apitest
