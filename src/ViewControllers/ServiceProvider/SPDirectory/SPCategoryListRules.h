#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class JurvanClip;
class JurvanSPCategory;

// What the service-category screen shows, apart from the screen: the categories of a reply with
// the nearby-shops group, the grid of three items a row, and the archived list made usable again.
class SPCategoryListRules
{
public:
    using Category = std::shared_ptr<JurvanSPCategory>;
    using CategoryList = QList<Category>;
    using ClipList = QList<std::shared_ptr<JurvanClip>>;

    static inline const QString NearbyShopsName = QStringLiteral("周边店铺");
    static constexpr int kItemsPerRow = 3;

    SPCategoryListRules() = delete;

    // The group of the user's shop-list columns (sub-type 1), each item carrying its column; nil
    // when there is none.
    static Category nearbyShopsGroup(const ClipList &userColumns);
    // With "showStreet" "1" (or the number 1) the group follows the first category, or leads an
    // empty list.
    static CategoryList withNearbyShops(CategoryList tree, const QJsonValue &showStreet, const ClipList &userColumns);
    // An archive keeps no columns, so its nearby-shops group is made again from the user's
    // columns (or left out), never shown with items that open nothing.
    static CategoryList restoredFromArchive(CategoryList archived, const ClipList &userColumns);

    static bool sameCategories(const CategoryList &one, const CategoryList &other);
    static int numberOfRows(const JurvanSPCategory &category);
    // The categories of one grid row; empty past the end.
    static CategoryList categoriesForRow(const JurvanSPCategory &category, int row);
};
