#include "Platform/UI/TableSelectionRules.h"
#include "Platform/UI/TableUpdateMapping.h"

#include <gtest/gtest.h>

namespace {

using pf::IndexPath;
using pf::TableSelectionRules;
using Mode = TableSelectionRules::Mode;
using Change = TableSelectionRules::Change;

TEST(TableSelectionRules, TheTwoSwitchesMakeOneMode)
{
    EXPECT_EQ(TableSelectionRules::mode(false, false), Mode::None);
    EXPECT_EQ(TableSelectionRules::mode(false, true), Mode::None);
    EXPECT_EQ(TableSelectionRules::mode(true, false), Mode::Single);
    EXPECT_EQ(TableSelectionRules::mode(true, true), Mode::Multiple);
}

struct TapCase
{
    const char *name;
    QList<IndexPath> selected;
    IndexPath row;
    Mode mode;
    Change expected;
};

class TableSelectionTapTest : public ::testing::TestWithParam<TapCase>
{
};

TEST_P(TableSelectionTapTest, ATapChangesTheSelectionByTheMode)
{
    EXPECT_EQ(TableSelectionRules::forTap(GetParam().selected, GetParam().row, GetParam().mode), GetParam().expected);
}

const IndexPath rowA(0, 1), rowB(0, 4), rowC(2, 0);

INSTANTIATE_TEST_SUITE_P(
    Modes, TableSelectionTapTest,
    ::testing::Values(TapCase{"NoSelectionDoesNothing", {rowA}, rowB, Mode::None, {{}, false}},
                      TapCase{"SingleLetsTheOthersGoInOrder", {rowC, rowA}, rowB, Mode::Single, {{rowC, rowA}, true}},
                      TapCase{"SingleOnTheSelectedRowKeepsIt", {rowA}, rowA, Mode::Single, {{}, true}},
                      TapCase{"MultipleAddsTheRow", {rowA}, rowB, Mode::Multiple, {{}, true}},
                      TapCase{"MultipleOnASelectedRowLetsItGo", {rowA, rowB}, rowB, Mode::Multiple, {{rowB}, false}}),
    [](const ::testing::TestParamInfo<TapCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(TableSelectionRules, SelectingFromCodeKeepsTheOthersOnlyInAMultipleSelection)
{
    EXPECT_EQ(TableSelectionRules::forSelect({rowA, rowC}, rowB, false), (Change{{rowA, rowC}, true}));
    EXPECT_EQ(TableSelectionRules::forSelect({rowA, rowB}, rowB, true), (Change{{}, true}));
}

TEST(TableSelectionRules, TheSelectionFollowsUpdatesAndAnswersItsFirstRow)
{
    using Kind = pf::TableUpdateMapping::Update::Kind;
    const pf::TableUpdateMapping mapping({{Kind::DeleteRows, {IndexPath(0, 0)}, {}}});
    EXPECT_EQ(TableSelectionRules::remapped({IndexPath(0, 0), rowB, rowC}, mapping), (QList<IndexPath>{IndexPath(0, 3), rowC}));
    EXPECT_EQ(TableSelectionRules::first({rowC, rowB, rowA}), rowA);
    EXPECT_FALSE(TableSelectionRules::first({}).isValid());
}

} // namespace
