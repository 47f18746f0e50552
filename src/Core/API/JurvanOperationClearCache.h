#pragma once

#include "Core/API/JurvanOperation.h"

#include "Platform/Foundation/ContextGuard.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Empties the caches the user may clear: the article, topic, voice-comment, feed, column,
// conversation and service-provider archives of this application, the saved images and the
// cell cache. Column lists, conversation lists and everything in Documents stay. When done (and
// not cancelled) it hands the target's callback {"data": "", "userInfo": ...} on the main queue,
// unless the target is gone by then.
class JurvanOperationClearCache : public JurvanOperation
{
public:
    using Callback = std::function<void(const QVariantMap &result)>;

    // The folder of the display widgets' cell cache in Caches.
    static inline const QString CellHelperCacheFolder = QStringLiteral("JurvanCellHelper");

    JurvanOperationClearCache(QObject *target, Callback callbackAction, QVariant userInfo);

protected:
    void main() override;

private:
    void emptyArchiveFolders(const QString &caches, const QString &appId) const;

    const bool m_hasTarget;
    const pf::ContextGuard m_target;
    const Callback m_callbackAction;
    const QVariant m_userInfo;
};
