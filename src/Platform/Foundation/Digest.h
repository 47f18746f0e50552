#pragma once

#include <QByteArray>
#include <QString>

namespace pf {

// Digests and encodings used for file names, keys and transport.
class Digest
{
public:
    // 32 lower-case hexadecimal digits; a text is digested as its UTF-8 bytes.
    static QString md5Hex(const QByteArray &data);
    static QString md5Hex(const QString &text);

    static QString base64(const QByteArray &data);
    // Null QByteArray when the text is not valid base64.
    static QByteArray fromBase64(const QString &text);
};

} // namespace pf
