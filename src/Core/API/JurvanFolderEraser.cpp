#include "Core/API/JurvanFolderEraser.h"

#include <QDir>
#include <QFileInfo>

bool JurvanFolderEraser::removeFolder(const QString &path)
{
    QDir folder(path);
    if (!QFileInfo(path).isDir() || !folder.removeRecursively())
        return false;
    return QDir().mkpath(path);
}

void JurvanFolderEraser::removeFoldersContaining(const QString &parent, const QString &text)
{
    const QDir folder(parent);
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name.contains(text))
            removeFolder(folder.filePath(name));
    }
}
