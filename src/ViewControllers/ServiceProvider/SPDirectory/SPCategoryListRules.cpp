/*
 * Prepares category lists for the grid with functions that keep no state. A fresh list goes
 * through withNearbyShops and an archived one through restoredFromArchive; both add the group by
 * insertedGroup, so it lands in the same place either way. The row functions then cut a category's
 * items into grid rows.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryListRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"

namespace {

constexpr qint32 kShopListSub = 1;

// A group made here has no id; a server category always has one.
bool isNearbyShopsGroup(const SPCategoryListRules::Category &category)
{
    // A null entry does not count as the group, so restoring an archive keeps it.
    return category && category->catId.isEmpty();
}

SPCategoryListRules::CategoryList insertedGroup(SPCategoryListRules::CategoryList list,
                                                const SPCategoryListRules::ClipList &userColumns)
{
    // min() keeps the index within the list: 0 when it is empty, otherwise 1.
    if (auto group = SPCategoryListRules::nearbyShopsGroup(userColumns))
        list.insert(std::min<qsizetype>(1, list.size()), std::move(group));
    return list;
}

} // namespace

SPCategoryListRules::Category SPCategoryListRules::nearbyShopsGroup(const ClipList &userColumns)
{
    QList<Category> items;
    for (const auto &column : userColumns) {
        if (!column || column->sub != kShopListSub)
            continue;
        auto item = std::make_shared<JurvanSPCategory>();
        item->catName = column->name;
        item->clip = column;
        items.append(std::move(item));
    }
    // Null rather than an empty group tells insertedGroup to leave the list as it is.
    if (items.isEmpty())
        return nullptr;
    auto group = std::make_shared<JurvanSPCategory>();
    group->catName = NearbyShopsName;
    group->subCats = std::move(items);
    return group;
}

SPCategoryListRules::CategoryList SPCategoryListRules::withNearbyShops(CategoryList tree, const QJsonValue &showStreet,
                                                                       const ClipList &userColumns)
{
    if (JurvanAPIUtil::stringOrNilOfData(showStreet) != QStringLiteral("1"))
        return tree;
    return insertedGroup(std::move(tree), userColumns);
}

SPCategoryListRules::CategoryList SPCategoryListRules::restoredFromArchive(CategoryList archived,
                                                                           const ClipList &userColumns)
{
    // Nothing removed means the archive had no group, so none is added even if the user has shop
    // columns.
    if (archived.removeIf(isNearbyShopsGroup) == 0)
        return archived;
    return insertedGroup(std::move(archived), userColumns);
}

bool SPCategoryListRules::sameCategories(const CategoryList &one, const CategoryList &other)
{
    if (one.size() != other.size())
        return false;
    for (qsizetype i = 0; i < one.size(); ++i) {
        // Two nulls match and a single null does not; testing that first means both pointers are
        // set when the contents are compared.
        if (bool(one.at(i)) != bool(other.at(i)) || (one.at(i) && !(*one.at(i) == *other.at(i))))
            return false;
    }
    return true;
}

int SPCategoryListRules::numberOfRows(const JurvanSPCategory &category)
{
    const qsizetype count = category.subCats ? category.subCats->size() : 0;
    // Rounds up: 7 items give (7 + 2) / 3 = 3 rows, 6 give 2 and none give 0.
    return int((count + kItemsPerRow - 1) / kItemsPerRow);
}

SPCategoryListRules::CategoryList SPCategoryListRules::categoriesForRow(const JurvanSPCategory &category, int row)
{
    // With 7 items, row 2 starts at 6 and gets the one item left, while row 3 starts at 9 and gets
    // an empty list.
    const qsizetype start = qsizetype(row) * kItemsPerRow;
    if (!category.subCats || row < 0 || start >= category.subCats->size())
        return {};
    return category.subCats->mid(start, kItemsPerRow);
}
