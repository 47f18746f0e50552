#include "ViewControllers/Payment/OrderPlacement.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Error.h"

namespace {

// An envelope entry counts as success when it is absent, empty or 0.
bool envelopeEntryAllows(const QJsonObject &reply, const QString &key)
{
    const QString text = JurvanAPIUtil::stringOrNilOfData(reply.value(key));
    return text.isEmpty() || text == QLatin1String("0");
}

} // namespace

QVariantMap OrderPlacement::orderInfo(const QString &phone, const QString &addr, const QString &memo,
                                      bool sellerDelivery)
{
    QVariantMap info = JurvanShop::orderInfoWithPhone(phone, addr, memo);
    info.insert(sellerDelivery ? QStringLiteral("toHome") : QStringLiteral("self"), QStringLiteral("1"));
    return info;
}

QJsonObject OrderPlacement::productTypes(const QList<std::shared_ptr<JurvanProduct>> &products)
{
    QJsonObject types;
    for (const auto &product : products)
        if (product)
            types.insert(product->productId, product->type);
    return types;
}

QStringList OrderPlacement::codes(const QString &discountCode)
{
    return discountCode.isEmpty() ? QStringList() : QStringList{discountCode};
}

QMap<QString, qint32> OrderPlacement::productCounts(const QVariantMap &countInfo)
{
    QMap<QString, qint32> counts;
    for (auto it = countInfo.cbegin(); it != countInfo.cend(); ++it) {
        bool ok = false;
        const qint32 count = it.value().toInt(&ok);
        if (ok)
            counts.insert(it.key(), count);
    }
    return counts;
}

OrderPlacement::Verdict OrderPlacement::verdictOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject())
        return {nullptr, FailedText};
    const QJsonObject envelope = reply.toObject();
    if (!envelopeEntryAllows(envelope, QStringLiteral("code")) || !envelopeEntryAllows(envelope, QStringLiteral("result"))) {
        const QString message = JurvanAPIUtil::stringOrNilOfData(envelope.value(QStringLiteral("message")));
        return {nullptr, message.isEmpty() ? FailedText : message};
    }
    std::shared_ptr<JurvanOrder> order = JurvanOrder::fromDictionary(reply);
    if (!order || order->orderId.isEmpty())
        return {nullptr, FailedText};
    return {order, QString()};
}
