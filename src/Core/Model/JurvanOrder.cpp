#include "Core/Model/JurvanOrder.h"

#include "Core/Model/EpochDate.h"
#include "Core/Model/GroupInfo.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/OrderActor.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/TextBoolean.h"

namespace {

constexpr qreal bottomBarItemWidth = 110.0;

const ThemedColor skinA = ThemedColor::skin(SkinPalette::a);
const ThemedColor skinE = ThemedColor::skin(SkinPalette::e);
const ThemedColor orange = ThemedColor::fixed(249, 135, 0);
const ThemedColor red = ThemedColor::fixed(231, 76, 60);
const ThemedColor green = ThemedColor::fixed(46, 204, 113);


// The status text and colour of the states that have one; any other state shows the empty text
// in the clear colour.
struct StatusLook
{
    OrderStatus status;
    QString text;
    ThemedColor color;
};

const StatusLook statusLooks[] = {
    {OrderStatus::Deleted, QStringLiteral("已删除"), red},
    {OrderStatus::Unconfirmed, QStringLiteral("未确认"), red},
    {OrderStatus::BuyerConfirmed, QStringLiteral("买家已确认"), green},
    {OrderStatus::PaidOnline, QStringLiteral("已在线支付"), skinA},
    {OrderStatus::SellerConfirmed, QStringLiteral("卖家已确认"), skinA},
    {OrderStatus::Completed, QStringLiteral("交易已完成"), skinA},
};

StatusLook statusLook(OrderStatus status)
{
    for (const StatusLook &look : statusLooks) {
        if (look.status == status)
            return look;
    }
    return {status, QStringLiteral(""), ThemedColor::clear()};
}

} // namespace

std::shared_ptr<JurvanOrder> JurvanOrder::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto order = std::make_shared<JurvanOrder>();
    order->orderId = reader.string(QStringLiteral("orderId"));
    if (const auto shop = reader.dictionary(QStringLiteral("item")))
        order->item = JurvanShop::fromDictionary(*shop);
    order->title = reader.string(QStringLiteral("title"));
    order->status = reader.numberToInt(QStringLiteral("status"));
    order->createTime = EpochDate::fromPositiveMilliseconds(reader.number(QStringLiteral("createTime")));
    order->confirmTime = EpochDate::fromPositiveMilliseconds(reader.number(QStringLiteral("confirmTime")));
    if (const auto buyer = reader.dictionary(QStringLiteral("buyer")))
        order->buyer = JurvanUser::fromDictionary(*buyer);
    order->data = reader.dictionary(QStringLiteral("data"));
    order->readProductLines(reader);
    order->statusMessage = reader.string(QStringLiteral("statusMessage"));
    order->notice = reader.string(QStringLiteral("notice"));
    order->readPayment(reader);
    order->reason = reader.string(QStringLiteral("reason"));
    order->sellerMemo = reader.string(QStringLiteral("sellerMemo"));
    order->type = reader.stringToInt(QStringLiteral("type"));
    order->orderNum = reader.string(QStringLiteral("num"));
    order->groupInfo = GroupInfo::fromDictionary(reader.raw(QStringLiteral("group")));
    order->turnover = Money::fromText(reader.string(QStringLiteral("turnover")));
    order->discount = Money::fromText(reader.string(QStringLiteral("discount")));
    return order;
}

void JurvanOrder::readProductLines(const RecordReader &reader)
{
    for (const QJsonValue &element : reader.array(QStringLiteral("products")).value_or(QJsonArray())) {
        const auto line = RecordReader::standardGuard(element);
        if (!line)
            continue;
        // Keyed by the id's text, which is also the line's product id.
        const QString id = JurvanAPIUtil::stringOrNilOfData(line->value(QStringLiteral("id")));
        auto info = ProductInfo::fromDictionary(*line);
        if (id.isNull() || !info)
            continue;
        productAmount.insert(id, info->num);
        productInfos.append(std::move(info));
    }
}

void JurvanOrder::readPayment(const RecordReader &reader)
{
    const auto pay = reader.dictionary(QStringLiteral("pay"));
    if (!pay)
        return;
    const RecordReader payReader(*pay);
    onlinePay = payReader.stringToInt(QStringLiteral("type")) > 0;
    paymentType = payReader.stringToInt(QStringLiteral("payMethod"));
    payStatusMessage = payReader.string(QStringLiteral("payStatusMessage"));
    paid = payReader.stringToInt(QStringLiteral("result")) > 0;
}

QString JurvanOrder::dataText(const QString &key) const
{
    return data ? JurvanAPIUtil::stringOrNilOfData(data->value(key)) : QString();
}

bool JurvanOrder::selfFetch() const
{
    return RecordReader::intValue(dataText(QStringLiteral("self"))) > 0;
}

bool JurvanOrder::toHome() const
{
    return RecordReader::intValue(dataText(QStringLiteral("toHome"))) > 0;
}

QString JurvanOrder::fetchAddress() const
{
    return dataText(QStringLiteral("fetchAddress"));
}

bool JurvanOrder::shareDiscount() const
{
    return RecordReader::intValue(dataText(QStringLiteral("shareDiscount"))) > 0;
}

QString JurvanOrder::shareCode() const
{
    return dataText(QStringLiteral("shareCode"));
}

QString JurvanOrder::shareURL() const
{
    return dataText(QStringLiteral("shareUrl"));
}

QString JurvanOrder::shareName() const
{
    return dataText(QStringLiteral("shareName"));
}

QString JurvanOrder::shareDesc() const
{
    return dataText(QStringLiteral("shareDesc"));
}

QString JurvanOrder::shareText() const
{
    return dataText(QStringLiteral("shareText"));
}

qint32 JurvanOrder::groupStatus() const
{
    return RecordReader::intValue(dataText(QStringLiteral("groupStatus")));
}

bool JurvanOrder::isConfirmable() const
{
    const QString action = QStringLiteral("action");
    if (!data || !data->contains(action))
        return true;
    return TextBoolean::boolValue(dataText(action));
}

QString JurvanOrder::textOfStatus() const
{
    return statusLook(orderStatus()).text;
}

ThemedColor JurvanOrder::colorOfStatus() const
{
    return statusLook(orderStatus()).color;
}

QString JurvanOrder::textOfPaymentType() const
{
    switch (paymentType) {
    case 0:
        return QStringLiteral("货到付款");
    case 101:
        return QStringLiteral("在线支付：支付宝");
    case 102:
        return QStringLiteral("在线支付：微信支付");
    default:
        return QString();
    }
}

QString JurvanOrder::hintTextForKey(const QString &key)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("name"), QStringLiteral("用户名")},  {QStringLiteral("tel"), QStringLiteral("联系电话")},
        {QStringLiteral("qq"), QStringLiteral("QQ")},        {QStringLiteral("email"), QStringLiteral("Email")},
        {QStringLiteral("addr"), QStringLiteral("地址")},    {QStringLiteral("memo"), QStringLiteral("买家留言")},
        {QStringLiteral("weixin"), QStringLiteral("微信")},
    };
    return labels.value(key);
}

qint32 JurvanOrder::accessoryTypeForKey(const QString &key)
{
    if (key == RecordKeys::name)
        return 103;
    if (key == QStringLiteral("tel"))
        return 104;
    return 0;
}

QStringList JurvanOrder::sortedDataKeys() const
{
    if (!data)
        return {};
    QStringList keys;
    for (auto it = data->begin(); it != data->end(); ++it) {
        if (!JurvanAPIUtil::stringOrNilOfData(it.value()).isEmpty())
            keys.append(it.key());
    }
    if (keys.removeOne(RecordKeys::name))
        keys.prepend(RecordKeys::name);
    return keys;
}

bool JurvanOrder::containsBuyerNameData() const
{
    return data && data->contains(RecordKeys::name);
}

QJsonValue JurvanOrder::dataValueForKey(const QString &key) const
{
    return data ? data->value(key) : QJsonValue(QJsonValue::Undefined);
}

QList<std::shared_ptr<ProductInfo>> JurvanOrder::amountedProductInfos() const
{
    QList<std::shared_ptr<ProductInfo>> lines;
    for (const auto &line : productInfos) {
        if (productAmount.value(line->productId) > 0)
            lines.append(line);
    }
    return lines;
}

std::shared_ptr<ProductInfo> JurvanOrder::productInfoAtIndex(qsizetype index) const
{
    return (index >= 0 && index < productInfos.size()) ? productInfos.at(index) : nullptr;
}

QList<OrderActionItem> JurvanOrder::defaultItemsForSellerActor(OrderActor *actor) const
{
    QList<OrderActionItem> items;
    const auto add = [&items, actor](const QString &text, const ThemedColor &color, OrderActionItem::Action action) {
        items.append(barButtonItemWithTitle(text, color, actor, action));
    };
    const QString close = QStringLiteral("关闭订单");
    switch (orderStatus()) {
    case OrderStatus::Unconfirmed:
    case OrderStatus::PaidOnline:
        add(close, skinA, &OrderActor::closeButtonTapped);
        if (isConfirmable())
            add(QStringLiteral("确认订单"), orange, &OrderActor::confirmButtonTapped);
        break;
    case OrderStatus::BuyerConfirmed:
        if (!onlinePay)
            add(close, skinA, &OrderActor::closeButtonTapped);
        else if (paid)
            add(QStringLiteral("退款给用户"), skinE, &OrderActor::cancelButtonTapped);
        break;
    case OrderStatus::Reviewed:
        add(QStringLiteral("查看评价"), skinA, &OrderActor::checkReviewButtonTapped);
        break;
    case OrderStatus::RefundRequested:
        add(QStringLiteral("拒绝退款"), skinA, &OrderActor::refuseButtonTapped);
        add(QStringLiteral("退款"), skinE, &OrderActor::refundButtonTapped);
        break;
    case OrderStatus::Cancellable:
        add(close, skinA, &OrderActor::closeButtonTapped);
        break;
    default:
        break;
    }
    return items;
}

QList<OrderActionItem> JurvanOrder::defaultItemsForBuyerActor(OrderActor *actor) const
{
    QList<OrderActionItem> items;
    if (shareDiscount()) {
        items.append(barButtonItemWithTitle(QStringLiteral("分享获免单"), ThemedColor::fixed(Qt::white),
                                            orange.fixedColor(), actor, &OrderActor::shareButtonTapped));
    }
    const auto add = [&items, actor](const QString &text, const ThemedColor &color, OrderActionItem::Action action) {
        items.append(barButtonItemWithTitle(text, color, actor, action));
    };
    const QString cancel = QStringLiteral("取消订单");
    switch (orderStatus()) {
    case OrderStatus::Unconfirmed:
    case OrderStatus::PaidOnline:
    case OrderStatus::Cancellable:
        add(cancel, skinA, &OrderActor::cancelButtonTapped);
        break;
    case OrderStatus::BuyerConfirmed:
        if (onlinePay) {
            add(QStringLiteral("申请退款"), skinE, &OrderActor::refundButtonTapped);
            add(QStringLiteral("确认收货"), orange, &OrderActor::confirmPayButtonTapped);
        } else {
            add(QStringLiteral("申请退单"), skinE, &OrderActor::revertButtonTapped);
            add(QStringLiteral("确认完成"), orange, &OrderActor::finishButtonTapped);
        }
        break;
    case OrderStatus::PaymentUnfinished:
        add(cancel, skinA, &OrderActor::cancelButtonTapped);
        add(QStringLiteral("继续付款"), orange, &OrderActor::continueButtonTapped);
        break;
    case OrderStatus::AwaitingReview:
        if (onlinePay)
            add(QStringLiteral("评价订单"), skinA, &OrderActor::requestReviewButtonTapped);
        break;
    case OrderStatus::Reviewed:
        add(QStringLiteral("查看评价"), skinA, &OrderActor::checkReviewButtonTapped);
        break;
    case OrderStatus::Complainable:
        add(QStringLiteral("申诉"), skinE, &OrderActor::complainButtonTapped);
        break;
    default:
        break;
    }
    return items;
}

QList<OrderActionItem> JurvanOrder::statusBottomItemsForSellerActor(OrderActor *actor) const
{
    QList<OrderActionItem> items = defaultItemsForSellerActor(actor);
    convertToBottomInBarButtonItems(items);
    return items;
}

QList<OrderActionItem> JurvanOrder::statusBottomItemsForBuyerActor(OrderActor *actor) const
{
    QList<OrderActionItem> items = defaultItemsForBuyerActor(actor);
    convertToBottomInBarButtonItems(items);
    return items;
}

OrderActionItem JurvanOrder::barButtonItemWithTitle(const QString &title, const ThemedColor &tintColor,
                                                    OrderActor *target, OrderActionItem::Action action)
{
    return barButtonItemWithTitle(title, tintColor, std::nullopt, target, action);
}

OrderActionItem JurvanOrder::barButtonItemWithTitle(const QString &title, const ThemedColor &titleColor,
                                                    const std::optional<QColor> &solidBackgroundColor,
                                                    OrderActor *target, OrderActionItem::Action action)
{
    OrderActionItem item;
    item.title = title;
    item.tintColor = titleColor;
    item.solidBackgroundColor = solidBackgroundColor;
    item.target = target;
    item.action = action;
    return item;
}

void JurvanOrder::convertToBottomInBarButtonItems(QList<OrderActionItem> &items)
{
    for (OrderActionItem &item : items)
        item.width = bottomBarItemWidth;
}
