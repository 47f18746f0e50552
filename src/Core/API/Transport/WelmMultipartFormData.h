#pragma once

#include <QByteArray>
#include <QString>

// Builds a multipart/form-data body part by part, in the order the parts are appended; the
// body block of a multipart request receives one.
class WelmMultipartFormData
{
public:
    WelmMultipartFormData();

    void appendPartWithFormData(const QByteArray &data, const QString &name);
    void appendPartWithFileData(const QByteArray &data, const QString &name, const QString &fileName,
                                const QString &mimeType);

    QByteArray contentType() const;
    // The whole body, closed by the final boundary.
    QByteArray body() const;

private:
    void appendPart(const QByteArray &disposition, const QByteArray &mimeType, const QByteArray &data);

    QByteArray m_boundary;
    QByteArray m_parts;
};
