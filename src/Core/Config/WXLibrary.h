#pragma once

#include <QString>
#include <QVariant>

// The stored WeChat sign-in record (the platform's sign-in reply with its tokens), kept as a
// keyed archive so that the next WeChat sign-in can reuse or refresh its token. The record holds
// secrets, so the archive lives in the secret store under the key below, never in the user
// defaults. Any thread.
class WXLibrary
{
public:
    static inline const QString WXJSONObjectKey = QStringLiteral("kWXLibraryWXJSONObjectUserDefaultsKey");

    WXLibrary() = delete;

    // Nil stores an archive of nothing; a value that cannot be archived is not stored (what was
    // stored before stays).
    static void wirteObject(const QVariant &object);
    static void removeWroteObject();
    // What was stored: nil when nothing was, or an archive of nothing.
    static QVariant wroteObject();
    // Whether a record (an archive, even of nothing) is stored.
    static bool hasWroteObject();
};
