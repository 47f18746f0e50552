#include "UICommon/CellCache/JurvanCellHelper.h"

#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UIUtils/Images/JVSDImageCache.h"

#include <QDir>
#include <QFile>

JurvanCellHelper &JurvanCellHelper::standardHelper()
{
    static JurvanCellHelper helper;
    return helper;
}

JurvanCellHelper::JurvanCellHelper()
{
    pf::NotificationCenter::defaultCenter().addObserver(&m_observer, JVSDImageCache::MemoryWarningNotification,
                                                        [this](const auto &) { m_cache.clear(); });
}

QString JurvanCellHelper::directory()
{
    static QString made;
    if (!made.isEmpty())
        return made;
    const QString caches = pf::AppFolders::cachesPath();
    const QString folder = QDir(caches).filePath(FolderName);
    if (caches.isEmpty() || !QDir().mkpath(folder))
        return {};
    made = folder;
    return made;
}

bool JurvanCellHelper::isLongTimeFileWithModificationDate(const QDateTime &modified)
{
    if (!modified.isValid())
        return false;
    return modified <= pf::Clock::now().addSecs(-StaleAfterSeconds);
}

void JurvanCellHelper::removeFileAtPath(const QString &path)
{
    pf::BackgroundQueue::run([path] {
        if (QFile::exists(path))
            QFile::remove(path);
    });
}

void JurvanCellHelper::setCacheObject(const QVariant &object, const QString &key)
{
    standardHelper().m_cache.insert(key, object);
}

QVariant JurvanCellHelper::cacheObjectForKey(const QString &key)
{
    return standardHelper().m_cache.value(key);
}

QString JurvanCellHelper::keyForCellClass(const QString &cellClass, const std::optional<QVariantMap> &keyObject,
                                          const QStringList &keyPaths)
{
    QVariantList elements{cellClass};
    if (keyObject) {
        for (const QString &path : keyPaths) {
            const QVariant value = keyObject->value(path);
            if (value.isValid() && !value.isNull())
                elements.append(value);
        }
    }
    return JVSDUtilities::stringWithElements(elements);
}

void JurvanCellHelper::setObject(const QVariant &object, const QString &cellClass,
                                 const std::optional<QVariantMap> &keyObject, const QStringList &keyPaths)
{
    QVariantMap &elements = standardHelper().m_cellElements[cellClass];
    if (object.isValid())
        elements.insert(keyForCellClass(cellClass, keyObject, keyPaths), object);
}

QVariant JurvanCellHelper::objectForCellClass(const QString &cellClass, const std::optional<QVariantMap> &keyObject,
                                              const QStringList &keyPaths)
{
    return standardHelper().m_cellElements.value(cellClass).value(keyForCellClass(cellClass, keyObject, keyPaths));
}
