/*
 * Checks how a record list takes its pages: a first page replaces the rows, a next page is
 * appended, and an answered page brings the cursor for the one after it, where "-1" ends the list.
 * An empty optional stands for a failed request and must leave rows and cursor alone.
 */
#include "ViewControllers/BaseViewController/PagedRecords.h"

#include <gtest/gtest.h>

namespace {

struct PagedRow
{
    int id;
};

using PagedRows = PagedRecords<PagedRow>;

// Returns an optional, though always a filled one, so that pages can stand beside std::nullopt in
// the table of cases.
std::optional<RecordPage<PagedRow>> pagedRowsPage(QList<int> ids, const QString &next)
{
    RecordPage<PagedRow> page;
    for (int id : ids)
        page.records.append(std::make_shared<PagedRow>(PagedRow{id}));
    page.next = next;
    return page;
}

QList<int> pagedRowIds(const PagedRows &list)
{
    QList<int> ids;
    for (const auto &row : list.records())
        ids.append(row->id);
    return ids;
}

// Each case answers one page after a first page of rows 1 and 2 whose cursor named "2".
TEST(PagedRecords, APageReplacesOrAppendsAndTakesItsCursorAFailedOneChangesNothing)
{
    struct Case
    {
        const char *name;
        bool first;
        std::optional<RecordPage<PagedRow>> page;
        bool answered;
        QList<int> ids;
        QString offset; // null: the list has ended
    };
    const QList<Case> cases{
        {"first page replaces", true, pagedRowsPage({7}, QStringLiteral("9")), true, {7}, QStringLiteral("9")},
        {"next page appends", false, pagedRowsPage({3, 4}, QStringLiteral("4")), true, {1, 2, 3, 4}, QStringLiteral("4")},
        {"next page that ends", false, pagedRowsPage({3}, QStringLiteral("-1")), true, {1, 2, 3}, QString()},
        {"failed first page", true, std::nullopt, false, {1, 2}, QStringLiteral("2")},
        {"failed next page", false, std::nullopt, false, {1, 2}, QStringLiteral("2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PagedRows list;
        // Each case starts from a new list with rows 1 and 2; without them, replacing and
        // appending would look alike.
        ASSERT_TRUE(list.firstPageAnswered(pagedRowsPage({1, 2}, QStringLiteral("2"))));
        EXPECT_EQ(c.first ? list.firstPageAnswered(c.page) : list.nextPageAnswered(c.page), c.answered);
        EXPECT_EQ(pagedRowIds(list), c.ids);
        EXPECT_EQ(list.nextOffset(), c.offset);
        // QString treats a null and an empty string as equal, so the comparison above can't tell
        // an ended list from an empty cursor.
        EXPECT_EQ(list.nextOffset().isNull(), c.offset.isNull());
    }
}

// A first page opens a list that had ended; a row outside the list is nil.
TEST(PagedRecords, AFirstPageReopensAnEndedListAndRowsOutsideAreNil)
{
    PagedRows list;
    list.firstPageAnswered(pagedRowsPage({1}, QStringLiteral("-1")));
    ASSERT_TRUE(list.paging().isNoMore());
    list.firstPageAnswered(pagedRowsPage({5}, QStringLiteral("5")));
    EXPECT_FALSE(list.paging().isNoMore());
    EXPECT_EQ(list.at(0)->id, 5);
    // The list holds one row, so 1 is the first index past the end.
    EXPECT_EQ(list.at(1), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);
}

} // namespace
