#include "Platform/UI/TableUpdateMapping.h"

#include <gtest/gtest.h>

namespace {

using pf::IndexPath;
using pf::TableUpdateMapping;
using Kind = TableUpdateMapping::Update::Kind;
using Updates = QList<TableUpdateMapping::Update>;

TableUpdateMapping::Update rows(Kind kind, QList<IndexPath> paths)
{
    return {kind, std::move(paths), {}};
}

TableUpdateMapping::Update sections(Kind kind, QList<int> numbers)
{
    return {kind, {}, std::move(numbers)};
}

struct RowCase
{
    const char *name;
    Updates updates;
    IndexPath before;
    IndexPath after; // invalid: the row is gone
};

class TableUpdateMappingRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(TableUpdateMappingRowTest, MapsTheOldRowToItsNewPlace)
{
    const TableUpdateMapping mapping(GetParam().updates);
    const IndexPath mapped = mapping.row(GetParam().before);
    EXPECT_EQ(mapped.isValid(), GetParam().after.isValid());
    if (GetParam().after.isValid()) {
        EXPECT_EQ(mapped, GetParam().after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, TableUpdateMappingRowTest,
    ::testing::Values(
        RowCase{"NothingChanges", {}, IndexPath(1, 3), IndexPath(1, 3)},
        RowCase{"DeletedRowIsGone", {rows(Kind::DeleteRows, {IndexPath(0, 2)})}, IndexPath(0, 2), {}},
        RowCase{"RowsBelowADeletionMoveUp", {rows(Kind::DeleteRows, {IndexPath(0, 0), IndexPath(0, 1)})},
                IndexPath(0, 4), IndexPath(0, 2)},
        RowCase{"RowsAboveADeletionStay", {rows(Kind::DeleteRows, {IndexPath(0, 5)})}, IndexPath(0, 4),
                IndexPath(0, 4)},
        RowCase{"AnInsertionAtTheRowPushesItDown", {rows(Kind::InsertRows, {IndexPath(0, 2)})}, IndexPath(0, 2),
                IndexPath(0, 3)},
        RowCase{"InsertionsCountInTheNewNumbering", {rows(Kind::InsertRows, {IndexPath(0, 4), IndexPath(0, 3)})},
                IndexPath(0, 3), IndexPath(0, 5)},
        RowCase{"AnInsertionBelowLeavesTheRow", {rows(Kind::InsertRows, {IndexPath(0, 4)})}, IndexPath(0, 3),
                IndexPath(0, 3)},
        RowCase{"DeletionsFirstThenInsertions",
                {rows(Kind::InsertRows, {IndexPath(0, 0), IndexPath(0, 1)}), rows(Kind::DeleteRows, {IndexPath(0, 1)})},
                IndexPath(0, 3), IndexPath(0, 4)},
        RowCase{"OtherSectionsDoNotMoveTheRow",
                {rows(Kind::InsertRows, {IndexPath(1, 0)}), rows(Kind::DeleteRows, {IndexPath(2, 0)})}, IndexPath(0, 3),
                IndexPath(0, 3)},
        RowCase{"RowsOfADeletedSectionAreGone", {sections(Kind::DeleteSections, {1})}, IndexPath(1, 0), {}},
        RowCase{"RowsFollowTheirSection", {sections(Kind::DeleteSections, {0}), sections(Kind::InsertSections, {0, 1})},
                IndexPath(2, 1), IndexPath(3, 1)},
        RowCase{"AnInsertionInTheMovedSectionUsesItsNewNumber",
                {sections(Kind::InsertSections, {0}), rows(Kind::InsertRows, {IndexPath(2, 0)})}, IndexPath(1, 0),
                IndexPath(2, 1)},
        RowCase{"AReloadedRowKeepsItsPlace", {rows(Kind::ReloadRows, {IndexPath(0, 1)})}, IndexPath(0, 1),
                IndexPath(0, 1)},
        RowCase{"AMovedRowGoesWhereItWasSent", {rows(Kind::MoveRow, {IndexPath(0, 1), IndexPath(0, 4)})},
                IndexPath(0, 1), IndexPath(0, 4)},
        RowCase{"RowsBetweenAMoveShiftTowardsItsOldPlace",
                {rows(Kind::MoveRow, {IndexPath(0, 1), IndexPath(0, 4)})}, IndexPath(0, 3), IndexPath(0, 2)},
        RowCase{"RowsPastAMoveStay", {rows(Kind::MoveRow, {IndexPath(0, 1), IndexPath(0, 4)})}, IndexPath(0, 5),
                IndexPath(0, 5)}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct SectionCase
{
    const char *name;
    Updates updates;
    int before;
    int after; // -1: the section is gone
};

class TableUpdateMappingSectionTest : public ::testing::TestWithParam<SectionCase>
{
};

TEST_P(TableUpdateMappingSectionTest, MapsTheOldSectionToItsNewNumber)
{
    EXPECT_EQ(TableUpdateMapping(GetParam().updates).section(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, TableUpdateMappingSectionTest,
    ::testing::Values(SectionCase{"NothingChanges", {}, 2, 2},
                      SectionCase{"DeletedSectionIsGone", {sections(Kind::DeleteSections, {2})}, 2, -1},
                      SectionCase{"DeletionsAboveMoveItUp", {sections(Kind::DeleteSections, {0, 1, 3})}, 2, 0},
                      SectionCase{"InsertionsAtOrAboveMoveItDown", {sections(Kind::InsertSections, {2, 0})}, 1, 3},
                      SectionCase{"BothCountedAsOnThePhone",
                                  {sections(Kind::InsertSections, {0}), sections(Kind::DeleteSections, {0})}, 1, 1},
                      SectionCase{"RowUpdatesLeaveSectionsAlone", {rows(Kind::DeleteRows, {IndexPath(0, 0)})}, 1, 1}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(TableUpdateMapping, ReloadsAreSeenInTheOldNumberingAndAskedInTheNew)
{
    const TableUpdateMapping mapping({sections(Kind::ReloadSections, {2}), sections(Kind::InsertSections, {0, 4}),
                                      rows(Kind::ReloadRows, {IndexPath(0, 3)})});
    EXPECT_TRUE(mapping.isReloaded(IndexPath(0, 3)));
    EXPECT_FALSE(mapping.isReloaded(IndexPath(0, 2)));
    EXPECT_TRUE(mapping.isReloaded(IndexPath(2, 7))) << "every row of a reloaded section";
    EXPECT_TRUE(mapping.isSectionReloaded(2));
    EXPECT_FALSE(mapping.isSectionReloaded(3));
    EXPECT_EQ(mapping.sectionsToAsk(), (QList<int>{0, 4, 3})) << "inserted ones, then old section 2 as 3";
}

} // namespace
