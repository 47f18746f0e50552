#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace pf {

// One photo of the photo library: a picture file. Its address (url) is the file's URL, which
// names the photo wherever the application keeps a reference to it.
class PhotoAsset
{
public:
    PhotoAsset(QString filePath, QDateTime date) : m_filePath(std::move(filePath)), m_date(std::move(date)) {}

    const QString &filePath() const { return m_filePath; }
    QUrl url() const { return QUrl::fromLocalFile(m_filePath); }
    // When the photo was taken or added (the file's modification time).
    const QDateTime &date() const { return m_date; }

private:
    QString m_filePath;
    QDateTime m_date;
};

} // namespace pf
