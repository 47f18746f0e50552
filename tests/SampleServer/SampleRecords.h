#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// A field of a record the sample server answered, as text whatever JSON type it came as.
inline QString textOf(const QJsonValue &value)
{
    return value.toVariant().toString();
}

// The given field of every record, in order, as text.
inline QStringList idsOf(const QJsonArray &records, const char *key = "id")
{
    QStringList ids;
    for (const QJsonValue &record : records)
        ids.append(textOf(record[key]));
    return ids;
}
