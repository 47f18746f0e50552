#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and never rewound. Qt's network access sends a request
// again by itself when a kept connection drops before the answer, which for a request that
// changes the server (a message, a comment, an order) would do it twice; a body that cannot be
// rewound makes it end with an error instead, whose outcome the caller then finds out.
class WelmOnceBody : public QIODevice
{
public:
    explicit WelmOnceBody(const QByteArray &data, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_data;
    qint64 m_read = 0;
};
