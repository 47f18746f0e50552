#pragma once

class QObject;

// What the article routing gave a column board to open, told by the page's meta-object.
class ColumnBoardRouting
{
public:
    ColumnBoardRouting() = delete;

    // Exactly the plain article page, not a page derived from it.
    static bool isPlainArticlePage(const QObject *page);
    // The forum post page or a page derived from it.
    static bool isForumPostPage(const QObject *page);
};
