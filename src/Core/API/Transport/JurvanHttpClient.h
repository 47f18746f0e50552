#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

class DeviceFingerprintLibrary;

// The one client of the platform's API ("http://<host>/api/"): the default header set and the
// user agent, the "app" and "token" headers read afresh for each request, the failover list of
// API hosts, and the device-fingerprint "sec" value of a few requests.
class JurvanHttpClient : public WelmHTTPRequestOperationManager
{
public:
    explicit JurvanHttpClient(const QUrl &baseURL);

    // The shared client: it sends to the host table's main host (WelmHostTableClient). Taking it
    // changes nothing.
    static JurvanHttpClient &sharedClient();
    // Makes the host the table's main host, where the shared clients send.
    static void setAPIHost(const QString &host);
    // Keeps the names that form a valid API URL, in order, as the shared client's failover list.
    static void setHostArray(const QStringList &hosts);

    QStringList hostArray() const;
    void setValidHosts(const QStringList &hosts);
    // Moves to the host after the current one in the failover list (the first when the current
    // one is not listed); nothing with fewer than two hosts. The shared client moves the table.
    void exchangeHost();

    QString defaultUserAgent() const;

    // A copy of the parameters with the device-fingerprint text under "sec", when there is one.
    QVariantMap secParamsWithDic(const QVariantMap &parameters) const;
    OperationPtr SECPOSTOperationOfPath(const QString &path, const QVariantMap &parameters,
                                        CompletionBlock completion);
    OperationPtr SECPOST(const QString &path, const QVariantMap &parameters, SuccessBlock success,
                         FailureBlock failure);
    // The stand-in library unless a real adapter is set.
    void setFingerprintLibrary(std::shared_ptr<const DeviceFingerprintLibrary> library);

protected:
    // "app", "token", "portal", "device" and "Ver", read per request; an empty value, no field.
    QList<QPair<QString, QString>> stateHeaders() const override;

private:
    mutable QMutex m_mutex;
    QStringList m_hostArray;
    std::shared_ptr<const DeviceFingerprintLibrary> m_fingerprint;
};
