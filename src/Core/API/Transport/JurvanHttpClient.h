#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include <QStringList>

#include <memory>

class DeviceFingerprintLibrary;

// The one client of the platform's API ("http://<host>/api/"): the default header set and the
// user agent, the "app" and "token" headers set afresh each time the client is taken, the
// failover list of API hosts, and the device-fingerprint "sec" value of a few requests.
class JurvanHttpClient : public WelmHTTPRequestOperationManager
{
public:
    explicit JurvanHttpClient(const QUrl &baseURL);

    // The shared client, made on first use for the host table's main host; every call sets the
    // "app" and "token" headers from the current state (no token: no field).
    static JurvanHttpClient &sharedClient();
    static QUrl apiBaseURLForHost(const QString &host);
    // Moves the shared client to the host.
    static void setAPIHost(const QString &host);
    // Keeps the names that form a valid API URL, in order, as the shared client's failover list.
    static void setHostArray(const QStringList &hosts);

    QStringList hostArray() const;
    void setValidHosts(const QStringList &hosts);
    // Moves to the host after the current one in the failover list (the first when the current
    // one is not listed); nothing with fewer than two hosts.
    void exchangeHost();

    QString defaultUserAgent() const;
    // Sets "app" and "token" from the installed client context.
    void refreshStateHeaders();

    // A copy of the parameters with the device-fingerprint text under "sec", when there is one.
    QVariantMap secParamsWithDic(const QVariantMap &parameters) const;
    OperationPtr SECPOSTOperationOfPath(const QString &path, const QVariantMap &parameters,
                                        CompletionBlock completion);
    OperationPtr SECPOST(const QString &path, const QVariantMap &parameters, SuccessBlock success,
                         FailureBlock failure);
    // The stand-in library unless a real adapter is set.
    void setFingerprintLibrary(std::shared_ptr<const DeviceFingerprintLibrary> library);

private:
    mutable QMutex m_mutex;
    QStringList m_hostArray;
    std::shared_ptr<const DeviceFingerprintLibrary> m_fingerprint;
};
