#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Values that table cells compute expensively, kept for the life of the process so that
// scrolling a long list measures nothing twice: a shared cache of objects under string keys,
// emptied on memory warnings, and a store per cell class keyed by the class and chosen values of
// a model object (a post's id and comment count, so that a new count means a new key). Nothing
// reaches the disk; every launch starts empty. GUI thread.
class JurvanCellHelper
{
public:
    static constexpr qint64 StaleAfterSeconds = 604800; // seven days
    static inline const QString FolderName = QStringLiteral("JurvanCellHelper");

    static JurvanCellHelper &standardHelper();

    // "JurvanCellHelper" in the Caches folder, made with its parents; remembered once made, an
    // empty text (tried again next time) when it cannot be made.
    static QString directory();
    // Stale when modified seven days ago or earlier; a missing date is not stale.
    static bool isLongTimeFileWithModificationDate(const QDateTime &modified);
    // Removes the file on the thread pool; a missing file or a failure is ignored.
    static void removeFileAtPath(const QString &path);

    static void setCacheObject(const QVariant &object, const QString &key);
    // Invalid when never stored or dropped under memory pressure.
    static QVariant cacheObjectForKey(const QString &key);

    // The class name, then "+" and the text of each key path's value that the key object holds,
    // in the order given; the class name alone without key object.
    static QString keyForCellClass(const QString &cellClass, const std::optional<QVariantMap> &keyObject,
                                   const QStringList &keyPaths);
    // An invalid object leaves the stored entry as it was.
    static void setObject(const QVariant &object, const QString &cellClass, const std::optional<QVariantMap> &keyObject,
                          const QStringList &keyPaths);
    static QVariant objectForCellClass(const QString &cellClass, const std::optional<QVariantMap> &keyObject,
                                       const QStringList &keyPaths);

    // Nothing is kept across launches.
    static void store() {}
    static void fetch() {}

    const QHash<QString, QVariant> &cache() const { return m_cache; }
    const QHash<QString, QVariantMap> &cellElements() const { return m_cellElements; }

private:
    JurvanCellHelper();

    QObject m_observer;
    QHash<QString, QVariant> m_cache;
    QHash<QString, QVariantMap> m_cellElements;
};
