#pragma once

#include "Platform/UI/Images/Image.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

// Pictures the application draws itself (corner masks, shadows), made once per process and
// screen size: a memory level, emptied on memory warnings, over one PNG file per key in the
// named-image folder. A key is stored under "<key>_<screen pixel height>". The first image
// stored under a key stays; later ones are ignored. GUI thread; the memory level may be read
// from any thread.
class JVSDImageCache
{
public:
    static inline const QString MemoryWarningNotification = QStringLiteral("UIApplicationDidReceiveMemoryWarningNotification");

    static JVSDImageCache &sharedImageCache();

    JVSDImageCache();
    JVSDImageCache(const JVSDImageCache &) = delete;
    JVSDImageCache &operator=(const JVSDImageCache &) = delete;

    // Ignored for a null image or an empty key. The file is written in the background.
    void setImage(const pf::Image &image, const QString &key);
    // From memory, else from the file (then kept in memory) at the screen's scale; null when
    // neither has it.
    pf::Image imageForKey(const QString &key);
    void receivedMemoryWarning();

    static QString fullKey(const QString &key);

private:
    QObject m_observer;
    QMutex m_mutex;
    QHash<QString, pf::Image> m_cache;
};
