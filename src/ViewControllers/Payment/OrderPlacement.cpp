#include "ViewControllers/Payment/OrderPlacement.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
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

OrderPlacement::Verdict OrderPlacement::verdictOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    using Kind = Verdict::Kind;
    // The facade's own refusal never left the device.
    if (error)
        return {error->domain() == JurvanUnsucceedErrorDomain ? Kind::Refused : Kind::Unknown, nullptr, FailedText};
    if (!reply.isObject())
        return {Kind::Unknown, nullptr, FailedText};
    const QJsonObject envelope = reply.toObject();
    if (!envelopeEntryAllows(envelope, QStringLiteral("code")) || !envelopeEntryAllows(envelope, QStringLiteral("result"))) {
        const QString message = JurvanAPIUtil::stringOrNilOfData(envelope.value(QStringLiteral("message")));
        return {Kind::Refused, nullptr, message.isEmpty() ? FailedText : message};
    }
    std::shared_ptr<JurvanOrder> order = JurvanOrder::fromDictionary(reply);
    if (!order || order->orderId.isEmpty())
        return {Kind::Unknown, nullptr, FailedText};
    return {Kind::Placed, order, QString()};
}
