#include "Core/API/JurvanOperationClearCache.h"

#include "Core/API/JurvanArchiveFolders.h"
#include "Core/API/JurvanFolderEraser.h"
#include "Core/API/WelmClientContext.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/MainQueue.h"

#include <QDir>

JurvanOperationClearCache::JurvanOperationClearCache(QObject *target, Callback callbackAction, QVariant userInfo)
    : m_hasTarget(target != nullptr), m_target(target), m_callbackAction(std::move(callbackAction)),
      m_userInfo(std::move(userInfo))
{
}

void JurvanOperationClearCache::emptyArchiveFolders(const QString &caches, const QString &appId) const
{
    using Folders = JurvanArchiveFolders;
    const QDir folder(caches);
    for (const int kind : {Folders::Articles, Folders::Topics, Folders::AudioComments, Folders::Feeds,
                           Folders::Clips, Folders::Publics, Folders::SPCategories}) {
        JurvanFolderEraser::removeFolder(folder.filePath(Folders::folderName(kind, appId, {}, {})));
    }
    JurvanFolderEraser::removeFolder(folder.filePath(QStringLiteral("images")));
    JurvanFolderEraser::removeFolder(folder.filePath(QStringLiteral("audioComments")));
    JurvanFolderEraser::removeFoldersContaining(caches,
                                                Folders::folderName(Folders::ServiceProviders, appId, {}, {}));
    JurvanFolderEraser::removeFolder(folder.filePath(CellHelperCacheFolder));
}

void JurvanOperationClearCache::main()
{
    QVariantMap result;
    if (m_userInfo.isValid())
        result.insert(QStringLiteral("userInfo"), m_userInfo);
    emptyArchiveFolders(pf::AppFolders::cachesPath(), WelmClientContext::current()->appId());
    result.insert(QStringLiteral("data"), QStringLiteral(""));

    if (isCancelled() || !m_hasTarget || !m_callbackAction)
        return;
    pf::MainQueue::post(m_target, [callback = m_callbackAction, result] { callback(result); });
}
