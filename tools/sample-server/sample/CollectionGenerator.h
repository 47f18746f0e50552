#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace sample {

// A collection written as a recipe instead of its records, for long lists (a column of a
// thousand articles) that would make a bulky data file:
//
//   {"generate": 1000,
//    "counters": {"id": [100001, 1], "articleTime": [1717000000, -600]},
//    "kinds": [{…record…}, {…record…}]}
//
// Record n (from 1) is kinds[(n - 1) % kinds] with every "{n}" in its texts replaced by n and
// "{n%K}" by (n - 1) % K + 1, and each counter field set to start + (n - 1) × step. A value
// {"$repeat": K, "text": T, "before": B, "after": A} becomes B, T written K times ("{i}" in copy i
// replaced by i, from 1) and A, so a body of megabytes needs no megabyte file. "records", when
// present, are listed as they stand before the generated ones: the few hand-written records
// beside a long generated run.
class CollectionGenerator {
public:
    static bool isRecipe(const QJsonObject &document);
    static QJsonArray generate(const QJsonObject &recipe);
};

} // namespace sample
