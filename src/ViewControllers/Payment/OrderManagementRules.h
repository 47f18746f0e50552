#pragma once

#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/Model/Money.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class JurvanOrder;

// The orders of an order list's selected tab, its tab counts and what each reply does to them,
// without the screen. A page counts only when it succeeded ("code" 0); a failure keeps the rows, except the
// first page of a newly chosen tab, which must not leave the old tab's orders under the new one.
class OrderManagementRules
{
public:
    using Orders = QList<std::shared_ptr<JurvanOrder>>;
    static inline const QString FailedText = FetchTexts::Failed;

    struct Answer
    {
        bool used = false;
        // The toast of a failure: the server's message, else FailedText.
        QString failureText;
        bool badgeChanged = false;
        // The cursor to keep; "-1" when no page follows.
        QString next;
    };

    const Orders &orders() const { return m_orders; }
    int count() const { return int(m_orders.size()); }
    std::shared_ptr<JurvanOrder> orderAt(qsizetype index) const;

    // The next first page is of another tab than the rows shown.
    void tabChanged() { m_tabChanged = true; }
    Answer firstPageAnswered(const OrderPageReply &page);
    Answer nextPageAnswered(const OrderPageReply &page);

    // The count of the tab as text when it is above 0; nil otherwise.
    QString badgeForStatus(const QString &status) const;

    // An order's actions are off while one of them runs and once one succeeded, until fresh rows
    // show what the server made of it.
    bool isActing(const QString &orderId) const;
    void actionStarted(const QString &orderId) { m_running.insert(orderId); }
    void actionEnded(const QString &orderId, bool succeeded);

    // The amount row: the buyer pays the turnover less a positive discount; the seller sees the
    // goods, quantity times price over every line.
    static Money buyerTotal(const JurvanOrder &order);
    static Money sellerTotal(const JurvanOrder &order);
    static qint32 quantityOf(const JurvanOrder &order, const QString &productId);
    static qint64 quantitySum(const JurvanOrder &order);

private:
    static QString failureTextOf(const OrderPageReply &page);
    bool takeBadge(const std::optional<QJsonObject> &badge);

    Orders m_orders;
    std::optional<QJsonObject> m_badge;
    bool m_tabChanged = false;
    QSet<QString> m_running;
    QSet<QString> m_done;
};
