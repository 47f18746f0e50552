#pragma once

#include "Platform/Foundation/Coding.h"

#include <QtGlobal>

class ProductReviewsCommentsView;

// What a product's reviews and messages panel tells its page; every call is optional. The
// record is the row's ProductReview or ProductComment.
class ProductReviewsCommentsViewDelegate
{
public:
    virtual ~ProductReviewsCommentsViewDelegate() = default;
    virtual void viewDidSelectImageAtIndex(ProductReviewsCommentsView *view, quint64 index, const pf::CodingPtr &data)
    {
        (void)view;
        (void)index;
        (void)data;
    }
    virtual void viewDidClickAvatarOfData(ProductReviewsCommentsView *view, const pf::CodingPtr &data)
    {
        (void)view;
        (void)data;
    }
    virtual void viewDidClickLikeButtonOfData(ProductReviewsCommentsView *view, const pf::CodingPtr &data)
    {
        (void)view;
        (void)data;
    }
    virtual void viewDidClickComposeCommentButton(ProductReviewsCommentsView *view) { (void)view; }
    virtual void viewDidClickCheckCommentsButton(ProductReviewsCommentsView *view) { (void)view; }
    // The host lays its page out again: the panel's height may have changed.
    virtual void viewDidSelectSegmentedItemOfType(ProductReviewsCommentsView *view, qint32 type)
    {
        (void)view;
        (void)type;
    }
    virtual void viewDidClickCheckReviewsButton(ProductReviewsCommentsView *view) { (void)view; }
};
