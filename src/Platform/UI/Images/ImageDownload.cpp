/*
 * Copies a reply's bytes into one buffer as they arrive and gives up once the announced or the
 * actual size passes the cap. Both checks end in refuse(), after which takeBody() yields an empty
 * array.
 */
#include "Platform/UI/Images/ImageDownload.h"

#include <QNetworkReply>

#include <algorithm>
#include <utility>

namespace pf {

ImageDownload::ImageDownload(QNetworkReply *reply, qint64 maxBytes) : QObject(reply), m_reply(reply), m_maxBytes(maxBytes)
{
    reply->setReadBufferSize(ReadAhead);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { checkAnnouncedLength(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { drain(); });
}

QByteArray ImageDownload::takeBody()
{
    drain();
    return m_tooLarge ? QByteArray() : std::exchange(m_body, {});
}

void ImageDownload::checkAnnouncedLength()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid())
        return;
    if (length.toLongLong() > m_maxBytes) {
        refuse();
        return;
    }
    // Room for the whole body at once: growing by copies would hold the old and the new.
    m_body.reserve(qsizetype(std::max<qint64>(length.toLongLong(), 0)));
}

void ImageDownload::drain()
{
    // abort() closes the reply, and a closed device cannot be read.
    if (m_tooLarge || !m_reply->isOpen())
        return;
    const qint64 available = m_reply->bytesAvailable();
    if (available <= 0)
        return;
    const qsizetype start = m_body.size();
    if (start + available > m_maxBytes) {
        refuse();
        return;
    }
    // Doubling keeps copies few, within the cap: with room for 3 MB, 4 MB needed and a cap of 5
    // MB, it grows to 5, not 6.
    if (start + available > m_body.capacity())
        m_body.reserve(std::clamp<qsizetype>(2 * m_body.capacity(), start + available, m_maxBytes));
    m_body.resize(start + available);
    const qint64 read = m_reply->read(m_body.data() + start, available);
    // A read may fall short or return -1; the unfilled tail is cut off.
    m_body.truncate(start + std::max<qint64>(read, 0));
}

void ImageDownload::refuse()
{
    // Set before abort(), whose finished handlers ask isTooLarge().
    m_tooLarge = true;
    m_body = QByteArray();
    if (m_reply->isRunning())
        m_reply->abort(); // reports finished at once
}

} // namespace pf
