#include "UICommon/Emoticons/JurvanEmoticonManager.h"

#include "Core/Config/MainBundle.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "UICommon/Emoticons/EmoticonListFile.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"

#include <QFileInfo>
#include <QVariantMap>

#include <atomic>

namespace {

// One count for every registry, so that no two registries, nor two states of one, share a revision.
std::atomic<quint64> revisions{0};

QString textOf(const QVariantMap &entry, const char *key)
{
    const QVariant value = entry.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

JurvanEmoticonManager::JurvanEmoticonManager()
{
    changed();
}

void JurvanEmoticonManager::changed()
{
    m_revision = ++revisions;
}

JurvanEmoticonManager &JurvanEmoticonManager::globalEmoticons()
{
    static JurvanEmoticonManager *manager = [] {
        auto *made = new JurvanEmoticonManager;
        made->setup();
        return made;
    }();
    return *manager;
}

void JurvanEmoticonManager::setup()
{
    for (const QVariant &element : EmoticonListFile::read().toList()) {
        const QVariantMap entry = element.toMap();
        const QString bundleID = textOf(entry, "id");
        // Without a text id or position the set cannot be named or found.
        if (bundleID.isNull() || textOf(entry, "bundle_pos").isNull())
            continue;
        loadEmoticonBundle(textOf(entry, "name"), textOf(entry, "bundle_pos"), bundleID);
    }
}

void JurvanEmoticonManager::loadEmoticonBundle(const QString &name, const QString &position, const QString &bundleID)
{
    const QString folderName = name + QStringLiteral(".bundle");
    QString path;
    if (position == QLatin1String("0")) {
        path = pf::CheckedFileName::pathIn(MainBundle::resourceFolder(), folderName);
        if (path.isNull() || !QFileInfo(path).isDir())
            return;
    } else if (position == QLatin1String("1")) {
        path = pf::CheckedFileName::pathIn(pf::AppFolders::cachesPath(), folderName);
        if (path.isNull())
            return;
    } else {
        return;
    }
    auto bundle = std::make_shared<JurvanEmoticonBundle>(name, path);
    bundle->setBundleID(bundleID);
    addEmoticonBundle(bundle);
}

void JurvanEmoticonManager::addEmoticonBundle(const BundlePtr &bundle)
{
    m_bundleIDs.append(bundle->bundleID());
    m_bundleIDToBundleDic.insert(bundle->bundleID(), bundle);
    changed();
}

void JurvanEmoticonManager::setBundleIDToBundleDic(const QHash<QString, BundlePtr> &table)
{
    m_bundleIDToBundleDic = table;
    changed();
}

QStringList JurvanEmoticonManager::bundleIdsForEmoticonType(int type) const
{
    QStringList ids;
    for (const QString &bundleID : m_bundleIDs) {
        const BundlePtr bundle = m_bundleIDToBundleDic.value(bundleID);
        if (bundle && bundle->bundleType() == type && !ids.contains(bundleID))
            ids.append(bundleID);
    }
    return ids;
}

JurvanEmoticonManager::BundlePtr JurvanEmoticonManager::bundleWithId(const QString &bundleID) const
{
    return m_bundleIDToBundleDic.value(bundleID);
}

JurvanEmoticonManager::BundlePtr JurvanEmoticonManager::bundleAtIndex(qint64 index) const
{
    return index >= 0 && index < m_bundleIDs.size() ? bundleWithId(m_bundleIDs.at(index)) : nullptr;
}

pf::AnimatedImage JurvanEmoticonManager::emoticonImageWithFileName(const QString &fileName,
                                                                   const QString &bundleID) const
{
    const BundlePtr bundle = bundleWithId(bundleID);
    return bundle ? bundle->imageWithFileName(fileName) : pf::AnimatedImage();
}

pf::AnimatedImage JurvanEmoticonManager::stickerImageWithStickerText(const QString &text,
                                                                     const QString &bundleID) const
{
    const BundlePtr bundle = bundleWithId(bundleID);
    return bundle ? bundle->imageWithFileName(bundle->imageNameWithText(text)) : pf::AnimatedImage();
}
