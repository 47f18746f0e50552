#pragma once

#include <QString>

// The application's read-only resources and its identity: the resource folder that ships with
// the program (property lists, images, skins) and the values the platform keeps about the
// installed application. Program entry points the folder where the resources were installed;
// until then it is the "resources" folder beside the executable. Safe to use from any thread.
class MainBundle
{
public:
    MainBundle() = delete;

    static inline const QString ShortVersionKey = QStringLiteral("CFBundleShortVersionString");
    static inline const QString VersionKey = QStringLiteral("CFBundleVersion");
    static inline const QString DisplayNameKey = QStringLiteral("CFBundleDisplayName");
    static inline const QString IdentifierKey = QStringLiteral("CFBundleIdentifier");
    static inline const QString NameKey = QStringLiteral("CFBundleName");

    static QString resourceFolder();
    static void setResourceFolder(const QString &folder);
    // The file "<name>.<type>" of the resources; a null QString when there is none.
    static QString pathForResource(const QString &name, const QString &type);

    // One of the keys above. Unless program entry set a value, it comes from the application
    // object: its version (both version keys), display name, name, and organisation domain
    // joined with the name (identifier).
    static QString infoValue(const QString &key);
    static void setInfoValue(const QString &key, const QString &value);
};
