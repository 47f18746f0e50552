/*
 * Percent-encodes a text's UTF-8 bytes, keeping square brackets and escaping the tilde Qt would
 * leave.
 */
#include "Core/Utilities/NSStringURLEncoding.h"

#include <QByteArray>

QString NSStringURLEncoding::URLEncoding(const QString &text)
{
    static const QByteArray keep = "[]";
    static const QByteArray alsoEscape = "~";
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(keep, alsoEscape));
}
