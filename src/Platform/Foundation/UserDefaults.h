#pragma once

#include "Platform/Foundation/SerialQueue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <mutex>

namespace pf {

// The application's small persistent settings: strings, numbers, booleans, dates, data, lists
// and dictionaries of these, by key. A missing key (nil) and an empty value stay apart. Every
// change is saved in the background, atomically, in the Preferences folder of the data root: a
// crash loses nothing saved before it. Safe to use from any thread.
class UserDefaults
{
public:
    // One per application and data root (a test that moves the root gets fresh defaults).
    static UserDefaults &standardUserDefaults();

    explicit UserDefaults(QString filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    QVariant objectForKey(const QString &key) const; // invalid when absent
    // Typed readers; a value of another kind reads as nil/0/false, except that numbers and
    // their texts read as one another.
    QString stringForKey(const QString &key) const;
    qint64 integerForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    QByteArray dataForKey(const QString &key) const;
    QVariantList arrayForKey(const QString &key) const;
    QVariantMap dictionaryForKey(const QString &key) const;

    // A nil value (invalid QVariant, null QString, null QByteArray, invalid date) removes the
    // key; a value that is not one of the kinds above is refused and changes nothing.
    void setObject(const QVariant &value, const QString &key);
    void setInteger(qint64 value, const QString &key);
    void setBool(bool value, const QString &key);
    void setDouble(double value, const QString &key);
    void removeObjectForKey(const QString &key);
    // Forgets every key of this application.
    void removePersistentDomain();

    // Saves now (in the background); answers whether the save could be queued.
    bool synchronize();
    // Blocks until every save is on disk; for shutdown and tests.
    bool waitForPendingSaves(int milliseconds = -1);

private:
    void changed();
    void save();

    const QString m_filePath;
    // Not Qt's mutex: a thread sanitizer sees this one.
    mutable std::mutex m_mutex;
    QVariantMap m_values;
    bool m_saveQueued = false;
    SerialQueue m_saves;
};

} // namespace pf
