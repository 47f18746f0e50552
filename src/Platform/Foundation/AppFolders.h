#pragma once

#include <QString>

namespace pf {

// The application's folders, all under one data root: Documents, Library, Library/Caches,
// Library/Preferences and tmp. Tests point the root at a temporary folder. Each accessor
// creates its folder when missing; any thread may call them.
class AppFolders
{
public:
    static void setDataRoot(const QString &path);
    static QString dataRoot();

    static QString documentsPath();
    static QString libraryPath();
    static QString cachesPath();
    static QString preferencesPath();
    static QString temporaryPath();
};

} // namespace pf
