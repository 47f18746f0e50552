/*
 * Stores each unsettled order placing as an archive in a folder of the signed-in user, so that it
 * can be found again by its shop and product counts. The constructor fixes the folder once;
 * without a usable user it stays empty, and lookups and writes then do nothing. keep, find and
 * remove reach the same file because all three take its path from pathOf. entries reads the whole
 * folder instead, and settle runs that list against a page of orders to drop the placings the
 * server now shows.
 */
#include "Core/API/Commerce/PendingOrderPlacings.h"

#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/KeyedArchiver.h"

#include <QCryptographicHash>
#include <QDir>

#include <algorithm>

namespace {

const QString PendingOrdersFolder = QStringLiteral("PendingOrders");
const QString PendingOrderFormKey = QStringLiteral("formId");
const QString PendingOrderCountsKey = QStringLiteral("counts");
const QString PendingOrderNewestIdKey = QStringLiteral("newestBeforeId");
const QString PendingOrderNewestTimeKey = QStringLiteral("newestBeforeTime");
const QString PendingOrderSentAtKey = QStringLiteral("sentAt");
const QString PendingOrderPayOnlineKey = QStringLiteral("payOnline");

} // namespace

PendingOrderPlacings::PendingOrderPlacings()
{
    const auto context = WelmClientContext::current();
    // App id and user id share one folder name, so app "7" and user "42" give "7_42". The user id
    // is tested on its own below, because the underscore keeps the joined name from ever being
    // empty.
    const QString name = context->appId() + u'_' + context->loggedInUserId();
    if (context->loggedInUserId().isEmpty() || !pf::CheckedFileName::isValid(name))
        return;
    m_folder = QDir(pf::AppFolders::libraryPath()).filePath(PendingOrdersFolder + u'/' + name);
    QDir().mkpath(m_folder);
    pf::ArchiveWriteQueue::removeStaleTemporaries(m_folder);
}

bool PendingOrderPlacings::keep(const Entry &entry, std::function<void(bool written)> written)
{
    const QString path = pathOf(entry.placing.formId, entry.placing.counts);
    if (path.isNull())
        return false;
    // Counts are stored as a variant map, the form that entryFrom reads back with toMap.
    QVariantMap counts;
    for (auto it = entry.placing.counts.cbegin(); it != entry.placing.counts.cend(); ++it)
        counts.insert(it.key(), it.value());
    const QVariantMap stored{{PendingOrderFormKey, entry.placing.formId},
                             {PendingOrderCountsKey, counts},
                             {PendingOrderNewestIdKey, entry.placing.newestBeforeId},
                             {PendingOrderNewestTimeKey, entry.placing.newestBeforeTime},
                             {PendingOrderSentAtKey, entry.sentAt},
                             {PendingOrderPayOnlineKey, entry.payOnline}};
    // The path has no random or time part, so keeping the same shop and products again replaces
    // the earlier entry. The true returned below means only that the write was handed over; its
    // result comes through the callback.
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(stored)), std::move(written));
    return true;
}

void PendingOrderPlacings::remove(const QString &formId, const QMap<QString, qint32> &counts)
{
    const QString path = pathOf(formId, counts);
    if (!path.isNull())
        PendingArchiveWrites::remove(path);
}

std::optional<PendingOrderPlacings::Entry> PendingOrderPlacings::find(const QString &formId,
                                                                      const QMap<QString, qint32> &counts) const
{
    const QString path = pathOf(formId, counts);
    return path.isNull() ? std::nullopt : entryFrom(PendingArchiveWrites::unarchive(path));
}

QList<PendingOrderPlacings::Entry> PendingOrderPlacings::entries() const
{
    QList<Entry> kept;
    if (!isUsable())
        return kept;
    // A file that yields no entry is passed over, so one unreadable archive does not hide the
    // others.
    for (const QString &name : PendingArchiveWrites::fileNamesIn(m_folder))
        if (std::optional<Entry> entry = entryFrom(PendingArchiveWrites::unarchive(QDir(m_folder).filePath(name))))
            kept.append(*entry);
    // Oldest placing first; the stable sort leaves entries with equal times in the order the
    // folder listing gave.
    std::stable_sort(kept.begin(), kept.end(), [](const Entry &a, const Entry &b) { return a.sentAt < b.sentAt; });
    return kept;
}

void PendingOrderPlacings::settle(const OrderPageReply &page)
{
    // The list is read in full before the loop starts, so removing files does not disturb it. Only
    // Found removes an entry: NotFound and Unknown leave it kept, since the order may still turn
    // up.
    for (const Entry &entry : entries())
        if (PlacedOrderSearch::search(entry.placing, page).outcome == PlacedOrderSearch::Outcome::Found)
            remove(entry.placing.formId, entry.placing.counts);
}

// Ids from the server never become paths: the file is named by a digest of the shop and products.
QString PendingOrderPlacings::pathOf(const QString &formId, const QMap<QString, qint32> &counts) const
{
    if (!isUsable() || formId.isEmpty())
        return {};
    // QMap iterates in key order, so equal counts give equal text however they were filled: shop
    // "12" with b=1 and a=2 becomes "12", "a=2", "b=1" on separate lines. Changing this text would
    // make files already on the device unreachable through find and remove.
    QString key = formId;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        key += u'\n' + it.key() + u'=' + QString::number(it.value());
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return pf::CheckedFileName::pathIn(m_folder, QString::fromLatin1(digest));
}

std::optional<PendingOrderPlacings::Entry> PendingOrderPlacings::entryFrom(const QVariant &stored)
{
    const QVariantMap map = stored.toMap();
    const QString formId = map.value(PendingOrderFormKey).toString();
    // The form id is the one required value, as no path can be built without it. Other missing
    // values fall back to empty text, an invalid time or false.
    if (formId.isEmpty())
        return std::nullopt;
    Entry entry;
    entry.placing.formId = formId;
    const QVariantMap counts = map.value(PendingOrderCountsKey).toMap();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        entry.placing.counts.insert(it.key(), it.value().toInt());
    entry.placing.newestBeforeId = map.value(PendingOrderNewestIdKey).toString();
    entry.placing.newestBeforeTime = map.value(PendingOrderNewestTimeKey).toDateTime();
    entry.sentAt = map.value(PendingOrderSentAtKey).toDateTime();
    entry.payOnline = map.value(PendingOrderPayOnlineKey).toBool();
    return entry;
}
