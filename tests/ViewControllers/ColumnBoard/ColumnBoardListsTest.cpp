/*
 * Checks how a column's loaded records are split into the pinned and common lists, with headlines
 * taken out, and how later edits reach those lists. Small records built from an id go in through
 * replace and append, and the tests read the lists back as ids, so each expectation shows both
 * content and order. The loaded records are kept apart from the shown lists, which is why lookups
 * and removals are checked against both.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLists.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"

#include <gtest/gtest.h>

namespace {

using ArticleList = ColumnBoardLists::ArticleList;

// The default item id is a null string and becomes "1" plus the id, so record("2") has item id
// "12". An empty but non-null item id would be kept as given.
std::shared_ptr<JurvanArticle> record(const QString &id, bool pin = false, const QString &itemId = {})
{
    auto article = std::make_shared<JurvanArticle>();
    article->articleId = id;
    article->itemId = itemId.isNull() ? QStringLiteral("1") + id : itemId;
    article->title = QStringLiteral("帖子") + id;
    article->pin = pin;
    return article;
}

ColumnBoardLists::HeadlineList headlines(const QStringList &itemIds)
{
    ColumnBoardLists::HeadlineList list;
    for (const QString &itemId : itemIds) {
        auto headline = std::make_shared<JurvanHeadline>();
        headline->itemId = itemId;
        list.append(headline);
    }
    return list;
}

QStringList ids(const ArticleList &records)
{
    QStringList list;
    for (const auto &article : records)
        list.append(article->articleId);
    return list;
}

// A page of two pinned records (one of them a headline), a headline and two common records.
ArticleList samplePage()
{
    return {record("1", true), record("2"), record("3", true), record("4"), record("5")};
}

TEST(ColumnBoardListsTest, APageSplitsIntoPinnedAndCommonRecordsLessTheHeadlines)
{
    ColumnBoardLists board(true);
    // Item id "12" takes record 2 out of the common list, while record 3 with "13" survives
    // because it is pinned. The blank headline id matches no record.
    board.replace(samplePage(), headlines({"12", "13", ""}));
    EXPECT_EQ(ids(board.pinned()), QStringList({"1", "3"})) << "a pinned headline stays pinned";
    EXPECT_EQ(ids(board.common()), QStringList({"4", "5"}));
    EXPECT_EQ(ids(board.original()), QStringList({"1", "2", "3", "4", "5"}));

    ColumnBoardLists feed(false);
    // Record 3 loses its protection here: with no pinned list it is an ordinary record, and
    // headline "13" removes it.
    feed.replace(samplePage(), headlines({"12", "13"}));
    EXPECT_TRUE(feed.pinned().isEmpty());
    EXPECT_EQ(ids(feed.common()), QStringList({"1", "4", "5"})) << "without a pinned list, pinned records are common";
}

TEST(ColumnBoardListsTest, PagesAppendInReplyOrderAndAFirstPageStartsOver)
{
    ColumnBoardLists board(true);
    board.replace({record("1", true), record("2")}, {});
    board.append({record("2"), record("3", true)}, {});
    EXPECT_EQ(ids(board.pinned()), QStringList({"1", "3"}));
    EXPECT_EQ(ids(board.common()), QStringList({"2", "2"})) << "a record moved to the next page is listed twice";

    board.replace({record("9")}, {});
    EXPECT_TRUE(board.pinned().isEmpty());
    EXPECT_EQ(ids(board.original()), QStringList({"9"}));
}

// Item ids are compared as they are: no id is read as a pattern.
TEST(ColumnBoardListsTest, AHeadlineOpensTheLastRecordWithAnEqualItemId)
{
    ColumnBoardLists board(true);
    // Records 1, 2 and 3 would all match "3." read as a pattern, and "[" is no valid pattern at
    // all. Headline "31" keeps records 1 and 3 out of the common list, yet the lookup must still
    // reach record 3.
    board.replace({record("1", false, "31"), record("2", false, "3."), record("3", false, "31"), record("4", false, "[")},
                  headlines({"31"}));
    struct Case {
        const char *itemId;
        const char *opened;
    };
    const Case cases[] = {{"31", "3"}, {"3.", "2"}, {".*", nullptr}, {"[", "4"}, {"3", nullptr}, {"", nullptr}};
    for (const Case &c : cases) {
        const auto found = board.recordForHeadline(QString::fromLatin1(c.itemId));
        EXPECT_EQ(found ? found->articleId : QString(), c.opened ? QString::fromLatin1(c.opened) : QString()) << c.itemId;
    }
}

TEST(ColumnBoardListsTest, EditsFromAPostPageChangeOnlyTheShownLists)
{
    ColumnBoardLists board(true);
    board.replace({record("1", true), record("2"), record("1"), record("3")}, {});

    // The argument is a fresh object without the pin flag, so the match can rest on neither the
    // pointer nor the flag.
    const auto where = board.find(*record("1"));
    ASSERT_TRUE(where);
    EXPECT_EQ(where->section, ColumnBoardLists::Pinned) << "pinned records are looked at first";
    EXPECT_FALSE(board.find(*record("4")));

    // One call clears both copies of record 1, the pinned and the common one; the four loaded
    // records are left as they were.
    board.remove(*record("1"));
    EXPECT_TRUE(board.pinned().isEmpty());
    EXPECT_EQ(ids(board.common()), QStringList({"2", "3"}));
    EXPECT_EQ(board.original().size(), 4) << "the loaded records keep it";

    auto changed = record("3");
    changed->title = QStringLiteral("已成交");
    const auto replaced = board.replace(changed);
    ASSERT_TRUE(replaced);
    // The shared pointers are compared, so the list must hold the very object passed in and not
    // merely one with an equal id.
    EXPECT_EQ(board.at(*replaced), changed);
    EXPECT_FALSE(board.replace(record("8")));
}

} // namespace
