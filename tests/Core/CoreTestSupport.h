#pragma once

#include <ostream>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "support/QtPrinters.h"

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
