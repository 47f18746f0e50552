#include "sample/PageTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace sample {

namespace {

QByteArray contentTypeOf(const QString &suffix)
{
    static const QHash<QString, QByteArray> types{
        {"html", "text/html; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"gif", "image/gif"},
    };
    // A path without a suffix is a page, as on a web site ("/app/mp").
    if (suffix.isEmpty())
        return "text/html; charset=utf-8";
    return types.value(suffix.toLower(), "application/octet-stream");
}

} // namespace

bool PageTable::load(const QString &folder, QString *error)
{
    QHash<QString, Reply> loaded;
    const QDir root(QDir(folder).absolutePath());
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString filePath = files.next();
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1 cannot be read").arg(filePath);
            return false;
        }
        const Reply page{200, contentTypeOf(QFileInfo(filePath).suffix()), file.readAll()};
        loaded.insert(QLatin1Char('/') + root.relativeFilePath(filePath), page);
    }
    pages_ = loaded;
    return true;
}

std::optional<Reply> PageTable::find(const QString &path) const
{
    const auto it = pages_.constFind(path);
    if (it == pages_.cend())
        return std::nullopt;
    return it.value();
}

} // namespace sample
