#include "ViewControllers/BaseViewController/SharableArticleViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

namespace {

bool sharesShownPicture(SharableArticleViewController::ShareTarget target)
{
    using Target = SharableArticleViewController::ShareTarget;
    return target == Target::Weibo || target == Target::QQWeibo || target == Target::Renren;
}

} // namespace

SharableArticleViewController::SharableArticleViewController(const QString &nibName, QObject *parent)
    : JVBaseViewController(nibName, parent)
{
}

std::shared_ptr<JurvanArticle> SharableArticleViewController::theArticleForShareActionView(pf::View *)
{
    return nullptr;
}

QString SharableArticleViewController::imageIdForArticle(const JurvanArticle &article) const
{
    if (!article.imageId.isEmpty())
        return article.imageId;
    return article.imageIds && !article.imageIds->isEmpty() ? article.imageIds->first() : QString();
}

void SharableArticleViewController::shareToTarget(ShareTarget target, pf::View *shareActionView)
{
    const std::shared_ptr<JurvanArticle> article = theArticleForShareActionView(shareActionView);
    QString imageId;
    if (sharesShownPicture(target))
        imageId = currentImageId();
    else if (target != ShareTarget::SMS && article)
        imageId = imageIdForArticle(*article);
    shareArticle(target, article, imageId);
}

void SharableArticleViewController::shareArticle(ShareTarget target, const std::shared_ptr<JurvanArticle> &article,
                                                 const QString &imageId)
{
    Q_UNUSED(imageId);
    qCInfo(lcFrame, "sharing article %s to target %d: the sharing functions are not available",
           qUtf8Printable(article ? article->articleId : QString()), int(target));
}

void SharableArticleViewController::shareActionViewDidSelectSMS(pf::View *panel)
{
    shareToTarget(ShareTarget::SMS, panel);
}

void SharableArticleViewController::shareActionViewDidSelectEmail(pf::View *panel)
{
    shareToTarget(ShareTarget::Email, panel);
}

void SharableArticleViewController::shareActionViewDidSelectWechat(pf::View *panel)
{
    shareToTarget(ShareTarget::Wechat, panel);
}

void SharableArticleViewController::shareActionViewDidSelectWeibo(pf::View *panel)
{
    shareToTarget(ShareTarget::Weibo, panel);
}

void SharableArticleViewController::shareActionViewDidSelectRoll(pf::View *panel)
{
    shareToTarget(ShareTarget::Roll, panel);
}

void SharableArticleViewController::shareActionViewDidSelectRenren(pf::View *panel)
{
    shareToTarget(ShareTarget::Renren, panel);
}

void SharableArticleViewController::shareActionViewDidSelectQQ(pf::View *panel)
{
    shareToTarget(ShareTarget::QQ, panel);
}

void SharableArticleViewController::shareActionViewDidSelectQQWeibo(pf::View *panel)
{
    shareToTarget(ShareTarget::QQWeibo, panel);
}
