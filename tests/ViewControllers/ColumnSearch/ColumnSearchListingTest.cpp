#include "ViewControllers/Shared/ColumnSearch/ColumnSearchListing.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchScrollSnap.h"

#include <gtest/gtest.h>

namespace {

using Shows = ColumnSearchListing::Shows;
using Footer = ColumnSearchListing::Footer;

// Rows, prompt and tap of the table, with 2 history entries and 5 results unless a case says
// otherwise.
TEST(ColumnSearchListing, TheTableListsTheHistoryWhileEditingElseTheResults)
{
    const struct {
        Shows shows;
        qsizetype history;
        qsizetype results;
        int rows;
        QString prompt;
        bool clears;
        ColumnSearchListing::Tap tap;
    } cases[] = {
        {Shows::History, 2, 5, 2, ColumnSearchListing::ClearHistoryText, true, ColumnSearchListing::Tap::SearchHistoryText},
        {Shows::History, 0, 5, 0, ColumnSearchListing::NoHistoryText, false, ColumnSearchListing::Tap::SearchHistoryText},
        {Shows::Results, 2, 5, 5, QString(), false, ColumnSearchListing::Tap::ChooseResult},
        {Shows::Results, 2, 0, 0, ColumnSearchListing::NoResultsText, false, ColumnSearchListing::Tap::ChooseResult},
    };
    for (const auto &c : cases) {
        ColumnSearchListing listing;
        listing.show(c.shows);
        const bool hasResults = c.results > 0;
        EXPECT_EQ(listing.rowCount(c.history, c.results), c.rows) << c.prompt.toStdString();
        EXPECT_EQ(listing.showsPrompt(hasResults), !c.prompt.isNull()) << c.prompt.toStdString();
        EXPECT_EQ(listing.promptText(c.history, hasResults), c.prompt);
        EXPECT_EQ(listing.clearsHistoryOnTap(c.history), c.clears) << c.prompt.toStdString();
        EXPECT_EQ(listing.tap(), c.tap) << c.prompt.toStdString();
    }
}

TEST(ColumnSearchListing, OnlyTheLastResultRowBringsTheLoadMoreFooter)
{
    const struct {
        Shows shows;
        int row;
        bool noMore;
        Footer footer;
    } cases[] = {
        {Shows::Results, 4, false, Footer::LoadMore}, {Shows::Results, 4, true, Footer::None},
        {Shows::Results, 3, false, Footer::Unchanged}, {Shows::Results, 0, true, Footer::Unchanged},
        {Shows::History, 4, false, Footer::None},     {Shows::History, 0, false, Footer::None},
    };
    for (const auto &c : cases) {
        ColumnSearchListing listing;
        listing.show(c.shows);
        EXPECT_EQ(listing.footerWhenShowing(c.row, 5, c.noMore), c.footer) << c.row << (c.noMore ? " at the end" : "");
    }
}

// A 38-point bar: past a sixth of it (6.33) the list snaps the way it was moving.
TEST(ColumnSearchScrollSnap, TheOffsetSnapsPastASixthTheWayItMoved)
{
    const struct {
        float previous;
        float offset;
        std::optional<float> snapped;
    } cases[] = {
        {0, 7, 38.0f},  {0, 6, 0.0f},   {38, 32, 38.0f}, {38, 31, 0.0f},      {20, 20, 20.0f},
        {0, 38, 38.0f}, {38, 0, 0.0f},  {0, 50, std::nullopt}, {20, -5, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColumnSearchScrollSnap::snappedOffset(c.offset, c.previous, 38), c.snapped)
            << c.previous << " to " << c.offset;
}

} // namespace
