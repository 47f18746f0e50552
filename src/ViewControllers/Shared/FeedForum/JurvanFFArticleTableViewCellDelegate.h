#pragma once

#include <QStringList>

class JurvanFFArticleTableViewCell;

// Taps on a post row of the feed-style forum; all optional.
class JurvanFFArticleTableViewCellDelegate
{
public:
    virtual ~JurvanFFArticleTableViewCellDelegate() = default;
    // A picture of the row's grid, where a row has one.
    virtual void jurvanFFArticleTableViewCellDidSelectImageAtIndex(JurvanFFArticleTableViewCell *cell, int index,
                                                                   const QStringList &images)
    {
        (void)cell;
        (void)index;
        (void)images;
    }
    virtual void jurvanFFArticleTableViewCellDidClickCommentArea(JurvanFFArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanFFArticleTableViewCellDidClickUserArea(JurvanFFArticleTableViewCell *cell) { (void)cell; }
};
