#include "ViewControllers/Payment/OrderManagementRules.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/ProductInfo.h"

#include <QJsonArray>

namespace {

bool isUsable(const QJsonValue &reply, bool failed)
{
    return !failed && JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply);
}

} // namespace

std::shared_ptr<JurvanOrder> OrderManagementRules::orderAt(qsizetype index) const
{
    return index >= 0 && index < m_orders.size() ? m_orders.at(index) : nullptr;
}

OrderManagementRules::Answer OrderManagementRules::firstPageAnswered(const QJsonValue &reply, bool failed)
{
    Answer answer;
    const bool newTab = std::exchange(m_tabChanged, false);
    if (!isUsable(reply, failed)) {
        answer.failureText = messageOf(reply, FailedText);
        if (newTab)
            m_orders.clear();
        return answer;
    }
    answer.used = true;
    answer.badgeChanged = takeBadge(reply);
    m_orders = ordersOf(reply);
    answer.next = cursorOf(reply);
    m_done.clear();
    return answer;
}

OrderManagementRules::Answer OrderManagementRules::nextPageAnswered(const QJsonValue &reply, bool failed)
{
    Answer answer;
    if (!isUsable(reply, failed)) {
        answer.failureText = messageOf(reply, FailedText);
        return answer;
    }
    answer.used = true;
    answer.badgeChanged = takeBadge(reply);
    m_orders += ordersOf(reply);
    answer.next = cursorOf(reply);
    return answer;
}

bool OrderManagementRules::takeBadge(const QJsonValue &reply)
{
    const std::optional<QJsonObject> badge = JurvanAPIUtil::dictionaryOrNilOfData(reply[QStringLiteral("badge")]);
    if (m_badge && badge == m_badge)
        return false;
    m_badge = badge;
    return true;
}

QString OrderManagementRules::badgeForStatus(const QString &status) const
{
    if (!m_badge || status.isNull())
        return {};
    const QString text = JurvanAPIUtil::stringOrNilOfData(m_badge->value(status));
    bool ok = false;
    const qint32 count = text.toInt(&ok);
    return ok && count > 0 ? text : QString();
}

QString OrderManagementRules::cursorOf(const QJsonValue &reply)
{
    const QJsonValue next = reply[QStringLiteral("next")];
    const QString text = next.isString() || next.isDouble() ? JurvanAPIUtil::stringOrNilOfData(next) : QString();
    return text.isEmpty() ? JurvanPagingCursor::EndCursor : text;
}

OrderManagementRules::Orders OrderManagementRules::ordersOf(const QJsonValue &reply)
{
    Orders orders;
    for (const QJsonValue &item : JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]).value_or(QJsonArray()))
        if (auto order = JurvanOrder::fromDictionary(item))
            orders.append(order);
    return orders;
}

QString OrderManagementRules::messageOf(const QJsonValue &reply, const QString &fallback)
{
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply[JurvanSDLibraryCompletionMessageKey]);
    return message.isEmpty() ? fallback : message;
}

bool OrderManagementRules::isActing(const QString &orderId) const
{
    return m_running.contains(orderId) || m_done.contains(orderId);
}

void OrderManagementRules::actionEnded(const QString &orderId, bool succeeded)
{
    m_running.remove(orderId);
    if (succeeded)
        m_done.insert(orderId);
}

Money OrderManagementRules::buyerTotal(const JurvanOrder &order)
{
    return order.discount > Money() ? order.turnover - order.discount : order.turnover;
}

Money OrderManagementRules::sellerTotal(const JurvanOrder &order)
{
    Money total;
    for (const auto &line : order.amountedProductInfos())
        total += Money::fromText(line->price).times(quantityOf(order, line->productId));
    return total;
}

qint32 OrderManagementRules::quantityOf(const JurvanOrder &order, const QString &productId)
{
    return order.productAmount.value(productId);
}

qint64 OrderManagementRules::quantitySum(const JurvanOrder &order)
{
    qint64 sum = 0;
    for (const auto &line : order.amountedProductInfos())
        sum += quantityOf(order, line->productId);
    return sum;
}
