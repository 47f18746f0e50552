#include "Platform/Foundation/AtomicFile.h"

#include "Platform/Foundation/StagedFile.h"

#include <QDir>
#include <QFileInfo>

namespace pf {

namespace {

bool fail(Error *error, const QString &path, const QString &reason)
{
    if (error)
        *error = Error::withDescription(AtomicFile::ErrorDomain, -1,
                                        QStringLiteral("未能写入“%1”").arg(path), reason);
    return false;
}

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &data, Error *error)
{
    StagedFile staged(path, data);
    if (!staged.sync() || !staged.commit())
        return fail(error, path, staged.failure());
    StagedFile::syncFolder(QFileInfo(path).absolutePath());
    return true;
}

int AtomicFile::removeStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (StagedFile::isTemporaryName(name) && StagedFile::removeIfStale(dir.absoluteFilePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace pf
