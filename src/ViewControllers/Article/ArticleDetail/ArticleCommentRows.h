#pragma once

#include <QtGlobal>

// Where the related items and the hot comments sit in an article page's table (pure). Section
// 0 lists the first related group: its header and at most five items. The last section lists
// the comments: its header, at most three comments and, when the article has more, the
// more-comments row. Further related groups add a section each between them, with no rows.
class ArticleCommentRows
{
public:
    enum class Kind { Header, RelatedItem, Comment, MoreComments };

    static constexpr int kMaxRelatedItems = 5;
    static constexpr int kMaxComments = 3;
    static constexpr qreal kHeaderHeight = 36;
    static constexpr qreal kMoreCommentsHeight = 56;
    static constexpr qreal kSectionGapHeight = 0.1;

    ArticleCommentRows() = delete;

    static int sectionCount(qsizetype relatedGroups);
    static int commentsSection(qsizetype relatedGroups) { return sectionCount(relatedGroups) - 1; }
    // The rows of the first related group's section: none without items.
    static int relatedRowCount(qsizetype items);
    static bool hasMoreComments(qsizetype comments, qint64 commentsCount);
    // None without comments; the more-comments row even when none is known yet.
    static int commentRowCount(qsizetype comments, qint64 commentsCount);
    // Row 0 is a header in any section.
    static Kind relatedRowKind(int row) { return row == 0 ? Kind::Header : Kind::RelatedItem; }
    static Kind commentRowKind(int row, qsizetype comments);
};
