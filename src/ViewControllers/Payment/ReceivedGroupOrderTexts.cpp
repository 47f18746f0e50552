/*
 * Turns orders into the texts of the seller's group-order rows. lastLine picks the one product
 * line that stands for the whole order, and the detail texts and the batch total take price and
 * quantity from it, while the turnover is read from the order itself. No state is kept between
 * calls, so the functions can be used in any order.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderTexts.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Text/JurvanTextDescriptor.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"

namespace {

const QString kMemoKey = QStringLiteral("memo");

QString currencyText(Money price)
{
    // The conversion to double serves display only; batchTotal calculates with Money.
    return JVSDUtilities::currencyStringWithPrice(price.toDouble());
}

QString memoOf(const JurvanOrder &order)
{
    // The memo may arrive as JSON text or as a number, so 42 becomes "42". Other kinds, such as
    // null or an object, give an empty text, which buyerTitle leaves out.
    const QJsonValue memo = order.dataValueForKey(kMemoKey);
    if (memo.isString())
        return memo.toString();
    return memo.isDouble() ? QString::number(memo.toDouble()) : QString();
}

} // namespace

ReceivedGroupOrderTexts::Line ReceivedGroupOrderTexts::lastLine(const JurvanOrder &order)
{
    const QList<std::shared_ptr<ProductInfo>> lines = order.amountedProductInfos();
    if (lines.isEmpty())
        return {};
    const ProductInfo &last = *lines.last();
    return {Money::fromText(last.price), order.productAmount.value(last.productId)};
}

QString ReceivedGroupOrderTexts::indicatorDetailText(const JurvanOrder &order)
{
    const Line line = lastLine(order);
    // The total is the order's own turnover, not price times quantity, so with several product
    // lines the three numbers need not multiply out.
    return QStringLiteral("%1x%2件商品 共计: %3元")
        .arg(currencyText(line.price))
        .arg(line.quantity)
        .arg(NSStringExtensions::stringWithPrice(order.turnover));
}

QString ReceivedGroupOrderTexts::batchDetailText(const JurvanOrder &order)
{
    const Line line = lastLine(order);
    return QStringLiteral("%1x%2件商品").arg(currencyText(line.price)).arg(line.quantity);
}

QString ReceivedGroupOrderTexts::batchFooterDetailText(const JurvanOrder &order)
{
    return QStringLiteral("共计: %1").arg(NSStringExtensions::stringWithPrice(order.turnover));
}

QString ReceivedGroupOrderTexts::groupStatusText(const JurvanOrder &order)
{
    switch (order.groupStatus()) {
    case 0:
        return QStringLiteral("未成团");
    case 1:
        return QStringLiteral("已成团");
    default:
        return QString();
    }
}

AttributedText ReceivedGroupOrderTexts::buyerTitle(const JurvanOrder &order)
{
    QList<JurvanTextDescriptor> runs;
    // An order without a buyer is treated like one with an empty name: the title then consists of
    // the memo alone, or of nothing.
    const QString name = order.buyer ? order.buyer->userName : QString();
    if (!name.isEmpty())
        runs.append(JurvanTextDescriptor(name, pf::Font::system(13), skinColor(SkinPalette::a)));
    const QString memo = memoOf(order);
    if (!memo.isEmpty())
        runs.append(JurvanTextDescriptor(QStringLiteral(" :") + memo, pf::Font::system(12), skinColor(SkinPalette::b)));
    return NSAttributedStringExtensions::attributedStringWithDescriptors(runs);
}

// Only the group order's price counts; prices in the sub-orders are ignored. At a unit price of
// 9.90, sub-orders of 2 and 3 pieces give a quantity of 5 and an amount of 49.50. The list must
// hold no null pointers, since each entry is dereferenced.
ReceivedGroupOrderTexts::Total ReceivedGroupOrderTexts::batchTotal(const JurvanOrder &groupOrder,
                                                                  const QList<std::shared_ptr<JurvanOrder>> &subOrders)
{
    Total total;
    total.unitPrice = lastLine(groupOrder).price;
    // Each sub-order adds the quantity of its last line, and one without an ordered line adds 0.
    // The sum is 64 bits wide although a single quantity has 32.
    for (const std::shared_ptr<JurvanOrder> &subOrder : subOrders)
        total.quantity += lastLine(*subOrder).quantity;
    total.amount = total.unitPrice.times(total.quantity);
    return total;
}

QString ReceivedGroupOrderTexts::batchTotalText(const Total &total)
{
    return QStringLiteral("%1x%2件商品 共计: %3元")
        .arg(currencyText(total.unitPrice))
        .arg(total.quantity)
        .arg(NSStringExtensions::stringWithPrice(total.amount));
}
