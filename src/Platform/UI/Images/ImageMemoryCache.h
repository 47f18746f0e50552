#pragma once

#include "Platform/UI/Images/Image.h"

#include <QCache>
#include <QMutex>
#include <QString>

namespace pf {

// Decoded images kept in memory under a key, bounded by their total byte cost; the least
// recently used go first. An image costlier than the whole bound is not kept.
class ImageMemoryCache
{
public:
    explicit ImageMemoryCache(qint64 maxCostBytes);

    Image image(const QString &key) const;
    void insert(const QString &key, const Image &image);
    void clear();

    qint64 totalCost() const;
    qint64 maxCost() const;

private:
    mutable QMutex m_mutex;
    // QCache counts cost in qsizetype; its lookups reorder entries, hence mutable.
    mutable QCache<QString, Image> m_cache;
};

} // namespace pf
