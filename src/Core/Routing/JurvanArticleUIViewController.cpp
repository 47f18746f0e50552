#include "Core/Routing/JurvanArticleUIViewController.h"

#include <optional>

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"

namespace {

using Init = ScreenRequest::Initializer;

ScreenRequest request(const char *className, Init initializer, const QString &argument = QString(),
                      pf::CodingPtr record = nullptr)
{
    ScreenRequest screen;
    screen.className = QString::fromLatin1(className);
    screen.initializer = initializer;
    screen.argument = argument;
    screen.record = std::move(record);
    screen.hidesBottomBarWhenPushed = true;
    return screen;
}

// Steps that pick a screen of their own; nullopt sends the article to its column's page.
std::optional<ScreenRequest> ownScreen(const JurvanArticle &article, const pf::CodingPtr &self)
{
    if (article.actionType == 2)
        return request("ArticleImagesFlowViewController", Init::WithArticle, QString(), self);
    if (article.actionType == 1)
        return request("ImageArticleDetailViewController", Init::WithArticle, QString(), self);
    if (article.actionType != 0)
        return std::nullopt;
    if (!article.formId.isNull())
        return request("ShopDetailViewController", Init::WithFormId, article.formId);
    switch (article.cat) {
    case 1:
        return request("BuyerProductDetailViewController", Init::WithProductId, article.entityId);
    case 2:
        return request("CouponFeedDetailViewController", Init::WithCouponId, article.entityId);
    case 3:
        // A feed item without a coupon hands the screen none; the screen decides what to show.
        return request("CouponNumberCheckViewController", Init::WithCoupon, QString(), article.coupon);
    case 4:
        return request("AtlasArticleViewController", Init::WithArticle, QString(), self);
    case 5:
        return request("BuyerFlashSaleProductDetailViewController", Init::WithProductId, article.entityId);
    case 6:
        return request("BuyerGroupProductDetailViewController", Init::WithProductId, article.entityId);
    default:
        return std::nullopt;
    }
}

} // namespace

QList<JurvanArticleUIViewController::ColumnList> JurvanArticleUIViewController::appColumnLists()
{
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    return {status.userColumns, status.userTabColumns, status.userTabMoreColumns};
}

QList<ScreenRequest> JurvanArticleUIViewController::screenRequests(const std::shared_ptr<JurvanArticle> &article)
{
    return screenRequests(article, appColumnLists());
}

QList<ScreenRequest> JurvanArticleUIViewController::screenRequests(const std::shared_ptr<JurvanArticle> &self,
                                                                   const QList<ColumnList> &columnLists)
{
    if (!self)
        return {};
    const JurvanArticle &article = *self;
    if (article.direct && !article.orgURL.isEmpty())
        return {request("WebViewController", Init::Plain, article.orgURL)};
    QList<ScreenRequest> requests;
    if (auto own = ownScreen(article, self))
        requests.append(*own);
    const auto column = clipWithClipId(article.clipId, columnLists);
    if (column && (column->layout == 128 || column->layout == 256)) {
        ScreenRequest forum = request("ForumArticleDetailViewController", Init::WithArticle, QString(), self);
        forum.transactionArticle = column->layout == 256;
        requests.append(forum);
    } else {
        requests.append(request("ArticleDetailViewController", Init::WithArticle, QString(), self));
    }
    return requests;
}

std::unique_ptr<QObject> JurvanArticleUIViewController::controller(const std::shared_ptr<JurvanArticle> &article)
{
    return controller(article, appColumnLists());
}

std::unique_ptr<QObject> JurvanArticleUIViewController::controller(const std::shared_ptr<JurvanArticle> &article,
                                                                   const QList<ColumnList> &columnLists)
{
    return ViewControllerRegistry::make(screenRequests(article, columnLists));
}

std::shared_ptr<JurvanClip> JurvanArticleUIViewController::clipWithClipId(const QString &clipId)
{
    return clipWithClipId(clipId, appColumnLists());
}

std::shared_ptr<JurvanClip> JurvanArticleUIViewController::clipWithClipId(const QString &clipId,
                                                                          const QList<ColumnList> &columnLists)
{
    if (clipId.isEmpty())
        return nullptr;
    for (const ColumnList &columns : columnLists) {
        for (qsizetype i = columns.size() - 1; i >= 0; --i) {
            if (columns.at(i) && columns.at(i)->clipId == clipId)
                return columns.at(i);
        }
    }
    return nullptr;
}
