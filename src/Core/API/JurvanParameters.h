#pragma once

#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// Parameter dictionaries written as (wire key, value) lists in the order the calls document
// them, each entry left out when its value is nil (a null QString); the empty text is sent.
class JurvanParameters
{
public:
    using Entry = std::pair<QString, QString>;

    JurvanParameters() = delete;

    static QVariantMap given(std::initializer_list<Entry> entries);
};
