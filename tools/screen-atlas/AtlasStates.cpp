#include "AtlasStates.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/Article/Issue/AtlasArticleViewController.h"
#include "ViewControllers/Article/PostDetail/PostDetailViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Init = ScreenRequest::Initializer;

// A record of the sample portal's collection, as the server sends it.
QJsonObject sampleRecord(const QString &collection, int id)
{
    QFile file(QDir(QStringLiteral(SAMPLE_SERVER_DATA_DIR)).filePath(QStringLiteral("collections/%1.json").arg(collection)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &record : QJsonDocument::fromJson(file.readAll()).array()) {
        if (record[QStringLiteral("id")].toInt() == id)
            return record.toObject();
    }
    return {};
}

std::shared_ptr<JurvanArticle> article(int id)
{
    const QJsonObject record = sampleRecord(QStringLiteral("articles"), id);
    auto made = JurvanArticle::fromDictionary(record);
    if (made)
        made->loadDetailInfoWithDictionary(record);
    return made;
}

pf::CodingPtr post(int id)
{
    return JurvanPost::fromDictionary(sampleRecord(QStringLiteral("posts"), id));
}

ScreenRequest plain(const QString &className, const QString &argument = {})
{
    return {.className = className, .initializer = Init::Plain, .argument = argument};
}

ScreenRequest withArticle(const QString &className, int id)
{
    return {.className = className, .initializer = Init::WithArticle, .record = article(id)};
}

} // namespace

QList<AtlasState> atlasStates(const QString &serverBase)
{
    const QString article3101 = QStringLiteral("3101");
    return {
        {QStringLiteral("article-native"), QStringLiteral("A native article"),
         plain(QStringLiteral("ArticleDetailViewController")), {{QStringLiteral("articleId"), article3101}}, {}},
        {QStringLiteral("article-font-menu"), QStringLiteral("The article's font menu"),
         plain(QStringLiteral("ArticleDetailViewController")), {{QStringLiteral("articleId"), article3101}},
         [](pf::ViewController *screen) {
             if (auto *page = qobject_cast<ArticleDetailViewController *>(screen))
                 page->navigationBar()->fontButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
         }},
        {QStringLiteral("base-detail"), QStringLiteral("The base detail page on an article"),
         plain(QStringLiteral("BaseDetailViewController")), {{QStringLiteral("articleId"), article3101}}, {}},
        {QStringLiteral("comment-list"), QStringLiteral("An article's comments"),
         plain(QStringLiteral("CommentListViewController")),
         {{QStringLiteral("articleId"), QStringLiteral("3104")}, {QStringLiteral("commentsCount"), 60}}, {}},
        {QStringLiteral("comment-list-filter"), QStringLiteral("The comment list's filter sheet"),
         plain(QStringLiteral("CommentListViewController")),
         {{QStringLiteral("articleId"), QStringLiteral("3104")}, {QStringLiteral("commentsCount"), 60}},
         [](pf::ViewController *screen) {
             if (auto *list = qobject_cast<CommentListViewController *>(screen))
                 list->navigationBar()->centerButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
         }},
        {QStringLiteral("image-article"), QStringLiteral("An image article"),
         withArticle(QStringLiteral("ImageArticleDetailViewController"), 3200), {}, {}},
        {QStringLiteral("image-article-landscape"), QStringLiteral("An image article, turned"),
         withArticle(QStringLiteral("ImageArticleDetailViewController"), 3200), {},
         [](pf::ViewController *screen) {
             screen->view()->window()->resize(568, 320);
             screen->navigationController()->view()->setFrame(QRectF(0, 0, 568, 320));
             screen->view()->setFrame(QRectF(0, 0, 568, 320));
         }},
        {QStringLiteral("image-flow"), QStringLiteral("An article's image flow"),
         withArticle(QStringLiteral("ArticleImagesFlowViewController"), 3201), {}, {}},
        {QStringLiteral("image-flow-album"), QStringLiteral("The album over the image flow"),
         withArticle(QStringLiteral("ArticleImagesFlowViewController"), 3201), {},
         [](pf::ViewController *screen) {
             auto *album = new ArticleAlbumViewController(article(3200));
             album->setCurrentPageIndex(2, false);
             screen->navigationController()->pushViewController(album, false);
         }},
        {QStringLiteral("issue-at-rest"), QStringLiteral("An issue"),
         withArticle(QStringLiteral("AtlasArticleViewController"), 3202), {}, {}},
        {QStringLiteral("issue-scrolled"), QStringLiteral("An issue, scrolled"),
         withArticle(QStringLiteral("AtlasArticleViewController"), 3202), {},
         [](pf::ViewController *screen) {
             if (auto *issue = qobject_cast<AtlasArticleViewController *>(screen))
                 issue->tableView()->setContentOffset(QPointF(0, 240));
         }},
        {QStringLiteral("post-detail"), QStringLiteral("A forum post"), plain(QStringLiteral("PostDetailViewController")),
         {{QStringLiteral("post"), QVariant::fromValue(post(5002))}}, {}},
        {QStringLiteral("post-detail-comments"), QStringLiteral("A forum post's comments"),
         plain(QStringLiteral("PostDetailViewController")), {{QStringLiteral("post"), QVariant::fromValue(post(5002))}},
         [](pf::ViewController *screen) {
             if (auto *page = qobject_cast<PostDetailViewController *>(screen)) {
                 pf::TableView *table = page->tableView();
                 table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height() + 44));
             }
         }},
        {QStringLiteral("post-detail-more"), QStringLiteral("A forum post's more sheet"),
         plain(QStringLiteral("PostDetailViewController")), {{QStringLiteral("post"), QVariant::fromValue(post(5002))}},
         [](pf::ViewController *screen) {
             if (auto *page = qobject_cast<PostDetailViewController *>(screen))
                 page->more();
         }},
        {QStringLiteral("web-page"), QStringLiteral("A web page"), plain(QStringLiteral("WebViewController"), serverBase + QStringLiteral("/web/links.html")), {}, {}},
    };
}
