#include "Core/API/Transport/WelmMultipartFormData.h"

#include <QRandomGenerator>

namespace {

// A quote or a line break in a name would end the header early; names are ours, file names may
// come from the user.
QByteArray quotedParameter(const QString &value)
{
    QByteArray text = value.toUtf8();
    text.replace('"', "%22").replace('\r', "").replace('\n', "");
    return '"' + text + '"';
}

} // namespace

WelmMultipartFormData::WelmMultipartFormData()
    : m_boundary(QByteArrayLiteral("Boundary+")
                 + QByteArray::number(QRandomGenerator::global()->generate64(), 16).toUpper())
{
}

void WelmMultipartFormData::appendPartWithFormData(const QByteArray &data, const QString &name)
{
    appendPart("form-data; name=" + quotedParameter(name), {}, data);
}

void WelmMultipartFormData::appendPartWithFileData(const QByteArray &data, const QString &name,
                                                   const QString &fileName, const QString &mimeType)
{
    appendPart("form-data; name=" + quotedParameter(name) + "; filename=" + quotedParameter(fileName),
               mimeType.toUtf8(), data);
}

void WelmMultipartFormData::appendPart(const QByteArray &disposition, const QByteArray &mimeType,
                                       const QByteArray &data)
{
    m_parts += "--" + m_boundary + "\r\nContent-Disposition: " + disposition + "\r\n";
    if (!mimeType.isEmpty())
        m_parts += "Content-Type: " + mimeType + "\r\n";
    m_parts += "\r\n" + data + "\r\n";
}

QByteArray WelmMultipartFormData::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}

QByteArray WelmMultipartFormData::body() const
{
    return m_parts + "--" + m_boundary + "--\r\n";
}
