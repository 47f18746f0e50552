#pragma once

#include <QJsonObject>
#include <QString>

// Reading a server dictionary's value as text.
class NSDictionaryExtensions
{
public:
    NSDictionaryExtensions() = delete;

    // The value through the string reader: text unchanged, a number as its decimal text,
    // nil (null QString) for anything else or a missing key.
    static QString stringObjForKey(const QJsonObject &dictionary, const QString &key);
};
