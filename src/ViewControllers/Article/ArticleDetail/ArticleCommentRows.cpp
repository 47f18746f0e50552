/*
 * Computes the section and row counts of the table and the kind of each comment row from plain
 * numbers, so callers must pass the same comment numbers to all of them.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleCommentRows.h"

#include <algorithm>

int ArticleCommentRows::sectionCount(qsizetype relatedGroups)
{
    return relatedGroups > 0 ? int(relatedGroups) + 1 : 2;
}

int ArticleCommentRows::relatedRowCount(qsizetype items)
{
    return items > 0 ? int(std::min<qsizetype>(items, kMaxRelatedItems)) + 1 : 0;
}

bool ArticleCommentRows::hasMoreComments(qsizetype comments, qint64 commentsCount)
{
    return comments > kMaxComments || commentsCount > kMaxComments;
}

int ArticleCommentRows::commentRowCount(qsizetype comments, qint64 commentsCount)
{
    // With 2 comments known of 7 this gives 4 rows, with 10 known 5, with none known of 7 only
    // header and more-comments row.
    if (hasMoreComments(comments, commentsCount))
        return int(std::min<qsizetype>(comments + 2, kMaxComments + 2));
    return comments > 0 ? int(comments) + 1 : 0;
}

ArticleCommentRows::Kind ArticleCommentRows::commentRowKind(int row, qsizetype comments)
{
    if (row == 0)
        return Kind::Header;
    return row < std::min<qsizetype>(comments + 1, kMaxComments + 1) ? Kind::Comment : Kind::MoreComments;
}
