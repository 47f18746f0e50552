#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "Core/Model/Money.h"
#include "Core/Model/OrderActionItem.h"
#include "Core/Model/OrderStatus.h"
#include "Core/Model/ThemedColor.h"

class GroupInfo;
class JurvanShop;
class JurvanUser;
class ProductInfo;
class RecordReader;

// An order a buyer placed with a shop, with the rules its screens read: status texts and
// colours, the payment way, the buyer's form, the lines actually ordered, and the action
// buttons each side gets in each status. Lives as long as the screen that fetched it.
class JurvanOrder
{
public:
    QString orderId;
    std::shared_ptr<JurvanShop> item;
    QString title;
    qint32 status = 0;
    QDateTime createTime;
    QDateTime confirmTime;
    std::shared_ptr<JurvanUser> buyer;
    std::optional<QJsonObject> data; // the buyer's form and the order's extra values
    QList<std::shared_ptr<ProductInfo>> productInfos; // none when nothing was ordered
    QHash<QString, qint32> productAmount; // quantity by product id
    QString statusMessage;
    QString notice;
    bool onlinePay = false;
    qint32 paymentType = 0; // 0 cash on delivery, 101 Alipay, 102 WeChat Pay
    QString payStatusMessage;
    bool paid = false;
    QString reason;
    QString sellerMemo;
    qint32 type = 0; // 2: a group-buy order
    QString orderNum;
    std::shared_ptr<GroupInfo> groupInfo;
    Money turnover;
    Money discount;

    static std::shared_ptr<JurvanOrder> fromDictionary(const QJsonValue &value);

    // Taken from the order's data each time.
    bool selfFetch() const;
    bool toHome() const;
    QString fetchAddress() const;
    bool shareDiscount() const;
    QString shareCode() const;
    QString shareURL() const;
    QString shareName() const;
    QString shareDesc() const;
    QString shareText() const;
    qint32 groupStatus() const;
    // The seller may confirm unless the data says otherwise.
    bool isConfirmable() const;

    OrderStatus orderStatus() const { return static_cast<OrderStatus>(status); }
    QString textOfStatus() const;
    ThemedColor colorOfStatus() const;
    // Nil for an unknown payment way.
    QString textOfPaymentType() const;

    // The label of an order-form key; nil for keys the order screens do not list.
    static QString hintTextForKey(const QString &key);
    static QString hintTextOfName() { return hintTextForKey(QStringLiteral("name")); }
    static QString hintTextOfPhone() { return hintTextForKey(QStringLiteral("tel")); }
    static QString hintTextOfAddr() { return hintTextForKey(QStringLiteral("addr")); }
    // 103 a message button, 104 a call button, 0 none.
    static qint32 accessoryTypeForKey(const QString &key);
    static qint32 accessoryTypeOfName() { return accessoryTypeForKey(QStringLiteral("name")); }
    static qint32 accessoryTypeOfPhone() { return accessoryTypeForKey(QStringLiteral("tel")); }

    // The data keys with a value, "name" first.
    QStringList sortedDataKeys() const;
    bool containsBuyerNameData() const;
    QJsonValue dataValueForKey(const QString &key) const;
    QJsonValue buyerPhone() const { return dataValueForKey(QStringLiteral("tel")); }
    QJsonValue buyerAddress() const { return dataValueForKey(QStringLiteral("addr")); }
    // The lines with a positive quantity.
    QList<std::shared_ptr<ProductInfo>> amountedProductInfos() const;
    std::shared_ptr<ProductInfo> productInfoAtIndex(qsizetype index) const;

    QList<OrderActionItem> defaultItemsForSellerActor(OrderActor *actor) const;
    QList<OrderActionItem> defaultItemsForBuyerActor(OrderActor *actor) const;
    QList<OrderActionItem> statusItemsForSellerActor(OrderActor *actor) const { return defaultItemsForSellerActor(actor); }
    QList<OrderActionItem> statusItemsForBuyerActor(OrderActor *actor) const { return defaultItemsForBuyerActor(actor); }
    QList<OrderActionItem> statusBottomItemsForSellerActor(OrderActor *actor) const;
    QList<OrderActionItem> statusBottomItemsForBuyerActor(OrderActor *actor) const;

    static OrderActionItem barButtonItemWithTitle(const QString &title, const ThemedColor &tintColor,
                                                  OrderActor *target, OrderActionItem::Action action);
    static OrderActionItem barButtonItemWithTitle(const QString &title, const ThemedColor &titleColor,
                                                  const std::optional<QColor> &solidBackgroundColor,
                                                  OrderActor *target, OrderActionItem::Action action);
    // The width of the buttons in an order page's bottom bar.
    static void convertToBottomInBarButtonItems(QList<OrderActionItem> &items);

private:
    void readProductLines(const RecordReader &reader);
    void readPayment(const RecordReader &reader);
    QString dataText(const QString &key) const;
};

// Screens hand an order to one another in notifications and properties.
Q_DECLARE_METATYPE(std::shared_ptr<JurvanOrder>)
