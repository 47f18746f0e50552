#pragma once

#include <QString>
#include <QVariant>

// The list of emoticon sets, "emoticons.plist": shipped among the resources and copied into the
// Caches folder, whose copy is read from then on. A copy is trusted only while the resource it
// was copied from is the one shipped now (its digest is kept beside the copy), so a list that
// comes with an update replaces the older copy instead of being hidden by it.
class EmoticonListFile
{
public:
    static inline const QString FileName = QStringLiteral("emoticons.plist");

    EmoticonListFile() = delete;

    // The list's root value; invalid when neither the copy nor the resource can be read.
    static QVariant read();

    static QString cachedCopyPath();
    static QString originPath();
};
