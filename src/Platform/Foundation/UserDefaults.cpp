#include "Platform/Foundation/UserDefaults.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/NumericVariant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pf {

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "pf.defaults")

// A stored text or real number outside the 64-bit range (or NaN) reads as 0, not as undefined.
qint64 truncatedInteger(double number)
{
    const double whole = std::trunc(number);
    return std::isfinite(whole) && whole >= -9.2e18 && whole <= 9.2e18 ? qint64(whole) : 0;
}

bool isNil(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return false;
    }
}

bool isStorable(const QVariant &value)
{
    if (NumericVariant::isNumberOrBool(value))
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
        return !isNil(value);
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), isStorable);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), isStorable);
    }
    default:
        return false;
    }
}

QString defaultsFilePath()
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("app");
    return QDir(AppFolders::preferencesPath()).filePath(name + QStringLiteral(".defaults"));
}

} // namespace

UserDefaults &UserDefaults::standardUserDefaults()
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<UserDefaults>> byFile;
    const QString path = defaultsFilePath();
    QMutexLocker locker(&mutex);
    auto &defaults = byFile[path];
    if (!defaults)
        defaults = std::make_shared<UserDefaults>(path);
    return *defaults;
}

UserDefaults::UserDefaults(QString filePath) : m_filePath(std::move(filePath))
{
    // A missing or unreadable file starts empty.
    m_values = KeyedUnarchiver::unarchiveObjectWithFile(m_filePath).toMap();
    AtomicFile::removeStaleTemporaries(QFileInfo(m_filePath).absolutePath());
}

UserDefaults::~UserDefaults()
{
    m_saves.waitForDone();
}

QVariant UserDefaults::objectForKey(const QString &key) const
{
    const std::lock_guard locker(m_mutex);
    return m_values.value(key);
}

QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::QString || NumericVariant::isNumber(value))
        return value.toString();
    return {};
}

qint64 UserDefaults::integerForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::QString)
        return truncatedInteger(value.toString().trimmed().toDouble());
    if (value.typeId() == QMetaType::Double)
        return truncatedInteger(value.toDouble());
    return NumericVariant::isNumberOrBool(value) ? value.toLongLong() : 0;
}

bool UserDefaults::boolForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::QString) {
        // As the platform reads a text as a boolean: "YES", "true" or a non-zero number.
        const QString text = value.toString().trimmed();
        return text.startsWith(QLatin1Char('Y'), Qt::CaseInsensitive)
            || text.startsWith(QLatin1Char('T'), Qt::CaseInsensitive) || text.toDouble() != 0.0;
    }
    return NumericVariant::isNumberOrBool(value) && value.toDouble() != 0.0;
}

double UserDefaults::doubleForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().toDouble();
    return NumericVariant::isNumberOrBool(value) ? value.toDouble() : 0.0;
}

QByteArray UserDefaults::dataForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

QVariantList UserDefaults::arrayForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

QVariantMap UserDefaults::dictionaryForKey(const QString &key) const
{
    const QVariant value = objectForKey(key);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

void UserDefaults::setObject(const QVariant &value, const QString &key)
{
    if (isNil(value)) {
        removeObjectForKey(key);
        return;
    }
    if (!isStorable(value)) {
        qCWarning(lcDefaults) << "refused a value of type" << value.typeName() << "for" << key;
        return;
    }
    {
        const std::lock_guard locker(m_mutex);
        // Stored as it will read back after a restart.
        m_values.insert(key, value.typeId() == QMetaType::QStringList ? QVariant(value.toList()) : value);
    }
    changed();
}

void UserDefaults::setInteger(qint64 value, const QString &key)
{
    setObject(QVariant(qlonglong(value)), key);
}

void UserDefaults::setBool(bool value, const QString &key)
{
    setObject(QVariant(value), key);
}

void UserDefaults::setDouble(double value, const QString &key)
{
    setObject(QVariant(value), key);
}

void UserDefaults::removeObjectForKey(const QString &key)
{
    {
        const std::lock_guard locker(m_mutex);
        if (m_values.remove(key) == 0)
            return;
    }
    changed();
}

void UserDefaults::removePersistentDomain()
{
    {
        const std::lock_guard locker(m_mutex);
        m_values.clear();
    }
    changed();
}

bool UserDefaults::synchronize()
{
    changed();
    return true;
}

bool UserDefaults::waitForPendingSaves(int milliseconds)
{
    return m_saves.waitForDone(milliseconds);
}

void UserDefaults::changed()
{
    const std::lock_guard locker(m_mutex);
    if (m_saveQueued)
        return; // the queued save will take this change too
    m_saveQueued = true;
    m_saves.async([this] { save(); });
}

void UserDefaults::save()
{
    QVariantMap snapshot;
    {
        const std::lock_guard locker(m_mutex);
        // A copy of its own: a copy sharing the GUI thread's map would let the GUI thread write into
        // it while the archiver reads (the shared map's "only holder" check is unordered).
        snapshot = m_values;
        snapshot.detach();
        m_saveQueued = false;
    }
    if (!AtomicFile::write(m_filePath, KeyedArchiver::archivedData(QVariant(snapshot))))
        qCWarning(lcDefaults) << "could not save" << m_filePath;
}

} // namespace pf
