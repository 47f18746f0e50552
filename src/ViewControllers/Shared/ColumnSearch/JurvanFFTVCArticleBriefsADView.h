#pragma once

#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsView.h"

// The author row of a promoted post: "推广" where the time would be.
class JurvanFFTVCArticleBriefsADView : public JurvanFFTVCArticleBriefsView
{
    Q_OBJECT

public:
    using JurvanFFTVCArticleBriefsView::JurvanFFTVCArticleBriefsView;

    void setArticle(const std::shared_ptr<JurvanArticle> &article) override;
};
