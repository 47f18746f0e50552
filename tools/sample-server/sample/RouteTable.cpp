/*
 * Turns a folder tree of JSON files into a hash keyed by request path, so that later lookups read
 * memory and not the disk.
 */
#include "sample/RouteTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace sample {

bool RouteTable::load(const QString &folder, QString *error)
{
    // Filled apart from routes_ and assigned only at the end, so a file that fails to parse leaves
    // the former routes in place.
    QHash<QString, QJsonObject> loaded;
    const QDir root(QDir(folder).absolutePath());
    // Name filters would also stop the descent into sub-folders, so the suffix is checked here.
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString filePath = files.next();
        if (!filePath.endsWith(QLatin1String(".json")))
            continue;
        QFile file(filePath);
        QJsonParseError parseError;
        const QJsonDocument document = file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll(), &parseError) : QJsonDocument();
        if (!document.isObject()) {
            *error = QStringLiteral("%1 is not a JSON object (%2)").arg(filePath, parseError.errorString());
            return false;
        }
        // With root "/d/routes", the file "/d/routes/api/a.json" becomes "api/a.json", loses its
        // five-character suffix and is stored as "/api/a". A folder without JSON files gives an
        // empty table and success.
        QString path = root.relativeFilePath(filePath);
        path.chop(int(qstrlen(".json")));
        loaded.insert(QLatin1Char('/') + path, document.object());
    }
    routes_ = loaded;
    return true;
}

std::optional<QJsonObject> RouteTable::find(const QString &path) const
{
    const auto it = routes_.constFind(path);
    if (it == routes_.cend())
        return std::nullopt;
    return it.value();
}

QStringList RouteTable::paths() const
{
    return routes_.keys();
}

} // namespace sample
