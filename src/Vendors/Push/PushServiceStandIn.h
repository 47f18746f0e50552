#pragma once

#include "Vendors/Push/PushService.h"
#include "Vendors/Push/PushServiceDelegate.h"

#include <QByteArray>
#include <QLocalServer>
#include <QString>

#include <memory>

class QLocalSocket;

// Our own stand-in for the phone's push service, which cannot be had here: no notification
// ever comes from outside. Registration is answered with a token made from this device's id;
// payloads arrive only when a test hands one to deliver(), or when a developer writes one to
// the local socket that listen() opens: one line per payload, the JSON object optionally
// preceded by "open " (the user opened it) or "launch " (it started the application), e.g.
//     echo 'open {"taskid":"7","qmid":"1005"}' | nc -UN /tmp/portal-push
// A line that is not a JSON object is ignored. GUI thread.
class PushServiceStandIn : public PushService
{
public:
    PushServiceStandIn();
    ~PushServiceStandIn() override;

    void setDelegate(PushServiceDelegate *delegate) override { m_delegate = delegate; }
    PushServiceDelegate *delegate() const override { return m_delegate; }
    void registerForRemoteNotifications() override;

    // Hands the payload to the delegate on a later turn.
    void deliver(const QJsonObject &payload, PushServiceDelegate::Arrival arrival);
    // One line as the socket takes it; false when it holds no JSON object.
    bool deliverLine(const QByteArray &line);
    // Listens on a local socket of that name (a path, or a name in the temporary folder);
    // false when it cannot.
    bool listen(const QString &socketName);
    QString socketPath() const;

    // Longer lines are not payloads; a socket that sends one is dropped.
    static constexpr qint64 MaxLineBytes = 64 * 1024;

    // 32 bytes, the same on every run on this device.
    static QByteArray deviceToken();

private:
    void readLines(QLocalSocket *socket);

    PushServiceDelegate *m_delegate = nullptr;
    std::unique_ptr<QLocalServer> m_inbox;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
