/*
 * Keeps drawn images in a hash guarded by a mutex, with files behind it. setImage fills the hash
 * first and leaves the file to a background task; imageForKey looks in the hash, then in the file,
 * and puts what it found there back into the hash. A memory warning empties the hash alone, so
 * later lookups go to the files again.
 */
#include "UIUtils/Images/JVSDImageCache.h"

#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Screen.h"

#include <QMutexLocker>

JVSDImageCache &JVSDImageCache::sharedImageCache()
{
    static JVSDImageCache cache;
    return cache;
}

JVSDImageCache::JVSDImageCache()
{
    // The callback holds a bare this, so the cache must outlive its registration; the shared
    // instance is static and lasts until the process exits.
    pf::NotificationCenter::defaultCenter().addObserver(&m_observer, MemoryWarningNotification,
                                                        [this](const pf::Notification &) { receivedMemoryWarning(); });
}

void JVSDImageCache::setImage(const pf::Image &image, const QString &key)
{
    if (image.isNull() || key.isEmpty())
        return;
    const QString full = fullKey(key);
    {
        QMutexLocker lock(&m_mutex);
        if (m_cache.contains(full))
            return;
        m_cache.insert(full, image);
    }
    // Queued after the lock is released, with its own copies of image and key, since the caller's
    // may be gone when the task runs.
    pf::BackgroundQueue::run([image, full] { ImageCacheAccess::setImage(image, full); });
}

pf::Image JVSDImageCache::imageForKey(const QString &key)
{
    if (key.isEmpty())
        return {};
    const QString full = fullKey(key);
    {
        // Held for the lookup only, so that reading a file does not block other threads.
        QMutexLocker lock(&m_mutex);
        const auto found = m_cache.constFind(full);
        if (found != m_cache.cend())
            return *found;
    }
    // The file keeps pixels only; drawn images are at the screen's scale, whose height is in the key.
    const pf::Image file = ImageCacheAccess::imageForKey(full);
    if (file.isNull())
        return {};
    const pf::Image stored(file.bitmap(), pf::Screen::main().scale());
    QMutexLocker lock(&m_mutex);
    m_cache.insert(full, stored);
    return stored;
}

void JVSDImageCache::receivedMemoryWarning()
{
    QMutexLocker lock(&m_mutex);
    m_cache.clear();
}

QString JVSDImageCache::fullKey(const QString &key)
{
    // On a screen 2340 pixels high, "mask" becomes "mask_2340", which keeps images drawn for
    // different screen heights apart.
    return QStringLiteral("%1_%2").arg(key).arg(pf::Screen::main().pixelSize().height());
}
