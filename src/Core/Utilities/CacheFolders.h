#pragma once

#include <functional>

#include <QFileInfo>
#include <QString>
#include <QStringList>

// The size and the clearing of the folders below the Caches folder, for the settings screen and
// the cache clearing. Does file work on the calling thread, whichever it is.
class CacheFolders
{
public:
    CacheFolders() = delete;

    // Removes the folder of that name directly below the Caches folder and makes it again, empty;
    // false when there was no such folder or it could not be removed, else whether it was made.
    static bool removeFolder(const QString &name);
    // Removes (as above) every folder whose name contains the text, wherever the Caches folder
    // holds one; a match found deeper counts only through a top-level folder of that name.
    static void removeFoldersContaining(const QString &text);
    // Folders the cache size leaves out (the application's own data kept under Caches).
    static QStringList excludableFolders();
    // Bytes of every file below the Caches folder, each counted once, hidden entries and the
    // excludable folders left out.
    static quint64 cacheSize();
    // Bytes of the files below a folder at any depth.
    static quint64 folderSize(const QString &path, bool includeHidden);

private:
    static void walk(const QString &folder, bool includeHidden,
                     const std::function<bool(const QFileInfo &)> &visit);
};
