#pragma once

#include <functional>
#include <optional>
#include <typeindex>

#include <QList>
#include <QString>

#include "Platform/Foundation/Coding.h"

// How a value is stored under its key: the keyed coder's typed calls, and the kinds that
// RecordCoding and GeoCoordinate write.
enum class ArchiveKind {
    String,
    Int32,
    Integer,
    Bool,
    Float,
    Double,
    Size,
    Date,
    Number,     // optional double; nil stores nothing
    Strings,    // optional string list; nil stores nothing
    StringList, // a string list, always stored
    Dictionary, // optional JSON object
    Array,      // optional JSON array
    Variant,    // a property-list value
    Coordinate, // optional latitude and longitude
    Object,     // a record
    Objects,    // a list of records, always stored
    List,       // an optional list of records; nil stores nothing
    RecordMap,  // an optional dictionary of records by id
};

// One key of a record's archive as its table describes it.
struct ArchiveKeyInfo
{
    QString key;
    ArchiveKind kind = ArchiveKind::String;
    bool written = true; // false for a key only older archives hold, still read
    bool read = true;
    // A new record of the element class, for the kinds that hold records (else empty).
    std::function<pf::CodingPtr()> newElement;
};

// The key table of one record class, as seen without its type. A table registers itself by its
// record class when it is made (on the record's first archiving or unarchiving), so that tests
// can walk the tables of all archived records. A subclass's table names its base class, whose
// keys come first.
class ArchiveKeyTable
{
public:
    ArchiveKeyTable(const ArchiveKeyTable &) = delete;
    ArchiveKeyTable &operator=(const ArchiveKeyTable &) = delete;

    // The table of the record's own class; nullptr when it has none.
    static const ArchiveKeyTable *of(const pf::Coding &record);

    // The keys of the base classes' tables, then this table's, in writing order.
    QList<ArchiveKeyInfo> keys() const;

protected:
    ArchiveKeyTable(std::type_index record, std::optional<std::type_index> base);
    virtual ~ArchiveKeyTable();

    virtual QList<ArchiveKeyInfo> ownKeys() const = 0;

private:
    std::type_index m_record;
    std::optional<std::type_index> m_base;
};
