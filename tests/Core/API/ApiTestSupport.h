#pragma once

#include "Core/API/WelmClientContext.h"
#include "Core/API/WelmHTTPRequestOperationManager.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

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
