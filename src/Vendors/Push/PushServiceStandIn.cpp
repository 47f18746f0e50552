#include "Vendors/Push/PushServiceStandIn.h"

#include "Platform/Foundation/DeviceIdentifier.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/MainQueue.h"

#include <QCryptographicHash>
#include <QLocalSocket>

PushServiceStandIn::PushServiceStandIn() = default;

PushServiceStandIn::~PushServiceStandIn()
{
    *m_alive = false;
}

QByteArray PushServiceStandIn::deviceToken()
{
    return QCryptographicHash::hash("push-token:" + pf::DeviceIdentifier::value().toUtf8(),
                                    QCryptographicHash::Sha256);
}

void PushServiceStandIn::registerForRemoteNotifications()
{
    pf::MainQueue::post([this, alive = m_alive] {
        if (*alive && m_delegate)
            m_delegate->didRegisterForRemoteNotificationsWithDeviceToken(deviceToken());
    });
}

void PushServiceStandIn::deliver(const QJsonObject &payload, PushServiceDelegate::Arrival arrival)
{
    pf::MainQueue::post([this, alive = m_alive, payload, arrival] {
        if (*alive && m_delegate)
            m_delegate->didReceiveRemoteNotification(payload, arrival);
    });
}

bool PushServiceStandIn::deliverLine(const QByteArray &line)
{
    QByteArray json = line.trimmed();
    auto arrival = PushServiceDelegate::Arrival::Foreground;
    if (json.startsWith("open ")) {
        arrival = PushServiceDelegate::Arrival::Opened;
        json = json.mid(5);
    } else if (json.startsWith("launch ")) {
        arrival = PushServiceDelegate::Arrival::Launch;
        json = json.mid(7);
    }
    const std::optional<QJsonObject> payload = pf::JsonReader::readObject(json);
    if (!payload)
        return false;
    deliver(*payload, arrival);
    return true;
}

bool PushServiceStandIn::listen(const QString &socketName)
{
    m_inbox = std::make_unique<QLocalServer>();
    m_inbox->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketName);
    if (!m_inbox->listen(socketName)) {
        m_inbox.reset();
        return false;
    }
    QObject::connect(m_inbox.get(), &QLocalServer::newConnection, m_inbox.get(), [this] {
        while (QLocalSocket *socket = m_inbox->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readLines(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

QString PushServiceStandIn::socketPath() const
{
    return m_inbox ? m_inbox->fullServerName() : QString();
}

void PushServiceStandIn::readLines(QLocalSocket *socket)
{
    while (socket->canReadLine())
        deliverLine(socket->readLine(MaxLineBytes + 1));
    if (socket->bytesAvailable() > MaxLineBytes)
        socket->abort();
}
