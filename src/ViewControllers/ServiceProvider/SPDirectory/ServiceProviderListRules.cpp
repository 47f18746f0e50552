/*
 * Turns a reply into a list of providers and edits that list by position, by equality or by id.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderListRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/RecordReader.h"

#include <QJsonArray>

std::optional<ServiceProviderListRules::Providers> ServiceProviderListRules::providersOfReply(const QJsonValue &reply)
{
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]);
    if (!items)
        return std::nullopt;
    // An empty "items" array gives an empty list, which callers can tell from the nullopt of a
    // missing one.
    Providers providers;
    for (const QJsonValue &item : *items) {
        if (auto provider = JurvanServiceProvider::fromDictionary(item))
            providers.append(std::move(provider));
    }
    return providers;
}

QString ServiceProviderListRules::raisedCallCount(const QString &times)
{
    // "9" becomes "10" and "" becomes "1".
    return QString::number(RecordReader::integerValue(times) + 1);
}

ServiceProviderListRules::Provider ServiceProviderListRules::providerAt(int row) const
{
    return row >= 0 && row < m_providers.size() ? m_providers.at(row) : nullptr;
}

void ServiceProviderListRules::removeEqual(const JurvanServiceProvider &provider)
{
    // Compares values, not pointers, so separately loaded copies go too; null entries stay.
    m_providers.removeIf([&provider](const Provider &entry) { return entry && *entry == provider; });
}

bool ServiceProviderListRules::raiseCallCount(const QString &spId)
{
    for (Provider &provider : m_providers) {
        // An empty id matches nothing, not even a provider whose own id is empty.
        if (provider && !spId.isEmpty() && provider->spId == spId) {
            auto raised = provider->copy();
            raised->spTimes = raisedCallCount(provider->spTimes);
            // Swaps the entry in place, so the row keeps its position.
            provider = std::move(raised);
            return true;
        }
    }
    return false;
}
