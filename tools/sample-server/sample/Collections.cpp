#include "sample/Collections.h"

#include "sample/CollectionGenerator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <QMutex>

#include <algorithm>

namespace sample {

namespace {

// Sets the value at the dotted path, making the objects on the way when they are missing or
// of another kind.
void setFieldAtPath(QJsonObject &record, const QStringList &path, const QJsonValue &value)
{
    if (path.size() == 1) {
        record.insert(path.first(), value);
        return;
    }
    QJsonObject inner = record.value(path.first()).toObject();
    setFieldAtPath(inner, path.mid(1), value);
    record.insert(path.first(), inner);
}

qint64 highestId(const QJsonArray &records)
{
    qint64 highest = 0;
    for (const QJsonValue &record : records)
        highest = qMax(highest, qint64(record.toObject().value("id").toDouble()));
    return highest;
}

// Reads a collection file: a JSON array of records, or a recipe that generates them.
bool parseArray(const QByteArray &content, const QString &path, QJsonArray *records, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (document.isObject() && CollectionGenerator::isRecipe(document.object())) {
        *records = CollectionGenerator::generate(document.object());
        return true;
    }
    if (!document.isArray()) {
        *error = QStringLiteral("%1 is neither a JSON array nor a recipe (%2)").arg(path, parseError.errorString());
        return false;
    }
    *records = document.array();
    return true;
}

// Every test starts a server of its own, and generating the records is most of a start: a
// file's records are made once a process and shared (copy on write). They are kept by the
// file's content, not its path, so that the many copies of a data folder that tests make share
// one set instead of each holding its own until the process ends.
bool readCachedArray(const QString &path, QJsonArray *records, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QByteArray content = file.readAll();
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    static QMutex mutex;
    static QHash<QByteArray, QJsonArray> madeRecords;
    QMutexLocker lock(&mutex);
    if (const auto made = madeRecords.constFind(digest); made != madeRecords.cend()) {
        *records = *made;
        return true;
    }
    if (!parseArray(content, path, records, error))
        return false;
    madeRecords.insert(digest, *records);
    return true;
}

// The files of each collection: the whole name's file first, then its parts by name.
QMap<QString, QFileInfoList> filesByCollection(const QString &folder)
{
    QMap<QString, QFileInfoList> files;
    const QFileInfoList found = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : found) {
        QFileInfoList &parts = files[file.baseName()];
        if (file.completeBaseName() == file.baseName())
            parts.prepend(file);
        else
            parts.append(file);
    }
    return files;
}

} // namespace

bool Collections::load(const QString &folder, QString *error)
{
    QHash<QString, QJsonArray> loaded;
    const QMap<QString, QFileInfoList> files = filesByCollection(folder);
    for (auto collection = files.cbegin(); collection != files.cend(); ++collection) {
        QJsonArray joined;
        for (const QFileInfo &file : collection.value()) {
            QJsonArray records;
            if (!readCachedArray(file.filePath(), &records, error))
                return false;
            // A collection of one file keeps sharing the cached records.
            if (joined.isEmpty()) {
                joined = records;
                continue;
            }
            for (const QJsonValue &record : std::as_const(records))
                joined.append(record);
        }
        loaded.insert(collection.key(), joined);
    }
    QWriteLocker lock(&lock_);
    records_ = loaded;
    lastId_ = 0;
    for (auto it = records_.cbegin(); it != records_.cend(); ++it)
        lastId_ = std::max(lastId_, highestId(it.value()));
    return true;
}

QJsonArray Collections::all(const QString &name) const
{
    QReadLocker lock(&lock_);
    return records_.value(name);
}

qint64 Collections::reserveId()
{
    QWriteLocker lock(&lock_);
    return ++lastId_;
}

void Collections::prepend(const QString &name, const QJsonObject &record)
{
    QWriteLocker lock(&lock_);
    records_[name].prepend(record);
}

int Collections::removeIf(const QString &name, const std::function<bool(const QJsonObject &)> &doomed)
{
    QWriteLocker lock(&lock_);
    QJsonArray &records = records_[name];
    int removed = 0;
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        if (doomed(records.at(i).toObject())) {
            records.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

int Collections::updateIf(const QString &name, const std::function<bool(const QJsonObject &)> &matches,
                          const QJsonObject &changes, Placement placement)
{
    QWriteLocker lock(&lock_);
    QJsonArray &records = records_[name];
    QJsonArray raised;
    int updated = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records.at(i).toObject();
        if (!matches(record))
            continue;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            setFieldAtPath(record, it.key().split(u'.'), it.value());
        ++updated;
        if (placement == Placement::InPlace) {
            records.replace(i, record);
            continue;
        }
        raised.append(record);
        records.removeAt(i--);
    }
    for (qsizetype i = raised.size() - 1; i >= 0; --i)
        records.prepend(raised.at(i));
    return updated;
}

} // namespace sample
