#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

// The draft box's folder on the device, "Draft" in the Documents folder, and the pictures that
// draft images keep there until they are uploaded: JPEG files named by the MD5 of the picked
// asset's address. The draft lists of the facade (JurvanSDLibraryDrafts) live in the same
// folder. Any thread.
class DraftFolder
{
public:
    DraftFolder() = delete;

    static QString path();
    // The folder, made first when it is missing.
    static QString readyPath();

    // The MD5 of the key's UTF-8 bytes in 32 lower-case hexadecimal digits.
    static QString imageNameForKey(const QString &key);
    // Fits the picture to a width of 640 and stores it as JPEG under the name made from the
    // asset's address; answers the name, or nil without an address, a JPEG or a written file.
    static QString saveImage(const QImage &image, const QUrl &assetURL);
    // Null when the name is not a file of the folder or the file cannot be read.
    static QImage imageWithLocalName(const QString &name);
};
