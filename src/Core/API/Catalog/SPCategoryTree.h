#pragma once

#include <QList>
#include <QVariantList>

#include <memory>

class JurvanSPCategory;

// Turns the server's flat category list into the two levels the category screen shows: the
// categories whose parent is "0", each with the categories whose parent is its id.
class SPCategoryTree
{
public:
    using CategoryList = QList<std::shared_ptr<JurvanSPCategory>>;

    SPCategoryTree() = delete;

    // Elements are category dictionaries (QVariantMap, QJsonObject) or categories already made
    // (a pf::CodingPtr holding a JurvanSPCategory, kept as the same object); anything else is
    // skipped. Order is kept at both levels. A category whose parent is missing, or is itself a
    // sub-category, appears nowhere.
    static CategoryList topCategories(const QVariantList &elements);
};
