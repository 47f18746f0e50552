/*
 * Checks the rules behind the category grid on plain data, with no screen or server: where the
 * nearby shops group goes, how it is made again from an archive, how sub-categories break into
 * rows and when two lists count as equal. The helpers build small categories and columns, and
 * names() turns a result into a list of strings, so order and content are compared in one step.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryListRules.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"

#include <gtest/gtest.h>

namespace {

using Rules = SPCategoryListRules;

// The sub value decides whether a column belongs to the group: 1 marks a shop list, and the 0 used
// below does not.
std::shared_ptr<JurvanClip> column(const char *name, qint32 sub)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->name = QString::fromUtf8(name);
    clip->sub = sub;
    return clip;
}

// Children are named after their parent with a counter added, so "1" with 4 subs holds "11" to
// "14". With no subs the list is present but empty, which differs from an absent one.
std::shared_ptr<JurvanSPCategory> categoryWithSubs(const char *id, int subs = 0)
{
    auto made = std::make_shared<JurvanSPCategory>();
    made->catId = QString::fromLatin1(id);
    made->catName = made->catId;
    QList<std::shared_ptr<JurvanSPCategory>> children;
    for (int i = 1; i <= subs; ++i)
        children.append(categoryWithSubs(QByteArray(id).append(QByteArray::number(i)).constData()));
    made->subCats = children;
    return made;
}

QStringList names(const Rules::CategoryList &list)
{
    QStringList all;
    for (const auto &entry : list)
        all << entry->catName;
    return all;
}

} // namespace

TEST(SPCategoryListRulesTest, TheNearbyShopsGroupFollowsTheFirstCategoryWhenAskedFor)
{
    const Rules::ClipList columns{column("商业街", 1), column("本地新闻", 0), column("老街店铺", 1)};
    const Rules::CategoryList tree{categoryWithSubs("1"), categoryWithSubs("2")};
    // The group appears for the text "1", the number 1 and true, and then only if a shop-list
    // column exists. Undefined stands for a reply without the key.
    const struct {
        const char *name;
        QJsonValue showStreet;
        Rules::ClipList columns;
        QStringList shown;
    } cases[] = {
        {"text 1", QStringLiteral("1"), columns, {"1", Rules::NearbyShopsName, "2"}},
        {"number 1", 1, columns, {"1", Rules::NearbyShopsName, "2"}},
        {"text 0", QStringLiteral("0"), columns, {"1", "2"}},
        {"absent", QJsonValue(QJsonValue::Undefined), columns, {"1", "2"}},
        {"true reads as the number 1", true, columns, {"1", Rules::NearbyShopsName, "2"}},
        {"text yes", QStringLiteral("yes"), columns, {"1", "2"}},
        {"no shop-list column", 1, {column("本地新闻", 0)}, {"1", "2"}},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(names(Rules::withNearbyShops(tree, testCase.showStreet, testCase.columns)), testCase.shown)
            << testCase.name;

    // Index 1 is the place right after the first category. Of the three columns the middle one has
    // sub 0, so the second item must hold the very clip at index 2.
    const auto group = Rules::withNearbyShops(tree, 1, columns).at(1);
    ASSERT_EQ(group->subCats->size(), 2) << "only the shop-list columns";
    EXPECT_EQ(group->subCats->at(1)->catName, QStringLiteral("老街店铺"));
    EXPECT_EQ(group->subCats->at(1)->clip, columns.at(2));
}

// Index 1 of an empty list does not exist; the group then stands alone.
TEST(SPCategoryListRulesTest, WithoutCategoriesTheGroupLeadsTheList)
{
    EXPECT_EQ(names(Rules::withNearbyShops({}, 1, {column("商业街", 1)})), QStringList{Rules::NearbyShopsName});
}

// An archive keeps no columns: its group is made again from the user's columns, or left out.
TEST(SPCategoryListRulesTest, AnArchivedGroupIsMadeAgainFromTheColumns)
{
    auto archivedGroup = Rules::nearbyShopsGroup({column("商业街", 1)});
    // Clearing the clip puts the group in the state it has after being read back from an archive.
    archivedGroup->subCats->first()->clip = nullptr;
    const Rules::CategoryList archived{categoryWithSubs("1"), archivedGroup, categoryWithSubs("2")};

    // The column passed here differs from the archived one, so its name in the result proves the
    // group was rebuilt and not just kept.
    const auto restored = Rules::restoredFromArchive(archived, {column("老街店铺", 1)});
    EXPECT_EQ(names(restored), (QStringList{"1", Rules::NearbyShopsName, "2"}));
    ASSERT_TRUE(restored.at(1)->subCats->first()->clip);
    EXPECT_EQ(restored.at(1)->subCats->first()->catName, QStringLiteral("老街店铺"));
    EXPECT_EQ(names(Rules::restoredFromArchive(archived, {})), (QStringList{"1", "2"}));
    EXPECT_EQ(names(Rules::restoredFromArchive({categoryWithSubs("1")}, {column("商业街", 1)})), QStringList{"1"})
        << "no group archived, none added";
}

TEST(SPCategoryListRulesTest, SubCategoriesFillRowsOfThree)
{
    // Four items need two rows, 3 + 1; a row past the end is empty rather than an error. Exactly
    // three make one row, with no blank one after it.
    const auto four = categoryWithSubs("1", 4);
    EXPECT_EQ(Rules::numberOfRows(*four), 2);
    EXPECT_EQ(names(Rules::categoriesForRow(*four, 0)), (QStringList{"11", "12", "13"}));
    EXPECT_EQ(names(Rules::categoriesForRow(*four, 1)), QStringList{"14"});
    EXPECT_TRUE(Rules::categoriesForRow(*four, 2).isEmpty());
    EXPECT_EQ(Rules::numberOfRows(*categoryWithSubs("2", 3)), 1);
    auto without = categoryWithSubs("3");
    // Resetting removes the list itself, so both functions must cope with a category that has no
    // sub-category list at all.
    without->subCats.reset();
    EXPECT_EQ(Rules::numberOfRows(*without), 0) << "a header and no rows";
    EXPECT_TRUE(Rules::categoriesForRow(*without, 0).isEmpty());
}

// Each call builds new objects, so equality has to come from their content. The second case
// differs only in the number of children, so the comparison must reach into them; the third
// differs in length alone.
TEST(SPCategoryListRulesTest, CategoriesAreTheSameWhenEveryEntryIsEqual)
{
    EXPECT_TRUE(Rules::sameCategories({categoryWithSubs("1", 2)}, {categoryWithSubs("1", 2)}));
    EXPECT_FALSE(Rules::sameCategories({categoryWithSubs("1", 2)}, {categoryWithSubs("1", 3)}));
    EXPECT_FALSE(Rules::sameCategories({categoryWithSubs("1")}, {categoryWithSubs("1"), categoryWithSubs("2")}));
    EXPECT_TRUE(Rules::sameCategories({}, {}));
}
