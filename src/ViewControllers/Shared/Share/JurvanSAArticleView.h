#pragma once

#include "ViewControllers/Shared/Share/ShareActionView.h"

#include <memory>

class JurvanArticle;

// The share panel of a screen that shares a article: it carries the article for the screen's target
// calls, which read it back from the panel they receive.
class JurvanSAArticleView : public ShareActionView
{
    Q_OBJECT

public:
    using ShareActionView::ShareActionView;

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article) { m_article = article; }

private:
    std::shared_ptr<JurvanArticle> m_article;
};
