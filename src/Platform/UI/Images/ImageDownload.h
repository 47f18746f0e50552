#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

namespace pf {

// Reads one image download as its bytes arrive and holds it to a byte cap: a Content-Length past
// the cap ends the transfer before a byte of the body is taken, and so does a body growing past
// it. Qt's network thread reads ahead at most ReadAhead bytes beyond what was taken, so a fast
// server cannot pile a body up in Qt's buffers while the GUI thread is busy. Ending the transfer
// aborts the reply, which then reports finished. The reader is the reply's child and goes with
// it. GUI thread.
class ImageDownload : public QObject
{
public:
    static constexpr qint64 ReadAhead = 512 * 1024;

    ImageDownload(QNetworkReply *reply, qint64 maxBytes);

    bool isTooLarge() const { return m_tooLarge; }
    // The body with whatever arrived last; the owner takes it once the reply has finished.
    QByteArray takeBody();

private:
    void checkAnnouncedLength();
    void drain();
    void refuse();

    QNetworkReply *const m_reply;
    const qint64 m_maxBytes;
    QByteArray m_body;
    bool m_tooLarge = false;
};

} // namespace pf
