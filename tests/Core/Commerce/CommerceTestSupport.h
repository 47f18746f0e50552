#pragma once

#include <memory>
#include <ostream>

#include <QByteArray>
#include <QJsonArray>
#include <QStringList>

#include "Core/CoreTestSupport.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/KeyedArchiveFormat.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

namespace commercetest {

inline QByteArray archived(const pf::CodingPtr &record)
{
    return pf::KeyedArchiver::archivedData(record);
}

// Writes the record and reads it back as the class it claims to be.
template <class Record>
std::shared_ptr<Record> roundTrip(const std::shared_ptr<Record> &record)
{
    return pf::KeyedUnarchiver::unarchivedObject<Record>(archived(record));
}

// The keys the record stored at its top level, sorted.
inline QStringList archivedKeys(const pf::CodingPtr &record)
{
    const QCborMap fields = pf::KeyedArchiveFormat::objectFields(pf::KeyedArchiveFormat::root(archived(record)));
    QStringList keys;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        keys.append(it.key().toString());
    keys.sort();
    return keys;
}

// A short, plain label of a JSON case for test names: no quotes, braces, blanks or list separators.
inline void printLabel(const char *json, std::ostream *os)
{
    for (const char *c = json; *c; ++c) {
        if (*c == ';')
            *os << ',';
        else if (*c != '"' && *c != '{' && *c != '}' && *c != ' ' && *c != '\n')
            *os << *c;
    }
}

inline QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

} // namespace commercetest
