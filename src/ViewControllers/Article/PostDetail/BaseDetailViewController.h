#pragma once

#include "Core/Routing/ArticleLinkRoute.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSectionHost.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class ArticleCommentsSection;
class ArticleFontMenu;
class ArticleLinkRouteOpener;
class ArticleNativeBody;
class ArticleTitleView;
class DetailPageTaps;
class JurvanArticle;
class JurvanAudioComment;
class WelmRequestOperation;

namespace pf {
class TableView;
} // namespace pf

// A detail page for one article, the base of the post page: a table whose header holds a title
// view and the body (a web page below the title view, or laid out natively), a translucent top
// bar (back, the page's title, font size) and toolbar (like, share, comment at fixed places).
// The page itself builds only the table: a subclass builds the bars from its loadView
// (loadNavigationBarView, loadToolbarView) and answers the hooks for the header and the buttons
// it hides. Under the header the related items and hot comments (ArticleCommentsSection). No
// advertisement, no creator row. Body links go by the shorter table of BaseDetailLinkRouter.
// Registered by class name; "articleId" and "article" set it up. GUI thread.
class BaseDetailViewController : public SharableArticleViewController,
                                 public ArticleCommentsSectionHost
{
    Q_OBJECT
    Q_PROPERTY(QString articleId READ articleId WRITE setArticleId)
    Q_PROPERTY(pf::CodingPtr article READ articleRecord WRITE setArticleRecord)

public:
    enum Tag {
        LikeButtonTag = 2103,
        CommentButtonTag = 2105,
        ShareButtonTag = 2106,
        ContainerTag = 2200,
        TitleViewTag = 2300,
        WebBodyTag = 2301,
        FontButtonTag = 2400,
        ActivityIndicatorTag = 2401,
    };

    static inline const QString ClassName = QStringLiteral("BaseDetailViewController");
    static inline const QString FailedToLoadText = FetchTexts::Failed;
    static inline const QString ShareTitle = QStringLiteral("分享文章");
    static inline const QString SourceButtonTitle = QStringLiteral("查看原始内容");
    static constexpr qreal kLikeX = 32;
    static constexpr qreal kShareX = 128;
    static constexpr qreal kCommentX = 224;
    // Native paragraphs sit a little looser than on the article page.
    static constexpr qreal kParagraphLeading = 8;

    explicit BaseDetailViewController(QObject *parent = nullptr);
    ~BaseDetailViewController() override;

    QString articleId() const { return m_articleId; }
    void setArticleId(const QString &articleId) { m_articleId = articleId; }
    const std::shared_ptr<JurvanArticle> &article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    pf::CodingPtr articleRecord() const;
    void setArticleRecord(const pf::CodingPtr &record);

    pf::TableView *tableView() const { return m_tableView; }
    ArticleTopBar *navigationBarView() const { return m_navigationBarView; }
    ArticleToolbarView *toolbarView() const { return m_toolbarView; }
    ArticleWebBody *webView() const { return m_webView; }
    ArticleNativeBody *nativeBody() const { return m_nativeBody.get(); }
    ArticleHeaderView *headerView() const { return m_header; }
    ArticleFontMenu *fontMenu() const { return m_fontMenu; }
    DetailPageTaps *taps() const { return m_taps; }
    ArticleCommentsSection *commentsSection() const { return m_commentsSection; }
    const QList<std::shared_ptr<JurvanAudioComment>> &comments() const;

    // Hooks.
    // The header above the body; none leaves the body alone at the top.
    virtual ArticleTitleView *articleTitleView();
    virtual bool shareButtonShouldHidden() const;
    virtual bool commentButtonShouldHidden() const;
    virtual bool likeButtonShouldHidden() const;
    // The buttons keep their places whichever are hidden.
    virtual void layoutToolbarButtons() {}
    // Each builds once.
    virtual void loadNavigationBarView();
    virtual void loadToolbarView();
    virtual void like();
    virtual void share();
    virtual void comment();

    void navigationLeftButtonTapped();
    void fontNavigationButtonTapped();
    void applyFontSize(qint64 fontSize);

    // Body taps.
    void webLinkTapped(const QUrl &url);
    void imageViewTapped(const QString &imageId);
    void linkViewTapped(bool isPhone, const QString &target);

    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;


    pf::ViewController *commentsSectionPage() override { return this; }
    pf::TableView *commentsSectionTableView() override { return m_tableView; }
    void commentsSectionDidChangeComments() override { resetCountBadges(); }
    void commentsSectionDidSelectComments() override { comment(); }
    void commentsSectionTableDidScroll() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void showToast(const QString &text, float seconds);
    // The comments the comment list starts with and the count it shows.
    QVariantList commentsForCommentList() const;
    qint64 commentsCountForCommentList() const;

private:
    void loadOrFetchArticle();
    void getArticleCallback(const std::shared_ptr<JurvanArticle> &article, bool failed);
    void loadArticle();
    void maybeGetArticleComments();
    void resetToolbar();
    void resetCountBadges();
    ArticleTitleView *makeDefaultTitleView() const;
    pf::View *makeWebBody(qreal top);
    pf::View *makeNativeBody(qreal titleHeight);
    void addSourceButton();
    void layoutTableHeaderView();
    void orginContentButtonTapped();
    void openRoute(const ArticleLinkRoute &route);
    qreal scrollTop() const;
    QString usageSubjectId() const;

    QString m_articleId;
    std::shared_ptr<JurvanArticle> m_article;
    ArticleCommentsSection *m_commentsSection;
    pf::TableView *m_tableView = nullptr;
    QPointer<ArticleTopBar> m_navigationBarView;
    QPointer<ArticleToolbarView> m_toolbarView;
    QPointer<ArticleHeaderView> m_header;
    QPointer<ArticleWebBody> m_webView;
    std::unique_ptr<ArticleNativeBody> m_nativeBody;
    ArticleFontMenu *m_fontMenu = nullptr;
    ArticleLinkRouteOpener *m_routeOpener = nullptr;
    DetailPageTaps *m_taps = nullptr;
    std::weak_ptr<WelmRequestOperation> m_getArticle;
};
