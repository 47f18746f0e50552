#pragma once

// A hostile image host on the loopback interface: every request gets a 200 with a body of the
// set size, its length announced or sent in chunks without one, written from a thread of its own
// as fast as the client takes it (and never held whole), however busy the client's GUI thread is.
// It counts the body bytes the system took from it: what the client could have read.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class FloodingHost
{
public:
    FloodingHost(qint64 bodyBytes, bool announced) : m_bodyBytes(bodyBytes), m_announced(announced)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listener, 4);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~FloodingHost()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR); // ends a waiting accept
        {
            const std::lock_guard lock(m_clientMutex);
            if (m_client >= 0)
                ::shutdown(m_client, SHUT_RDWR); // ends a blocked send
        }
        m_thread.join();
        ::close(m_listener);
    }
    FloodingHost(const FloodingHost &) = delete;
    FloodingHost &operator=(const FloodingHost &) = delete;

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)); }
    qint64 bodyBytesSent() const { return m_sent; }

private:
    void serve()
    {
        while (!m_stopping) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            setClient(client);
            if (readRequestHead(client))
                flood(client);
            setClient(-1);
            ::close(client);
        }
    }

    void setClient(int client)
    {
        const std::lock_guard lock(m_clientMutex);
        m_client = client;
    }

    static bool readRequestHead(int client)
    {
        QByteArray head;
        char byte = 0;
        while (!head.endsWith("\r\n\r\n")) {
            if (::recv(client, &byte, 1, 0) != 1)
                return false;
            head.append(byte);
        }
        return true;
    }

    void flood(int client)
    {
        const QByteArray length = m_announced ? "Content-Length: " + QByteArray::number(m_bodyBytes)
                                              : QByteArray("Transfer-Encoding: chunked");
        if (!sendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n" + length + "\r\nConnection: close\r\n\r\n"))
            return;
        static const QByteArray chunk(64 * 1024, 'x');
        for (qint64 left = m_bodyBytes; left > 0 && !m_stopping;) {
            const QByteArray part = chunk.left(qsizetype(std::min<qint64>(left, chunk.size())));
            const QByteArray framed = m_announced ? part : QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
            if (!sendAll(client, framed))
                return;
            m_sent += part.size();
            left -= part.size();
        }
        if (!m_announced)
            sendAll(client, "0\r\n\r\n");
    }

    static bool sendAll(int client, const QByteArray &bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t sent = ::send(client, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            done += sent;
        }
        return true;
    }

    const qint64 m_bodyBytes;
    const bool m_announced;
    int m_listener = -1;
    quint16 m_port = 0;
    std::mutex m_clientMutex;
    int m_client = -1; // the connection being served, so that stopping can end it
    std::atomic<bool> m_stopping{false};
    std::atomic<qint64> m_sent{0};
    std::thread m_thread;
};
