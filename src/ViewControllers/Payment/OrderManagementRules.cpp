/*
 * Applies order page replies to the rows, the tab counts and the per-order action locks, and works
 * out an order's amounts. A first page replaces the rows, a later page appends to them, and a
 * failed one hands back only a failure text, so callers test the answer's used flag before they
 * keep its cursor. Rows and finished actions are tied together: an order whose action succeeded
 * stays locked until a first page succeeds.
 */
#include "ViewControllers/Payment/OrderManagementRules.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/ProductInfo.h"

std::shared_ptr<JurvanOrder> OrderManagementRules::orderAt(qsizetype index) const
{
    return index >= 0 && index < m_orders.size() ? m_orders.at(index) : nullptr;
}

OrderManagementRules::Answer OrderManagementRules::firstPageAnswered(const OrderPageReply &page)
{
    Answer answer;
    // Read and cleared in one step, whether the reply succeeded or not, so one tab change affects
    // one first page only.
    const bool newTab = std::exchange(m_tabChanged, false);
    if (!page.succeeded) {
        answer.failureText = failureTextOf(page);
        if (newTab)
            m_orders.clear();
        return answer;
    }
    answer.used = true;
    answer.badgeChanged = takeBadge(page.badge);
    m_orders = page.orders;
    answer.next = page.next;
    // The replaced rows already show what finished actions did, so those locks go. m_running
    // stays, because an action still under way must keep its order locked.
    m_done.clear();
    return answer;
}

OrderManagementRules::Answer OrderManagementRules::nextPageAnswered(const OrderPageReply &page)
{
    Answer answer;
    if (!page.succeeded) {
        answer.failureText = failureTextOf(page);
        return answer;
    }
    answer.used = true;
    answer.badgeChanged = takeBadge(page.badge);
    m_orders += page.orders;
    answer.next = page.next;
    return answer;
}

QString OrderManagementRules::failureTextOf(const OrderPageReply &page)
{
    return page.message.isEmpty() ? FailedText : page.message;
}

bool OrderManagementRules::takeBadge(const std::optional<QJsonObject> &badge)
{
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
    // A text that is no number, such as "99+", fails toInt and gives no badge, just as "0" does.
    const qint32 count = text.toInt(&ok);
    return ok && count > 0 ? text : QString();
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
    // Prices 2.50 and 4.00 with quantities 3 and 1 give 7.50 + 4.00 = 11.50; the order's discount
    // plays no part here.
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
