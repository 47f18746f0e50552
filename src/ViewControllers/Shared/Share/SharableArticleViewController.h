#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QString>

#include <memory>

class JurvanArticle;

// The base of the pages that share an article (the article pages, the album base, some lists):
// the share panel's delegate. For the target the reader picks it takes the article from the
// page (theArticleForShareActionView) and the picture: the one on screen (currentImageId) for
// the web-account vendors (the microblogs and Renren), the article's own (imageIdForArticle)
// for mail and the chat platforms (a chat, the moments, QQ); a text message carries none. It
// then hands the share to the share flow with the article's link, title and share text.
class SharableArticleViewController : public JVBaseViewController, public ShareFlow
{
    Q_OBJECT

public:
    using ShareTarget = ::ShareTarget;

    explicit SharableArticleViewController(const QString &nibName = {}, QObject *parent = nullptr);

    // The article the page shares; none by default.
    virtual std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView);
    // The article's picture, else the first of its pictures.
    virtual QString imageIdForArticle(const JurvanArticle &article) const;
    // The picture the page shows now; none by default.
    virtual QString currentImageId() const { return {}; }

    // The article and its picture for the target, then shareArticle.
    void shareTo(ShareTarget target, pf::View *shareActionView) override;

protected:
    // The hand-off to the share flow; nothing without an article.
    virtual void shareArticle(ShareTarget target, const std::shared_ptr<JurvanArticle> &article, const QString &imageId);
};
