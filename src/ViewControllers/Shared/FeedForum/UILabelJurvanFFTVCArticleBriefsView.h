#pragma once

class JurvanArticle;

namespace pf {
class Label;
} // namespace pf

// The comment count of a post as the forum rows write it.
class UILabelJurvanFFTVCArticleBriefsView
{
public:
    UILabelJurvanFFTVCArticleBriefsView() = delete;

    // "0" for a count that is the not-found value or has all bits set, else the count.
    static void setCommentsCountTextWithArticle(pf::Label *label, const JurvanArticle &article);
};
