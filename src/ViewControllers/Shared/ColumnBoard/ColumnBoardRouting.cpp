/*
 * Compares class names as strings, so no page header is needed here; a null page matches neither
 * test.
 */
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardRouting.h"

#include <QMetaObject>
#include <QObject>

bool ColumnBoardRouting::isPlainArticlePage(const QObject *page)
{
    return page && qstrcmp(page->metaObject()->className(), "ArticleDetailViewController") == 0;
}

bool ColumnBoardRouting::isForumPostPage(const QObject *page)
{
    return page && page->inherits("ForumArticleDetailViewController");
}
