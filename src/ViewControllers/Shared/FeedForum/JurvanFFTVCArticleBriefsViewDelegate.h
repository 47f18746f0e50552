#pragma once

class JurvanFFTVCArticleBriefsView;

// Taps on the two areas of a post's author row; both optional.
class JurvanFFTVCArticleBriefsViewDelegate
{
public:
    virtual ~JurvanFFTVCArticleBriefsViewDelegate() = default;
    virtual void articleBriefsViewDidClickCommentArea(JurvanFFTVCArticleBriefsView *view) { (void)view; }
    virtual void articleBriefsViewDidClickUserArea(JurvanFFTVCArticleBriefsView *view) { (void)view; }
};
