/*
 * Serves canned answers from Qt's event loop, without a thread of its own. Each accepted socket
 * gathers bytes until a blank line ends a request head; the path is then counted, looked up among
 * the configured responses and answered after that response's delay. The connection stays open, so
 * one socket can carry several requests. A response has to be set before its request arrives,
 * because the lookup happens as soon as the head is complete.
 */
#pragma once

// A small HTTP server on the loopback interface for image loader tests and benchmarks: answers
// GET requests for configured paths, counts them, and can hold an answer back for a while.
// Header-only so that the benchmark programs can use it too.

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

class LoopbackImageServer
{
public:
    // The defaults describe a JPEG delivered at once, so a test that fills in only the body gets a
    // successful answer.
    struct Response
    {
        QByteArray body;
        int status = 200;
        QByteArray contentType = "image/jpeg";
        int delayMs = 0;
    };

    LoopbackImageServer()
    {
        // No port is given, so the system picks a free one and several servers can run side by
        // side; url() reads it back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { acceptAll(); });
    }

    QUrl url(const QString &path) const
    {
        // The path follows the port directly, so it has to begin with a slash.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    void setResponse(const QString &path, Response response) { m_responses.insert(path, std::move(response)); }
    // The key is the path as the request line carries it, query and percent-encoding included. A
    // path that was not requested gives 0.
    int hits(const QString &path) const { return m_hits.value(path); }

    // A JPEG with a gradient so that it does not compress to nothing.
    static QByteArray jpeg(const QSize &size, const QColor &color = QColor(200, 80, 40))
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, color);
        gradient.setColorAt(1, color.darker(300));
        painter.fillRect(image.rect(), gradient);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 85);
        return bytes;
    }

private:
    void acceptAll()
    {
        // One newConnection signal can stand for several waiting sockets, so the queue is emptied
        // until it returns null.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            // A request may arrive in pieces. The handler holds this buffer, so it lives as long
            // as the socket's connection to it.
            auto pending = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
                pending->append(socket->readAll());
                answerComplete(socket, *pending);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answerComplete(QTcpSocket *socket, QByteArray &pending)
    {
        int end = 0;
        // Two heads in the buffer make two rounds; an unfinished head stays in pending for the
        // next readyRead. Requests must come without a body, since whatever follows the blank line
        // is taken as the next head.
        while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray head = pending.left(end);
            pending.remove(0, end + 4);
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
            // Counted before the delay starts, so a test can see that a request has arrived while
            // its answer is still held back.
            ++m_hits[path];
            answer(socket, m_responses.value(path, Response{"not found", 404, "text/plain", 0}));
        }
    }

    static void answer(QTcpSocket *socket, const Response &response)
    {
        // On a connection that stays open, Content-Length is what tells the client where the body
        // ends.
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\nContent-Type: "
            + response.contentType + "\r\nContent-Length: " + QByteArray::number(response.body.size())
            + "\r\nConnection: keep-alive\r\n\r\n" + response.body;
        // The client may hang up during the delay. With the socket as context the timer does not
        // fire once the socket is deleted, and the state check drops answers to one that is closed
        // but still there.
        QPointer<QTcpSocket> target(socket);
        QTimer::singleShot(response.delayMs, socket, [target, bytes] {
            if (target && target->state() == QAbstractSocket::ConnectedState)
                target->write(bytes);
        });
    }

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_hits;
};
