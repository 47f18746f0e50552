#pragma once

class ImageCommentContentView;

// Taps on the pictures of a floor's body, by their index in the comment's pictures.
class ImageCommentContentViewDelegate
{
public:
    virtual ~ImageCommentContentViewDelegate() = default;

    virtual void textImageContentViewDidTapImageAtIndex(ImageCommentContentView *view, int index) = 0;
};
