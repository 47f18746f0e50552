#pragma once

#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"

#include <QString>

#include <memory>

class JurvanArticle;

// The base of the pages that share an article (the article pages, the album base, some lists):
// the share panel's delegate. For the target the reader picks it takes the article from the
// page (theArticleForShareActionView) and the picture: the one on screen (currentImageId) for
// the web-account vendors (the microblogs and Renren), the article's own (imageIdForArticle)
// for mail and the chat platforms (a chat, the moments, QQ); a text message carries none. It
// then hands the share to the application's sharing functions.
class SharableArticleViewController : public JVBaseViewController, public ShareActionViewDelegate
{
    Q_OBJECT

public:
    enum class ShareTarget { Wechat, Roll, Weibo, QQ, Renren, QQWeibo, Email, SMS };

    explicit SharableArticleViewController(const QString &nibName = {}, QObject *parent = nullptr);

    // The article the page shares; none by default.
    virtual std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView);
    // The article's picture, else the first of its pictures.
    virtual QString imageIdForArticle(const JurvanArticle &article) const;
    // The picture the page shows now; none by default.
    virtual QString currentImageId() const { return {}; }

    void shareActionViewDidSelectSMS(pf::View *shareActionView) override;
    void shareActionViewDidSelectEmail(pf::View *shareActionView) override;
    void shareActionViewDidSelectWechat(pf::View *shareActionView) override;
    void shareActionViewDidSelectWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectRoll(pf::View *shareActionView) override;
    void shareActionViewDidSelectRenren(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQ(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQWeibo(pf::View *shareActionView) override;

protected:
    // The hand-off to the application's sharing functions.
    virtual void shareArticle(ShareTarget target, const std::shared_ptr<JurvanArticle> &article, const QString &imageId);

private:
    void shareToTarget(ShareTarget target, pf::View *shareActionView);
    void shareThroughVendor(ShareTarget target, const std::shared_ptr<JurvanArticle> &article, const QString &imageId);
};
