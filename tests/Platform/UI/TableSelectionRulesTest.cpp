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

const IndexPath a(0, 1), b(0, 4), c(2, 0);

INSTANTIATE_TEST_SUITE_P(
    Modes, TableSelectionTapTest,
    ::testing::Values(TapCase{"NoSelectionDoesNothing", {a}, b, Mode::None, {{}, false}},
                      TapCase{"SingleLetsTheOthersGoInOrder", {c, a}, b, Mode::Single, {{c, a}, true}},
                      TapCase{"SingleOnTheSelectedRowKeepsIt", {a}, a, Mode::Single, {{}, true}},
                      TapCase{"MultipleAddsTheRow", {a}, b, Mode::Multiple, {{}, true}},
                      TapCase{"MultipleOnASelectedRowLetsItGo", {a, b}, b, Mode::Multiple, {{b}, false}}),
    [](const ::testing::TestParamInfo<TapCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(TableSelectionRules, SelectingFromCodeKeepsTheOthersOnlyInAMultipleSelection)
{
    EXPECT_EQ(TableSelectionRules::forSelect({a, c}, b, false), (Change{{a, c}, true}));
    EXPECT_EQ(TableSelectionRules::forSelect({a, b}, b, true), (Change{{}, true}));
}

TEST(TableSelectionRules, TheSelectionFollowsUpdatesAndAnswersItsFirstRow)
{
    using Kind = pf::TableUpdateMapping::Update::Kind;
    const pf::TableUpdateMapping mapping({{Kind::DeleteRows, {IndexPath(0, 0)}, {}}});
    EXPECT_EQ(TableSelectionRules::remapped({IndexPath(0, 0), b, c}, mapping), (QList<IndexPath>{IndexPath(0, 3), c}));
    EXPECT_EQ(TableSelectionRules::first({c, b, a}), a);
    EXPECT_FALSE(TableSelectionRules::first({}).isValid());
}

} // namespace
