/*
 * Decides what became of a placed order by testing the error, the envelope and the order in turn;
 * the first test that fails settles the verdict. Refused means that no order exists, whereas
 * Unknown leaves that open, so a caller should not treat the two alike.
 */
#include "Core/API/Commerce/OrderPlacementVerdict.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanOrder.h"

#include <QJsonObject>

namespace {

// An envelope entry counts as success when it is absent, empty or 0.
bool envelopeEntryAllows(const QJsonObject &reply, const QString &key)
{
    const QString text = JurvanAPIUtil::stringOrNilOfData(reply.value(key));
    return text.isEmpty() || text == QLatin1String("0");
}

} // namespace

OrderPlacementVerdict OrderPlacementVerdict::of(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // The facade's own refusal never left the device.
    if (error)
        return {error->domain() == JurvanUnsucceedErrorDomain ? Kind::Refused : Kind::Unknown, nullptr, FailedText};
    if (!reply.isObject())
        return {Kind::Unknown, nullptr, FailedText};
    const QJsonObject envelope = reply.toObject();
    // Both entries have to allow the order: "code" 0 with "result" 3 is a refusal.
    if (!envelopeEntryAllows(envelope, QStringLiteral("code")) || !envelopeEntryAllows(envelope, QStringLiteral("result"))) {
        const QString message = JurvanAPIUtil::stringOrNilOfData(envelope.value(JurvanSDLibraryCompletionMessageKey));
        return {Kind::Refused, nullptr, message.isEmpty() ? FailedText : message};
    }
    std::shared_ptr<JurvanOrder> order = JurvanOrder::fromDictionary(reply);
    // Without an id the order could not be referred to later, so it does not count as placed.
    if (!order || order->orderId.isEmpty())
        return {Kind::Unknown, nullptr, FailedText};
    return {Kind::Placed, order, QString()};
}

OrderPlacementVerdict::Completion OrderPlacementVerdict::judging(Block block)
{
    // The lambda owns the block, and an empty block is accepted and skipped.
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(of(reply, error));
    };
}
