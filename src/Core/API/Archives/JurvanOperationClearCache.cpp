#include "Core/API/Archives/JurvanOperationClearCache.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Utilities/CacheFolders.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Foundation/MainQueue.h"

JurvanOperationClearCache::JurvanOperationClearCache(QObject *target, Callback callbackAction, QVariant userInfo,
                                                     bool clearImageCache)
    : m_hasTarget(target != nullptr), m_target(target), m_callbackAction(std::move(callbackAction)),
      m_userInfo(std::move(userInfo)), m_clearImageCache(clearImageCache)
{
}

void JurvanOperationClearCache::emptyArchiveFolders(const QString &appId)
{
    using Folders = JurvanArchiveFolders;
    for (const int kind : {Folders::Articles, Folders::Topics, Folders::AudioComments, Folders::Feeds,
                           Folders::Clips, Folders::Publics, Folders::SPCategories}) {
        CacheFolders::removeFolder(Folders::folderName(kind, appId, {}, {}));
    }
    CacheFolders::removeFolder(QStringLiteral("images"));
    CacheFolders::removeFolder(QStringLiteral("audioComments"));
    CacheFolders::removeFoldersContaining(Folders::folderName(Folders::ServiceProviders, appId, {}, {}));
    CacheFolders::removeFolder(CellHelperCacheFolder);
}

void JurvanOperationClearCache::main()
{
    QVariantMap result;
    if (m_userInfo.isValid())
        result.insert(QStringLiteral("userInfo"), m_userInfo);
    emptyArchiveFolders(WelmClientContext::current()->appId());
    result.insert(QStringLiteral("data"), QStringLiteral(""));

    if (!m_clearImageCache) {
        tellTarget(result);
        return;
    }
    // The image loader belongs to the GUI thread; the target hears once its disk cache is empty.
    pf::MainQueue::post([self = shared_from_this(), result] {
        ImageCacheAccess::cleanImages([self, result] { self->tellTarget(result); });
    });
}

void JurvanOperationClearCache::tellTarget(const QVariantMap &result) const
{
    if (isCancelled() || !m_hasTarget || !m_callbackAction)
        return;
    pf::MainQueue::post(m_target, [callback = m_callbackAction, result] { callback(result); });
}
