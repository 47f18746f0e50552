#include "ViewControllers/CommercialStreet/EssenceFeedList.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kProductsKey = QStringLiteral("products");
const QString kHeadlinesKey = QStringLiteral("hl");
const QString kColumnsKey = QStringLiteral("columns");
const QString kNilClipId = QStringLiteral("(null)");

template <class Record, class Build>
QList<std::shared_ptr<Record>> recordsOf(const QJsonValue &entries, Build build)
{
    QList<std::shared_ptr<Record>> records;
    for (const QJsonValue &entry : entries.toArray()) {
        if (auto record = build(entry))
            records.append(record);
    }
    return records;
}

} // namespace

// An error envelope is no feed: without this check {"code": n, "message": …} would empty the
// rows and show "暂无内容". A reply without "code" is accepted.
bool EssenceFeedList::isUsableReply(const QJsonValue &reply, bool failed)
{
    return !failed && ReplyVerdict(reply, std::nullopt).carriesRecord();
}

QList<EssenceFeedList::ColumnPtr> EssenceFeedList::displayingColumnsOf(const QList<ColumnPtr> &all)
{
    if (all.size() <= kStripLimit)
        return all;
    QList<ColumnPtr> shown = all.mid(0, kStripLimit - 1);
    shown.append(SteetColumn::placeholderColumn());
    return shown;
}

bool EssenceFeedList::hasColumnId(const SteetColumn &column)
{
    return !column.clipId.isEmpty() && column.clipId != kNilClipId;
}

QHash<QString, qint64> EssenceFeedList::badgesOf(const QList<ColumnPtr> &columns, const QHash<QString, qint64> &previous,
                                                 const CounterKey &keyOf, const HasNewContent &hasNew,
                                                 const BadgeNumber &badgeNumber)
{
    QHash<QString, qint64> badges = previous;
    for (const auto &column : columns) {
        if (!column || !hasColumnId(*column))
            continue;
        const QString key = keyOf(*column);
        badges.insert(column->clipId, hasNew(key) ? badgeNumber(key) : 0);
    }
    return badges;
}

bool EssenceFeedList::firstPageAnswered(const QJsonValue &reply, bool failed)
{
    if (!isUsableReply(reply, failed))
        return false;
    const QJsonObject page = reply.toObject();
    m_products.clear();
    m_expandedRows.clear();
    m_countResetProductIds.clear();
    appendProducts(page.value(kProductsKey));
    m_paging.takeFirstPageCursorOf(page);
    m_headlines = recordsOf<JurvanHeadline>(page.value(kHeadlinesKey), [](const QJsonValue &entry) {
        return JurvanHeadline::fromDictionary(entry);
    });
    m_allColumns = recordsOf<SteetColumn>(page.value(kColumnsKey), [](const QJsonValue &entry) {
        return SteetColumn::fromDictionary(entry);
    });
    m_displayingColumns = displayingColumnsOf(m_allColumns);
    return true;
}

bool EssenceFeedList::nextPageAnswered(const QJsonValue &reply, bool failed)
{
    if (!isUsableReply(reply, failed))
        return false;
    const QJsonObject page = reply.toObject();
    appendProducts(page.value(kProductsKey));
    m_paging.takeCursorOf(page);
    return true;
}

void EssenceFeedList::appendProducts(const QJsonValue &products)
{
    const auto added = recordsOf<JurvanProduct>(products, [](const QJsonValue &entry) {
        return JurvanProduct::productWithDictionary(entry);
    });
    m_products.append(added);
    // Every product shown restarts its countdown from the reply just taken.
    for (const auto &product : std::as_const(m_products))
        m_countResetProductIds.insert(product->productId);
}

EssenceFeedList::HeadlinePtr EssenceFeedList::headlineWithItemId(const QString &itemId) const
{
    HeadlinePtr found;
    for (const auto &headline : m_headlines) {
        if (headline && headline->itemId == itemId)
            found = headline;
    }
    return found;
}

bool EssenceFeedList::takeCountReset(const QString &productId)
{
    return m_countResetProductIds.remove(productId);
}
