#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanProduct;

// The quantities of an order being confirmed, read once from the counts its opener chose: the
// rows, the totals, the test before placing and the request all take them from here, so the
// request never carries a count the total did not show.
class OrderQuantities
{
public:
    using Products = QList<std::shared_ptr<JurvanProduct>>;

    struct Line {
        std::shared_ptr<JurvanProduct> product;
        std::optional<qint64> count; // none for an entry that is no whole number

        // Listed and counted in the totals.
        bool isCounted() const { return count && *count >= 1; }
    };

    static inline const QString WrongCountText = QStringLiteral("商品数量有误: %1");
    static inline const QString OverLimitText = QStringLiteral("限购商品最多购买%1件: %2");
    static inline const QString OverStockText = QStringLiteral("商品库存不足,剩余%1件: %2");

    OrderQuantities() = delete;

    // A whole number given as a number or as its text; none otherwise.
    static std::optional<qint64> read(const QVariant &count);
    // The products of the list with a count other than 0, in list order.
    static QList<Line> lines(const Products &products, const QVariantMap &countInfo);
    // What the buyer is told of the first count its product does not allow: none or below 1,
    // over the per-person limit of a flash sale or group buy, over the stock. Null when every
    // count is allowed.
    static QString failure(const QList<Line> &lines);
    // Product id to count, for the counts the products allow.
    static QMap<QString, qint32> allowedCounts(const QList<Line> &lines);

private:
    static QString failureOf(const Line &line);
};
