#pragma once

#include "Core/API/FacadeBase/JurvanOperation.h"

#include "Platform/Foundation/ContextGuard.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

// Empties the caches the user may clear: the article, topic, voice-comment, feed, column,
// conversation and service-provider archives of this application, the saved images and the
// cell cache, and when asked the image loader's disk cache. Column lists, conversation lists
// and everything in Documents stay. When done (and not cancelled) it hands the target's
// callback {"data": "", "userInfo": ...} on the main queue, unless the target is gone by then.
//
// Made with std::make_shared, as every queued operation is: clearing the image cache keeps the
// operation alive until the GUI thread has done it.
class JurvanOperationClearCache : public JurvanOperation,
                                  public std::enable_shared_from_this<JurvanOperationClearCache>
{
public:
    using Callback = std::function<void(const QVariantMap &result)>;

    // The folder of the display widgets' cell cache in Caches.
    static inline const QString CellHelperCacheFolder = QStringLiteral("JurvanCellHelper");

    JurvanOperationClearCache(QObject *target, Callback callbackAction, QVariant userInfo,
                              bool clearImageCache = false);

    bool clearImageCache() const { return m_clearImageCache; }

protected:
    void main() override;

private:
    static void emptyArchiveFolders(const QString &appId);
    void tellTarget(const QVariantMap &result) const;

    const bool m_hasTarget;
    const pf::ContextGuard m_target;
    const Callback m_callbackAction;
    const QVariant m_userInfo;
    const bool m_clearImageCache;
};
