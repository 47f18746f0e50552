#include "Core/Config/JurvanNotificationCenter.h"

#include "Core/Config/AppCountsSource.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Config/CountsInfoStore.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Model/Context/CurrentAccount.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace {

const QString lastKey = QStringLiteral("last");
const QString timeKey = QStringLiteral("time");
const QString countKey = QStringLiteral("count");
const QString contribKey = QStringLiteral("contrib");
const QString tasksKey = QStringLiteral("tasks");
const QString countsUserKey = QStringLiteral("user");
const QString levelKey = QStringLiteral("level");
const QString levelGapKey = QStringLiteral("levelGap");
const QString mpNewKey = QStringLiteral("mpNew");

QJsonObject part(const QJsonObject &side, const QString &name)
{
    return side.value(name).toObject();
}

bool hasPart(const QJsonObject &side, const QString &name)
{
    return side.value(name).isObject();
}

// Changes an entry of one part of a side; a side without that part stays as it is.
void setEntry(QJsonObject &side, const QString &name, const QString &key, const QJsonValue &value)
{
    if (!hasPart(side, name))
        return;
    QJsonObject changed = part(side, name);
    changed.insert(key, value);
    side.insert(name, changed);
}

// A count as the server may send it: a number, or a text starting with one; 0 otherwise.
qint64 wholeNumberOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isDouble())
        return JsonNumber::toInt64(value.toDouble());
    return RecordReader::integerValue(value.toString());
}

// Counts come from the server: a sum or difference beyond 64 bits stops at the limit instead of
// overflowing.
qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 saturatedDifference(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (qSubOverflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return difference;
}

// The column lists exist once a column reply was taken; a tab-bar app may have no main column.
bool columnListsExist(const JurvanAppStatus &status)
{
    return !status.userColumns.isEmpty() || !status.userTabColumns.isEmpty() || !status.userTabMoreColumns.isEmpty();
}

// How an entry prints, so that a number and its text compare equal.
QString descriptionOf(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("<null>");
    const QString text = JurvanAPIUtil::stringOrNilOfData(value);
    if (!text.isNull())
        return text;
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

} // namespace

JurvanNotificationCenter &JurvanNotificationCenter::defaultCenter()
{
    static JurvanNotificationCenter center;
    return center;
}

JurvanNotificationCenter::JurvanNotificationCenter(QObject *parent) : QObject(parent)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, PortalAppDidChangeAppIDNotification,
                       [this](const pf::Notification &) { loadBothSides(); });
    for (const QString &name : {VIPStatus::ChangedNotification, WeiboStatusNotice::Name})
        center.addObserver(this, name, [this](const pf::Notification &) { userDidChange(); });
    // A password sign-in only stores its user: the sides must follow it too, or the next reply
    // is weighed against the guest's counts (and the guest's level).
    center.addObserver(this, CurrentAccount::UserDidStoreNotification, [this](const pf::Notification &) {
        if (CountsInfoStore::key(CountsInfoStore::BaseKeyPrefix) != m_loadedKey)
            userDidChange();
    });
    loadBothSides();
}

QJsonObject JurvanNotificationCenter::nestedMutableDictionary(const QJsonObject &reply)
{
    QJsonObject nested;
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        if (it.value().isObject())
            nested.insert(it.key(), it.value());
    }
    return nested;
}

qint64 JurvanNotificationCenter::newTasksCountInCountsInfo(const QJsonObject &countsInfo)
{
    qint64 sum = 0;
    const QJsonObject tasks = part(countsInfo, tasksKey);
    for (auto it = tasks.begin(); it != tasks.end(); ++it)
        sum = saturatedSum(sum, RecordReader::integerValue(JurvanAPIUtil::stringOrNilOfData(it.value())));
    return sum;
}

void JurvanNotificationCenter::getLatestServerInfo()
{
    const auto source = AppCountsSource::installed();
    if (!source)
        return;
    // The counts of a user who has signed out or in meanwhile are not the now current user's.
    source->fetchLatestCounts([self = QPointer<JurvanNotificationCenter>(this), askedFor = m_loadedKey](
                                  const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (self && !error && reply.isObject() && self->m_loadedKey == askedFor)
            self->disposeCountsInfo(reply.toObject());
    });
}

void JurvanNotificationCenter::disposeCountsInfo(const QJsonObject &reply)
{
    if (m_base.isEmpty()) {
        CountsInfoStore::write(reply, CountsInfoStore::BaseKeyPrefix);
        m_base = nestedMutableDictionary(reply);
        return;
    }
    CountsInfoStore::write(reply, CountsInfoStore::LatestKeyPrefix);
    m_latest = nestedMutableDictionary(reply);
    if (m_latest == m_base)
        return;
    stepLevel();
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
}

// A level that rose moves the seen level with it (in memory until the base is next saved);
// from level 2 on the user hears of it.
void JurvanNotificationCenter::stepLevel()
{
    const QString latestLevel = JurvanAPIUtil::stringOrNilOfData(part(m_latest, countsUserKey).value(levelKey));
    const QString baseLevel = JurvanAPIUtil::stringOrNilOfData(part(m_base, countsUserKey).value(levelKey));
    if (latestLevel == baseLevel || RecordReader::integerValue(latestLevel) <= RecordReader::integerValue(baseLevel))
        return;
    const QJsonObject latestUser = part(m_latest, countsUserKey);
    if (RecordReader::integerValue(latestLevel) >= 2)
        pf::NotificationCenter::defaultCenter().post(UserLevelDidChangeNotification, QVariant(),
                                                     latestUser.toVariantMap());
    setEntry(m_base, countsUserKey, levelKey, latestUser.value(levelKey));
    setEntry(m_base, countsUserKey, levelGapKey, latestUser.value(levelGapKey));
}

bool JurvanNotificationCenter::hasNewContentOfCurrentUser() const
{
    const QJsonObject user = part(m_latest, countsUserKey);
    for (const char *key : {"messages", "comments", "msg", "orders", "shops"}) {
        if (wholeNumberOf(user.value(QLatin1String(key))) > 0)
            return true;
    }
    return false;
}

bool JurvanNotificationCenter::hasNewContentInThisApp() const
{
    const auto &status = JurvanAppStatus::sharedInstance();
    if (!columnListsExist(status))
        return false;
    const auto &columns = status.userColumns;
    if (hasNewContentOfCurrentUser())
        return true;
    return std::any_of(columns.cbegin(), columns.cend(),
                       [this](const auto &clip) { return clip && hasNewContentWithClip(clip->clipId); });
}

bool JurvanNotificationCenter::hasNewContentWithClip(const QString &clipId) const
{
    if (m_base.isEmpty() || m_latest.isEmpty() || clipId.isNull())
        return false;
    const QJsonObject latestLast = part(m_latest, lastKey);
    if (!part(m_base, lastKey).contains(clipId))
        return latestLast.contains(clipId);
    if (clipId == TaskMessagesClipId)
        return newTasksCountInCountsInfo(m_latest) > 0;
    if (clipId == ContribNoticesClipId)
        return !part(m_latest, contribKey).isEmpty();
    if (!latestLast.contains(clipId))
        return false;
    if (descriptionOf(part(m_base, lastKey).value(clipId)) == descriptionOf(latestLast.value(clipId)))
        return false;
    return wholeNumberOf(part(m_base, timeKey).value(clipId)) < wholeNumberOf(part(m_latest, timeKey).value(clipId));
}

// Before a second reply nothing is new, so no badge shows a number.
qint64 JurvanNotificationCenter::badgeNumberOfClip(const QString &clipId) const
{
    if (clipId.isNull() || m_latest.isEmpty())
        return 0;
    if (clipId == TaskMessagesClipId)
        return newTasksCountInCountsInfo(m_latest);
    const QJsonObject contrib = part(m_latest, contribKey);
    if (clipId == ContribNoticesClipId)
        return saturatedSum(saturatedSum(wholeNumberOf(contrib.value(QStringLiteral("comment"))),
                                         wholeNumberOf(contrib.value(QStringLiteral("star")))),
                            wholeNumberOf(contrib.value(QStringLiteral("reply"))));
    return saturatedDifference(wholeNumberOf(part(m_latest, countKey).value(clipId)),
                               wholeNumberOf(part(m_base, countKey).value(clipId)));
}

void JurvanNotificationCenter::setClipToLatest(const QString &clipId)
{
    const QJsonObject latestLast = part(m_latest, lastKey);
    if (clipId.isNull() || !latestLast.contains(clipId))
        return;
    setEntry(m_base, lastKey, clipId, latestLast.value(clipId));
    if (clipId == ContribNoticesClipId) {
        if (hasPart(m_latest, contribKey))
            m_latest.insert(contribKey, QJsonObject());
        saveLatest();
    } else if (clipId == TaskMessagesClipId) {
        setEntry(m_base, countKey, mpNewKey, QStringLiteral("0"));
        setEntry(m_latest, countKey, mpNewKey, QStringLiteral("0"));
        saveLatest();
    }
    saveBase();
    postTotalIfNothingNew();
}

// A page without an item id or update time changes nothing: there is nothing to mark.
void JurvanNotificationCenter::setClipToLastItemId(const QString &clipId, const QJsonValue &itemId)
{
    if (itemId.isNull() || itemId.isUndefined() || !part(m_latest, lastKey).contains(clipId))
        return;
    setEntry(m_base, lastKey, clipId, itemId);
    saveBase();
}

void JurvanNotificationCenter::setClipToUpdateTime(const QString &clipId, const QString &updateTime)
{
    if (updateTime.isNull() || !part(m_latest, timeKey).contains(clipId))
        return;
    setEntry(m_base, timeKey, clipId, updateTime);
    saveBase();
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    postTotalIfNothingNew();
}

void JurvanNotificationCenter::setUserMessageToZero()
{
    setUserCountToZero(QStringLiteral("messages"));
}

void JurvanNotificationCenter::setUserCommentsToZero()
{
    setUserCountToZero(QStringLiteral("comments"));
}

void JurvanNotificationCenter::setUserMsgToZero()
{
    setUserCountToZero(QStringLiteral("msg"));
}

void JurvanNotificationCenter::setUserOrdersToZero()
{
    setUserCountToZero(QStringLiteral("orders"));
}

void JurvanNotificationCenter::setUserShopsToZero()
{
    setUserCountToZero(QStringLiteral("shops"));
}

void JurvanNotificationCenter::setUserCountToZero(const QString &key)
{
    setEntry(m_latest, countsUserKey, key, 0);
    saveLatest();
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
    postTotalIfNothingNew();
}

QString JurvanNotificationCenter::badgeOfCurrentUserOrders() const
{
    return JurvanAPIUtil::stringOrNilOfData(part(m_latest, countsUserKey).value(QStringLiteral("orders")));
}

QString JurvanNotificationCenter::badgeOfCurrentUserShops() const
{
    return JurvanAPIUtil::stringOrNilOfData(part(m_latest, countsUserKey).value(QStringLiteral("shops")));
}

bool JurvanNotificationCenter::hasNewMessageOfTask(const QString &taskId) const
{
    const QString unread = JurvanAPIUtil::stringOrNilOfData(part(m_latest, tasksKey).value(taskId));
    return !unread.isEmpty() && unread != QStringLiteral("0");
}

void JurvanNotificationCenter::setTaskMessageHasRead(const QString &taskId)
{
    if (hasPart(m_latest, tasksKey)) {
        QJsonObject tasks = part(m_latest, tasksKey);
        tasks.remove(taskId);
        m_latest.insert(tasksKey, tasks);
    }
    saveLatest();
}

void JurvanNotificationCenter::postTotalIfNothingNew()
{
    if (!hasNewContentInThisApp())
        pf::NotificationCenter::defaultCenter().post(TotalCountsOfAppDidChangeNotification);
}

void JurvanNotificationCenter::loadBothSides()
{
    m_loadedKey = CountsInfoStore::key(CountsInfoStore::BaseKeyPrefix);
    m_base = nestedMutableDictionary(CountsInfoStore::read(CountsInfoStore::BaseKeyPrefix));
    m_latest = nestedMutableDictionary(CountsInfoStore::read(CountsInfoStore::LatestKeyPrefix));
}

void JurvanNotificationCenter::userDidChange()
{
    loadBothSides();
    auto &center = pf::NotificationCenter::defaultCenter();
    center.post(ClipCountsDidChangeNotification);
    center.post(TotalCountsOfAppDidChangeNotification);
}

void JurvanNotificationCenter::saveBase()
{
    CountsInfoStore::write(m_base, CountsInfoStore::BaseKeyPrefix);
}

void JurvanNotificationCenter::saveLatest()
{
    CountsInfoStore::write(m_latest, CountsInfoStore::LatestKeyPrefix);
}
