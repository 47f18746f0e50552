#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtMessageHandler>

// The messages logged under one category while the object lives. One at a time, GUI thread.
class LogLines
{
public:
    explicit LogLines(const char *category);
    ~LogLines();
    LogLines(const LogLines &) = delete;
    LogLines &operator=(const LogLines &) = delete;

    QStringList lines;

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QByteArray m_category;
    QtMessageHandler m_previous = nullptr;
};
