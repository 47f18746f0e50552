#include "ViewControllers/Article/CommentList/CommentListPaging.h"
#include "ViewControllers/Article/CommentList/CommentListRows.h"

#include "Core/Model/JurvanAudioComment.h"

#include <gtest/gtest.h>

namespace {

// Two calls with the same id give two distinct records whose pointers differ, which the removal
// test below relies on.
std::shared_ptr<JurvanAudioComment> comment(const char *id)
{
    auto made = std::make_shared<JurvanAudioComment>();
    made->commentId = QString::fromLatin1(id);
    return made;
}

TEST(CommentListRows, TheUploadStandInStaysOnTopOfANewFirstPageUntilItEnds)
{
    CommentListRows rows;
    const auto a = comment("1"), b = comment("2"), c = comment("3");
    rows.setComments({a, b});
    ASSERT_TRUE(rows.addUploadRow());
    EXPECT_FALSE(rows.addUploadRow()) << "one upload row at a time";
    EXPECT_TRUE(rows.isUploadRow(0));
    EXPECT_EQ(rows.at(0)->commentText, CommentListRows::UploaderMarker);

    rows.setComments({c});
    ASSERT_EQ(rows.count(), 2);
    EXPECT_TRUE(rows.holdsUploadMarker());
    EXPECT_EQ(rows.at(1), c);
    EXPECT_EQ(rows.last(), c);

    EXPECT_TRUE(rows.endUploadRow());
    EXPECT_FALSE(rows.hasUploadRow());
    EXPECT_EQ(rows.comments(), CommentListRows::Comments{c});
    EXPECT_FALSE(rows.endUploadRow()) << "nothing left to take away";
}

TEST(CommentListRows, AStandInThatWasReplacedIsNotTakenWithTheFirstComment)
{
    CommentListRows rows;
    const auto a = comment("1");
    rows.addUploadRow();
    rows.remove(rows.uploadMarker());
    rows.prepend(a);
    EXPECT_FALSE(rows.holdsUploadMarker());
    EXPECT_FALSE(rows.endUploadRow());
    EXPECT_EQ(rows.comments(), CommentListRows::Comments{a});
}

TEST(CommentListRows, RowsOutOfRangeAndUnknownCommentsAreNothing)
{
    CommentListRows rows;
    EXPECT_EQ(rows.last(), nullptr);
    rows.setComments({comment("1")});
    EXPECT_EQ(rows.at(-1), nullptr);
    EXPECT_EQ(rows.at(1), nullptr);
    EXPECT_EQ(rows.remove(comment("1")), -1) << "another record with the same id is not the row";
    // remove() returns the row it emptied, so 0 is a success here and -1 is the answer for a
    // comment that is not in the list.
    EXPECT_EQ(rows.remove(rows.at(0)), 0);
    EXPECT_EQ(rows.count(), 0);
}

// In the steps below, the first argument of the two ended calls says whether the request succeeded
// and the second whether its page was the last. A further page that arrives after setNoMore()
// leaves NoMore in place, while a first page, even a failed one, goes back to MorePages unless it
// was the last.
TEST(CommentListPaging, AFirstPageDecidesAfreshAndAFurtherPageNeverUndoesTheEnd)
{
    using State = CommentListPaging::State;
    const struct {
        const char *name;
        std::function<void(CommentListPaging &)> steps;
        State state;
    } cases[] = {
        {"new", [](CommentListPaging &) {}, State::MorePages},
        {"asking", [](CommentListPaging &p) { p.startFetchingMore(); }, State::FetchingMore},
        {"a full further page", [](CommentListPaging &p) { p.startFetchingMore(); p.furtherPageEnded(true, false); },
         State::MorePages},
        {"the last further page", [](CommentListPaging &p) { p.startFetchingMore(); p.furtherPageEnded(true, true); },
         State::NoMore},
        {"a failed further page", [](CommentListPaging &p) { p.startFetchingMore(); p.furtherPageEnded(false, false); },
         State::MorePages},
        {"ended while asking", [](CommentListPaging &p) { p.startFetchingMore(); p.setNoMore(); p.furtherPageEnded(true, false); },
         State::NoMore},
        {"asking after the end", [](CommentListPaging &p) { p.setNoMore(); p.startFetchingMore(); }, State::NoMore},
        {"a new first page after the end", [](CommentListPaging &p) { p.setNoMore(); p.firstPageEnded(true, false); },
         State::MorePages},
        {"a short first page", [](CommentListPaging &p) { p.firstPageEnded(true, true); }, State::NoMore},
        {"a failed first page", [](CommentListPaging &p) { p.setNoMore(); p.firstPageEnded(false, false); },
         State::MorePages},
    };
    for (const auto &c : cases) {
        CommentListPaging paging;
        c.steps(paging);
        EXPECT_EQ(paging.state(), c.state) << c.name;
        // Busy covers FetchingMore and NoMore alike, so a finished list turns down a new request
        // in the same way as one still waiting for its answer.
        EXPECT_EQ(paging.isBusy(), c.state != State::MorePages) << c.name;
    }
}

} // namespace
