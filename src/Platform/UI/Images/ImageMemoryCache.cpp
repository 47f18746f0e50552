/*
 * Puts one mutex around a QCache so that several threads can use it; images go in and out as
 * copies.
 */
#include "Platform/UI/Images/ImageMemoryCache.h"

#include <QMutexLocker>

namespace pf {

ImageMemoryCache::ImageMemoryCache(qint64 maxCostBytes) : m_cache(qsizetype(maxCostBytes)) {}

Image ImageMemoryCache::image(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    const Image *found = m_cache.object(key);
    // Copied under the lock, since an insert elsewhere may evict and delete the object.
    return found ? *found : Image();
}

void ImageMemoryCache::insert(const QString &key, const Image &image)
{
    if (image.isNull())
        return;
    QMutexLocker lock(&m_mutex);
    // The cache owns the new object. A cost of at least 1 makes every entry count towards the
    // bound.
    m_cache.insert(key, new Image(image), qsizetype(std::max<qint64>(1, image.byteCost())));
}

void ImageMemoryCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_cache.clear();
}

qint64 ImageMemoryCache::totalCost() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.totalCost();
}

qint64 ImageMemoryCache::maxCost() const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.maxCost();
}

} // namespace pf
