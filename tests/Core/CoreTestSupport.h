#pragma once

#include <ostream>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace coretest {

// A JSON value from its text; scalars are allowed.
inline QJsonValue json(const QByteArray &text)
{
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

inline QJsonObject object(const QByteArray &text)
{
    return json(text).toObject();
}

} // namespace coretest
