#pragma once

#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// Parameter dictionaries written as (wire key, value) lists in the order the calls document them.
// Nil is a null QString; the empty text is a value and is sent.
class FacadeParameters
{
public:
    using Entries = std::initializer_list<std::pair<QString, QString>>;

    FacadeParameters() = delete;

    // Every entry whose value is not nil.
    static QVariantMap withoutNil(Entries entries);
    // The entries up to the first nil value, as the older calls list theirs: a nil value also
    // leaves out every entry after it.
    static QVariantMap untilFirstNil(Entries entries);
};
