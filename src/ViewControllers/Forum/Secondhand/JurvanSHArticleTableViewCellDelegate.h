/*
 * Carries the taps on an article card to the object that acts on them, each call naming the cell
 * it came from. The empty bodies let a receiver override just the taps it handles.
 */
#pragma once

#include <QtGlobal>

class JurvanFSArticleTableViewCell;

// Hears the taps of an article card. Every call is optional.
class JurvanSHArticleTableViewCellDelegate
{
public:
    // Virtual, so that deleting a receiver through this interface also runs its own destructor.
    virtual ~JurvanSHArticleTableViewCellDelegate() = default;

    // The avatar or the name.
    virtual void jurvanSHArticleTableViewCellUserAreaTapped(JurvanFSArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanSHArticleTableViewCellLikeButtonTapped(JurvanFSArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanSHArticleTableViewCellCommentButtonTapped(JurvanFSArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanSHArticleTableViewCellShareButtonTapped(JurvanFSArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanSHArticleTableViewCellMoreButtonTapped(JurvanFSArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanSHArticleTableViewCellCommentsViewTapped(JurvanFSArticleTableViewCell *cell) { (void)cell; }
    virtual void jurvanSHArticleTableViewCellDidSelectImageAtIndex(JurvanFSArticleTableViewCell *cell, quint64 index)
    {
        (void)cell;
        (void)index;
    }
};
