#pragma once

#include <QString>

// Empties cache folders: a folder is deleted with everything in it and, when that worked, made
// again empty; a missing folder stays missing.
class JurvanFolderEraser
{
public:
    JurvanFolderEraser() = delete;

    static bool removeFolder(const QString &path);
    // Every folder directly inside parent whose name contains the text.
    static void removeFoldersContaining(const QString &parent, const QString &text);
};
