#include "Core/Config/JurvanAppStatus.h"

#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Config/AppStatusStorage.h"
#include "Core/Config/PerAppKey.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanBannerAdInfo.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonArray>

#include <algorithm>

namespace {

struct DraftListSlot
{
    JurvanAppStatus::DraftList JurvanAppStatus::*list;
    QString name;
    qint32 draftType;
};

// In the order of saving: all (the contributions), article, post, zone post, confirm.
const DraftListSlot draftListSlots[] = {
    {&JurvanAppStatus::allDrafts, AppStatusStorage::AllDraftsName, JurvanDraft::Contribute},
    {&JurvanAppStatus::articleDrafts, AppStatusStorage::ArticleDraftsName, JurvanDraft::Article},
    {&JurvanAppStatus::postDrafts, AppStatusStorage::PostDraftsName, JurvanDraft::Post},
    {&JurvanAppStatus::zonePostDrafts, AppStatusStorage::ZonePostDraftsName, JurvanDraft::ZonePost},
    {&JurvanAppStatus::confirmDrafts, AppStatusStorage::ConfirmDraftsName, JurvanDraft::PostToArticle},
};

const DraftListSlot *draftListSlotOfType(qint32 draftType)
{
    const auto found = std::find_if(std::begin(draftListSlots), std::end(draftListSlots),
                                    [draftType](const DraftListSlot &slot) { return slot.draftType == draftType; });
    return found == std::end(draftListSlots) ? nullptr : found;
}

// The stored list, with every draft this process already holds kept as the very object it
// holds: those are written through, so they are never older than their stored copy, and the
// queue and the screens keep following them.
QList<std::shared_ptr<JurvanDraft>> mergedWithHeld(const QList<std::shared_ptr<JurvanDraft>> &stored,
                                                   const JurvanAppStatus::DraftList &held)
{
    QList<std::shared_ptr<JurvanDraft>> merged;
    for (const auto &draft : stored) {
        std::shared_ptr<JurvanDraft> same;
        if (held) {
            const auto found = std::find_if(held->cbegin(), held->cend(),
                                            [&draft](const auto &mine) { return mine && *mine == *draft; });
            if (found != held->cend())
                same = *found;
        }
        merged.append(same ? same : draft);
    }
    return merged;
}

QList<std::shared_ptr<JurvanDraft>> storedDrafts(const QString &name)
{
    const auto storage = AppStatusStorage::installed();
    return storage ? storage->drafts(name) : QList<std::shared_ptr<JurvanDraft>>();
}

const QString naviTitleImageName = QStringLiteral("naviTitleImgString");

QString summaryOf(const JurvanPublic &message)
{
    if (message.type == 2.0)
        return QStringLiteral("[语音]");
    if (message.type == 1.0)
        return QStringLiteral("[图片]");
    if (!message.stickerIcon.isNull() && !message.stickerId.isNull())
        return QStringLiteral("[动画表情]");
    return message.message;
}

} // namespace

JurvanAppStatus &JurvanAppStatus::sharedInstance()
{
    static JurvanAppStatus status;
    return status;
}

JurvanAppStatus::JurvanAppStatus(QObject *parent) : QObject(parent)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    for (const QString &name : {WeiboStatusNotice::Name, VIPStatus::ChangedNotification})
        center.addObserver(this, name, [this](const pf::Notification &) { clearPublicTasks(); });
}

JurvanAppStatus::ClipList JurvanAppStatus::typeZeroColumns(const std::function<bool(const JurvanClip &)> &keep) const
{
    ClipList columns;
    for (const auto &column : userColumns) {
        if (column && column->type.value_or(0) == 0 && keep(*column))
            columns.append(column);
    }
    return columns;
}

JurvanAppStatus::ClipList JurvanAppStatus::normalColumns() const
{
    return typeZeroColumns([](const JurvanClip &) { return true; });
}

JurvanAppStatus::ClipList JurvanAppStatus::editableColumns() const
{
    return typeZeroColumns([](const JurvanClip &column) { return column.editable; });
}

JurvanAppStatus::ClipList JurvanAppStatus::contribArticleColumns() const
{
    return typeZeroColumns([](const JurvanClip &column) { return column.contrib && column.sub == 0; });
}

JurvanAppStatus::ClipList JurvanAppStatus::contribFormColumns() const
{
    return typeZeroColumns([](const JurvanClip &column) { return column.contrib && column.sub == 1; });
}

QString JurvanAppStatus::getDialogColumnName() const
{
    for (const auto &column : userColumns) {
        if (column && column->type == 6.0)
            return column->name;
    }
    return {};
}

void JurvanAppStatus::setBuildDefaultTemplate(const QString &templateIndex)
{
    m_buildDefaultTemplate = templateIndex;
    const qint64 index = RecordReader::integerValue(templateIndex);
    m_defaultLayoutType = index >= 0 && index <= 8 ? JurvanClip::layoutForTemplateIndex(index) : 10;
}

void JurvanAppStatus::setOtherUserLikedArticlesNext(const QString &next, const QString &user)
{
    otherUserLikedArticlesNext.insert(user, next);
}

void JurvanAppStatus::loadAllDrafts()
{
    for (const DraftListSlot &slot : draftListSlots)
        this->*slot.list = mergedWithHeld(storedDrafts(slot.name), this->*slot.list);
}

QList<std::shared_ptr<JurvanDraft>> *JurvanAppStatus::draftListOfType(qint32 draftType)
{
    const DraftListSlot *slot = draftListSlotOfType(draftType);
    if (!slot)
        return nullptr;
    DraftList &list = this->*slot->list;
    if (!list)
        list = storedDrafts(slot->name);
    return &*list;
}

void JurvanAppStatus::saveDraftListOfType(qint32 draftType)
{
    const DraftListSlot *slot = draftListSlotOfType(draftType);
    if (!slot || !(this->*slot->list))
        return;
    const QList<std::shared_ptr<JurvanDraft>> &drafts = *(this->*slot->list);
    const auto storage = AppStatusStorage::installed();
    if (!storage)
        return;
    if (drafts.isEmpty())
        storage->removeDrafts(slot->name);
    else
        storage->saveDrafts(drafts, slot->name);
}

QList<qint32> JurvanAppStatus::draftListTypes()
{
    QList<qint32> types;
    for (const DraftListSlot &slot : draftListSlots)
        types.append(slot.draftType);
    return types;
}

void JurvanAppStatus::saveAllDrafts()
{
    for (const DraftListSlot &slot : draftListSlots)
        saveDraftListOfType(slot.draftType);
}

const JurvanAppStatus::PublicTaskList &JurvanAppStatus::publicTaskList()
{
    if (!m_publicTaskList) {
        const auto storage = AppStatusStorage::installed();
        m_publicTaskList = storage ? storage->publicTasks() : PublicTaskList();
    }
    return *m_publicTaskList;
}

void JurvanAppStatus::setPublicTaskList(const PublicTaskList &tasks)
{
    if (publicTaskList() == tasks)
        return;
    m_publicTaskList = tasks;
    storePublicTaskList();
}

void JurvanAppStatus::updatePublicTask(const QString &taskId, const std::shared_ptr<JurvanPublic> &message)
{
    if (!message)
        return;
    publicTaskList();
    PublicTaskList &tasks = *m_publicTaskList;
    const auto task = std::find_if(tasks.begin(), tasks.end(),
                                   [&taskId](const auto &candidate) { return candidate && candidate->taskId == taskId; });
    if (task != tasks.end() && (*task)->updateTime.isValid() && message->postTime.isValid()
        && (*task)->updateTime < message->postTime) {
        (*task)->updateTime = message->postTime;
        (*task)->message = summaryOf(*message);
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto &a, const auto &b) {
        if (!a || !b)
            return a && !b;
        return a->updateTime > b->updateTime;
    });
    storePublicTaskList();
}

void JurvanAppStatus::clearPublicTasks()
{
    m_publicTaskList.reset();
}

void JurvanAppStatus::storePublicTaskList()
{
    const auto storage = AppStatusStorage::installed();
    if (!storage)
        return;
    if (m_publicTaskList->isEmpty())
        storage->removePublicTasks();
    else
        storage->savePublicTasks(*m_publicTaskList);
}

QString JurvanAppStatus::naviTitleImage()
{
    if (m_naviTitleImage.isNull()) {
        const QString stored
            = pf::UserDefaults::standardUserDefaults().stringForKey(PerAppKey::forName(naviTitleImageName));
        m_naviTitleImage = stored.isNull() ? QStringLiteral("") : stored;
    }
    return m_naviTitleImage;
}

void JurvanAppStatus::setBannerAdInfo(const std::shared_ptr<JurvanBannerAdInfo> &info)
{
    bannerAdInfo = info;
}

void JurvanAppStatus::setContribUserContact(const std::shared_ptr<JurvanUserContact> &contact)
{
    contribUserContact = contact;
}

void JurvanAppStatus::setNaviTitleImage(const QString &image)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(image, PerAppKey::forName(naviTitleImageName));
    defaults.synchronize();
    m_naviTitleImage = image;
}

void JurvanAppStatus::saveLocation(const QString &location)
{
    m_locationStr = location;
    m_locationTime = pf::Clock::now();
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(m_locationStr, LocationKey);
    defaults.setObject(m_locationTime, LocationTimeKey);
    defaults.synchronize();
}

QString JurvanAppStatus::locationStr()
{
    if (m_locationStr.isNull())
        loadLocation();
    const bool expired = !m_locationTime.isValid()
        || m_locationTime.secsTo(pf::Clock::now()) >= LocationLifetimeSeconds;
    if (!m_locationStr.isEmpty() && expired)
        clearLocation();
    return m_locationStr;
}

QDateTime JurvanAppStatus::locationTime()
{
    if (!m_locationTime.isValid())
        loadLocation();
    return m_locationTime;
}

void JurvanAppStatus::loadLocation()
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    m_locationStr = defaults.stringForKey(LocationKey);
    m_locationTime = defaults.objectForKey(LocationTimeKey).toDateTime();
}

void JurvanAppStatus::clearLocation()
{
    m_locationStr = QString();
    m_locationTime = QDateTime();
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.removeObjectForKey(LocationKey);
    defaults.removeObjectForKey(LocationTimeKey);
    defaults.synchronize();
}

void JurvanAppStatus::setScoreRulesData(const QJsonValue &rules)
{
    QList<std::shared_ptr<JurvanScoreRule>> list;
    QHash<QString, std::shared_ptr<JurvanScoreRule>> byType;
    for (const QJsonValue &element : rules.toArray()) {
        auto rule = JurvanScoreRule::fromDictionary(element);
        if (!rule)
            continue;
        if (!rule->type().isEmpty())
            byType.insert(rule->type(), rule);
        list.append(std::move(rule));
    }
    m_scoreRules = list;
    m_scoreRuleForType = byType;
}

void JurvanAppStatus::clearStatus()
{
    userArticles.clear();
    headlines.reset();
    userColumns.clear();
    posts.clear();
    clipItemsNext.clear();
    lastMPId = QString();
    feedsNext = QString();
    articleDrafts.reset();
    allDrafts.reset();
    postDrafts.reset();
    zonePostDrafts.reset();
    confirmDrafts.reset();
    m_publicTaskList.reset();
    m_naviTitleImage = QString();
    userTabColumns.clear();
    userTabMoreColumns.clear();
    adHeadlineArticles.clear();
    adHeadlines.clear();
    contribUserContact.reset();
    userInfos.clear();
}
