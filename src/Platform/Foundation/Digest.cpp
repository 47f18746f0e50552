#include "Platform/Foundation/Digest.h"

#include <QCryptographicHash>

#include <algorithm>

namespace pf {

QString Digest::md5Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString Digest::md5Hex(const QString &text)
{
    return md5Hex(text.toUtf8());
}

QString Digest::base64(const QByteArray &data)
{
    return QString::fromLatin1(data.toBase64());
}

QByteArray Digest::fromBase64(const QString &text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ascii || !result)
        return {};
    return result.decoded.isNull() ? QByteArray("", 0) : result.decoded;
}

} // namespace pf
