/*
 * Turns the counts chosen for products into lines and judges each line against its product. The
 * functions failure and allowedCounts both ask failureOf, so a line that would be reported is also
 * left out of the allowed counts. An unreadable count stays listed as a line without a count, so
 * that it is reported and not silently dropped.
 */
#include "ViewControllers/Payment/OrderQuantities.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"

#include <cmath>

std::optional<qint64> OrderQuantities::read(const QVariant &count)
{
    bool ok = false;
    // Text is parsed as an integer without passing through a double: " 3 " gives 3, "2.5" gives
    // none.
    if (count.typeId() == QMetaType::QString) {
        const qint64 whole = count.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional(whole) : std::nullopt;
    }
    const double number = count.toDouble(&ok);
    // Beyond 2^53 a double no longer tells whole numbers apart; no stock comes near it.
    if (!ok || number != std::trunc(number) || std::abs(number) > 9007199254740992.0)
        return std::nullopt;
    return qint64(number);
}

QList<OrderQuantities::Line> OrderQuantities::lines(const Products &products, const QVariantMap &countInfo)
{
    QList<Line> lines;
    for (const auto &product : products) {
        if (!product || !countInfo.contains(product->productId))
            continue;
        const std::optional<qint64> count = read(countInfo.value(product->productId));
        // An empty optional differs from 0, so an unreadable count passes this test, as does a
        // negative one; failureOf rejects both.
        if (count != qint64(0))
            lines.append({product, count});
    }
    return lines;
}

QString OrderQuantities::failure(const QList<Line> &lines)
{
    for (const Line &line : lines)
        if (const QString failure = failureOf(line); !failure.isNull())
            return failure;
    return QString();
}

QString OrderQuantities::failureOf(const Line &line)
{
    // Needs no null test, because lines leaves null products out.
    const JurvanProduct &product = *line.product;
    if (!line.isCounted())
        return WrongCountText.arg(product.name);
    const auto *offer = dynamic_cast<const TimeLimitedBuyingProduct *>(&product);
    // A groupLimit below 1 sets no limit. With a limit of 2 and a stock of 5, a count of 3 gets
    // the limit text; stock is tested after it.
    if (offer && offer->groupLimit >= 1 && *line.count > offer->groupLimit)
        return OverLimitText.arg(QString::number(offer->groupLimit), product.name);
    if (*line.count > product.stock)
        return OverStockText.arg(QString::number(product.stock), product.name);
    return QString();
}

QMap<QString, qint32> OrderQuantities::allowedCounts(const QList<Line> &lines)
{
    QMap<QString, qint32> counts;
    for (const Line &line : lines)
        if (failureOf(line).isNull())
            counts.insert(line.product->productId, qint32(*line.count));
    return counts;
}
