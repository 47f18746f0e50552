#include "App/Bridges/Push/PushNotificationBridge.h"

#include "App/Bridges/BridgeLog.h"
#include "App/Bridges/Push/NotificationSoundPlayer.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/Foundation/Error.h"
#include "Vendors/Push/PushService.h"

namespace {

bool isSwitchedOn(const QString &setting)
{
    const QJsonValue value = JurvanAppStatus::sharedInstance().userSettings.value(setting);
    return JurvanAPIUtil::stringOrNilOfData(value) == QLatin1String("1");
}

} // namespace

PushNotificationBridge::PushNotificationBridge(PushService &service, RootScreenRequests &root,
                                               NotificationSoundPlayer &sounds)
    : m_service(service), m_sounds(sounds), m_router(root)
{
    m_service.setDelegate(this);
}

PushNotificationBridge::~PushNotificationBridge()
{
    if (m_service.delegate() == this)
        m_service.setDelegate(nullptr);
}

void PushNotificationBridge::registerIfConfigured()
{
    if (WelmAppInfoManager::defaultManager().push())
        m_service.registerForRemoteNotifications();
}

void PushNotificationBridge::routeLaunchNotification(const QJsonObject &payload)
{
    didReceiveRemoteNotification(payload, Arrival::Launch);
}

void PushNotificationBridge::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken)
{
    JurvanSDLibrary::sendProviderDeviceToken(
        QString::fromLatin1(deviceToken.toHex()), [](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
                qCWarning(lcBridges) << "the server did not take the device token";
        });
}

void PushNotificationBridge::didFailToRegisterForRemoteNotificationsWithError(const pf::Error &error)
{
    qCWarning(lcBridges) << "push registration failed:" << error.domain() << error.code();
}

void PushNotificationBridge::didReceiveRemoteNotification(const QJsonObject &payload, Arrival arrival)
{
    if (arrival == Arrival::Foreground)
        alert();
    m_router.perform(PushRoute::forPayload(payload, arrival));
}

void PushNotificationBridge::alert()
{
    if (isSwitchedOn(QStringLiteral("shake")))
        m_sounds.playNotificationShake();
    if (isSwitchedOn(QStringLiteral("sound")))
        m_sounds.playNotificationSound();
}
