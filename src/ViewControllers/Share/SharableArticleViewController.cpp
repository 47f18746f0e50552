/*
 * Turns a tap on the share panel into a call of one sharing function. Each delegate method only
 * names its target; shareToTarget then asks the page for the article and the picture id, and
 * shareArticle picks the function. The three web-account targets take a further step through
 * shareThroughVendor, which prepares a compose screen. Pages change the outcome by overriding the
 * lookups or shareArticle itself, so shareToTarget does not assume that an article was found.
 */
#include "ViewControllers/Share/SharableArticleViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Share/ShareViaBaseViewController.h"

namespace {

// Decides which lookup shareToTarget uses for the picture. These are the same three targets that
// shareArticle sends to shareThroughVendor, so a new vendor has to be added in both places.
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
    // With no article the base shareArticle returns at once, so a page that does not override this
    // shares nothing.
    return nullptr;
}

QString SharableArticleViewController::imageIdForArticle(const JurvanArticle &article) const
{
    // The single id wins even when the list is filled: with imageId "a" and imageIds "b", "c" the
    // result is "a"; with imageId empty it is "b". The list may be absent, so it is tested before
    // it is read.
    if (!article.imageId.isEmpty())
        return article.imageId;
    return article.imageIds && !article.imageIds->isEmpty() ? article.imageIds->first() : QString();
}

void SharableArticleViewController::shareToTarget(ShareTarget target, pf::View *shareActionView)
{
    const std::shared_ptr<JurvanArticle> article = theArticleForShareActionView(shareActionView);
    QString imageId;
    // The shown picture is asked for even without an article, while the article's own needs one to
    // read from. For SMS the id stays empty.
    if (sharesShownPicture(target))
        imageId = currentImageId();
    else if (target != ShareTarget::SMS && article)
        imageId = imageIdForArticle(*article);
    shareArticle(target, article, imageId);
}

// The article goes out with its own link, title and share text; the web-account vendors get the
// compose screen with the article and the picture preselected.
void SharableArticleViewController::shareArticle(ShareTarget target, const std::shared_ptr<JurvanArticle> &article,
                                                 const QString &imageId)
{
    // This check covers every case below, all of which read the article or pass it on.
    if (!article)
        return;
    const AppDelegateSharedEntity entity{std::shared_ptr<JurvanSharableEntity>(article)};
    // There is no default case: a target added to the enum without a case here would be dropped
    // silently.
    switch (target) {
    case ShareTarget::Wechat:
    case ShareTarget::Roll:
        // Both targets use one function and differ only in the scene number, 1 for Roll and 0 for
        // Wechat.
        JVSDUtilitiesShare::shareViaWXWithScene(target == ShareTarget::Roll ? 1 : 0, article->welmUrl, article->title,
                                                article->shareText, imageId, entity);
        break;
    case ShareTarget::QQ:
        // The picture id comes second here but after the texts in the call above; several of these
        // arguments are strings, so a swap would still compile.
        JVSDUtilitiesShare::shareViaQQWithURLString(article->welmUrl, imageId, article->title, article->shareText,
                                                    entity);
        break;
    case ShareTarget::Email:
        JVSDUtilitiesShare::shareViaEmailShareText(article->shareText, article->welmUrl);
        break;
    case ShareTarget::SMS:
        JVSDUtilitiesShare::shareViaSMSWithURLString(article->welmUrl, this);
        break;
    case ShareTarget::Weibo:
    case ShareTarget::QQWeibo:
    case ShareTarget::Renren:
        shareThroughVendor(target, article, imageId);
        break;
    }
}

void SharableArticleViewController::shareThroughVendor(ShareTarget target, const std::shared_ptr<JurvanArticle> &article,
                                                       const QString &imageId)
{
    struct Vendor {
        int id;
        const char *question;
    };
    // Renren is the fall-through of the chain, so any target other than Weibo and QQWeibo would
    // get id 14 and its question. Callers must pass only the three vendor targets.
    const Vendor vendor = target == ShareTarget::Weibo ? Vendor{11, "您没有登录新浪微博，是否现在登录？"}
        : target == ShareTarget::QQWeibo              ? Vendor{12, "您没有登录腾讯微博，是否现在登录？"}
                                                      : Vendor{14, "您没有登录人人网，是否现在登录？"};
    // The callback holds its own copies of the article pointer and the id, so it does not depend
    // on the caller's references and keeps the article alive as long as it exists itself.
    JVSDUtilitiesShare::shareViaControllerWithVendorType(
        vendor.id, QString::fromUtf8(vendor.question), this, [article, imageId](ShareViaBaseViewController *compose) {
            compose->setSharableEntity(article);
            compose->setRequestedImage(imageId);
        });
}

// This method and the seven below differ only in the target. The panel is passed on so that a page
// with several articles can tell which one is meant.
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
