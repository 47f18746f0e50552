/*
 * Carries taps from the list up to its owner: ProductReviewsCommentsView implements it and hands
 * each call on to its own delegate. Calls about a row bring that row's record, while the three
 * footer calls bring only the list, because they concern a whole tab.
 */
#pragma once

#include "Platform/Foundation/Coding.h"

#include <QtGlobal>

class ProductReviewsCommentsListView;

// What the panel's list passes on, with the row's record (a ProductReview or a ProductComment).
class ProductReviewsCommentsListViewDelegate
{
public:
    virtual ~ProductReviewsCommentsListViewDelegate() = default;
    virtual void listViewDidTapImageAtIndex(ProductReviewsCommentsListView *listView, quint64 index,
                                            const pf::CodingPtr &data) = 0;
    virtual void listViewDidClickAvatar(ProductReviewsCommentsListView *listView, const pf::CodingPtr &data) = 0;
    virtual void listViewDidClickLikeButton(ProductReviewsCommentsListView *listView, const pf::CodingPtr &data) = 0;
    virtual void listViewDidClickReviewsCheckButton(ProductReviewsCommentsListView *listView) = 0;
    virtual void listViewDidClickCommentsCheckButton(ProductReviewsCommentsListView *listView) = 0;
    virtual void listViewDidClickCommentComposeButton(ProductReviewsCommentsListView *listView) = 0;
};
