#include "App/Bridges/Payment/OnlinePayChannels.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonObject>

void OnlinePayChannels::applyChannels(const QJsonValue &reply)
{
    bool alipay = false;
    bool wxPay = false;
    QString publicKey;
    if (JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)) {
        for (const QJsonValue &item : reply.toObject().value(QStringLiteral("items")).toArray()) {
            const QJsonObject channel = item.toObject();
            const QString id = JurvanAPIUtil::stringOrNilOfData(channel.value(QStringLiteral("id")));
            if (id == QString::number(AlipayChannel)) {
                alipay = true;
                publicKey = JurvanAPIUtil::stringOrNilOfData(channel.value(QStringLiteral("pubKey")));
            } else if (id == QString::number(WXPayChannel)) {
                wxPay = true;
            }
        }
    }
    WelmAppInfoManager &configuration = WelmAppInfoManager::defaultManager();
    configuration.setSupportAlipay(alipay);
    configuration.setSupportWXPay(wxPay);
    configuration.setAlipayPubKey(publicKey);
}
