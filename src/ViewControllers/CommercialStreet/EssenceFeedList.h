#pragma once

#include "Core/API/Catalog/StreetPageReply.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanHeadline;
class JurvanProduct;
class SteetColumn;

// The content of a street feed page and the rules that change it, without widgets: the rows,
// the paging cursor, the headlines and the street columns of the last good first page. No page
// (an error, not a dictionary, or a "code" other than 0: `StreetPageReply`) changes nothing. The
// strip shows up to 8 columns; with more, the first 7 and the "全部" placeholder.
class EssenceFeedList
{
public:
    using ProductPtr = std::shared_ptr<JurvanProduct>;
    using HeadlinePtr = std::shared_ptr<JurvanHeadline>;
    using ColumnPtr = std::shared_ptr<SteetColumn>;
    // The new-content counter as the badges need it: whether a key has something new, how much.
    using HasNewContent = std::function<bool(const QString &key)>;
    using BadgeNumber = std::function<qint64(const QString &key)>;
    using CounterKey = std::function<QString(const SteetColumn &column)>;

    static constexpr int kStripLimit = 8;
    static constexpr int kPageSize = 20;
    static inline const QString FailureText = FetchTexts::Failed;
    // The column that keeps its badge when opened (the user's own post notices).
    static inline const QString KeptBadgeColumnId = QStringLiteral("1003");

    static QList<ColumnPtr> displayingColumnsOf(const QList<ColumnPtr> &all);
    static bool hasColumnId(const SteetColumn &column);
    // Badges by bare column id for the columns of the strip that have an id.
    static QHash<QString, qint64> badgesOf(const QList<ColumnPtr> &columns, const QHash<QString, qint64> &previous,
                                           const CounterKey &keyOf, const HasNewContent &hasNew,
                                           const BadgeNumber &badgeNumber);

    // Each answers whether there was a page to take.
    bool firstPageAnswered(const std::optional<StreetPageReply> &page);
    bool nextPageAnswered(const std::optional<StreetPageReply> &page);

    const QList<ProductPtr> &products() const { return m_products; }
    const QList<HeadlinePtr> &headlines() const { return m_headlines; }
    const QList<ColumnPtr> &allColumns() const { return m_allColumns; }
    const QList<ColumnPtr> &displayingColumns() const { return m_displayingColumns; }
    // The cursor of the last page; null when its reply named none.
    QString next() const { return m_paging.next(); }
    // The server's "-1"; a page without a cursor leaves the list open.
    bool isNoMore() const { return m_paging.isNoMore(); }

    // The headline whose item id is exactly the tapped one (the last such); null when none.
    HeadlinePtr headlineWithItemId(const QString &itemId) const;

    // A product's countdown restarts from its reply at its first fill after a load.
    bool takeCountReset(const QString &productId);
    bool isExpanded(int row) const { return m_expandedRows.contains(row); }
    void expandRow(int row) { m_expandedRows.insert(row); }

private:
    void appendProducts(const QList<ProductPtr> &products);

    QList<ProductPtr> m_products;
    QList<HeadlinePtr> m_headlines;
    QList<ColumnPtr> m_allColumns;
    QList<ColumnPtr> m_displayingColumns;
    CursorPaging m_paging{&CursorPaging::endsAtMinusOneOnly};
    QSet<QString> m_countResetProductIds;
    QSet<int> m_expandedRows;
};
