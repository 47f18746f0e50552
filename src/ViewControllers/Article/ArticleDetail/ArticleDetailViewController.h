#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCommentsSectionHost.h"
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTitleViewDelegate.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class ArticleAdBanner;
class ArticleCommentsSection;
class ArticleFontMenu;
class ArticleNativeBody;
class ArticleTitleView;
class ArticleToolbarView;
class ArticleTopBar;
class JurvanArticle;
class JurvanAudioComment;
class WelmRequestOperation;

namespace pf {
class TableView;
class TapGestureRecognizer;
} // namespace pf

// The page on which a reader reads one article: a table under a translucent top bar (back,
// the application's name, font size) and above a translucent toolbar (like, share, comment,
// more). The table's header holds the title view, the body, shown as a web page or laid out
// natively by the article's kind, and the button to the source page. Opened with an article
// that has its detail, or with an article id (the body is then fetched). Registered by class
// name; the properties "articleId" and "article" set it up. GUI thread.
class ArticleDetailViewController : public SharableArticleViewController,
                                    public ArticleTitleViewDelegate,
                                    public ArticleCommentsSectionHost
{
    Q_OBJECT
    Q_PROPERTY(QString articleId READ articleId WRITE setArticleId)
    Q_PROPERTY(pf::CodingPtr article READ articleRecord WRITE setArticleRecord)

public:
    enum Tag {
        ActivityIndicatorTag = 2401,
        ContainerTag = 2200,
        TitleViewTag = 2300,
        WebBodyTag = 2301,
    };

    static inline const QString ClassName = QStringLiteral("ArticleDetailViewController");
    static inline const QString FailedToLoadText = FetchTexts::Failed;
    static inline const QString ShareTitle = QStringLiteral("分享文章");
    static constexpr qreal kToolbarHeight = 44;
    static constexpr float kToastSeconds = 1;

    explicit ArticleDetailViewController(QObject *parent = nullptr);
    ~ArticleDetailViewController() override;

    QString articleId() const { return m_articleId; }
    void setArticleId(const QString &articleId) { m_articleId = articleId; }
    const std::shared_ptr<JurvanArticle> &article() const { return m_article; }
    // The same article with the same id changes nothing; an article sets the id when none is set.
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    pf::CodingPtr articleRecord() const;
    void setArticleRecord(const pf::CodingPtr &record);

    pf::TableView *tableView() const { return m_tableView; }
    ArticleTopBar *navigationBar() const { return m_topBar; }
    ArticleToolbarView *toolbar() const { return m_toolbar; }
    ArticleWebBody *webView() const { return m_webBody; }
    ArticleNativeBody *nativeBody() const { return m_nativeBody.get(); }
    ArticleFontMenu *fontMenu() const { return m_fontMenu; }
    const QList<std::shared_ptr<JurvanAudioComment>> &comments() const;
    // The related items and hot comments under the article.
    ArticleCommentsSection *commentsSection() const { return m_commentsSection; }
    ArticleLinkRouteOpener *linkOpener() const { return m_linkOpener; }
    ArticleAdBanner *adBanner() const { return m_adBanner; }

    // The toolbar and menu actions.
    void like();
    void share();
    void comment();
    // The more button's sheet; a page of another kind offers its own.
    virtual void more();
    void reportArticle();
    void fontNavigationButtonTapped();
    void applyFontSize(qint64 fontSize);
    void leftNavigationButtonTapped();

    // Body taps, routed by ArticleLinkRouter: a web link the rules leave alone loads in the body.
    void webLinkTapped(const QUrl &url);
    void imageViewTapped(const QString &imageId);
    void linkViewTapped(bool isPhone, const QString &target);

    void articleTitleViewDidTapCreator(ArticleTitleView *titleView) override;
    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;


    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;
    bool gestureRecognizerShouldRecognizeSimultaneously(pf::GestureRecognizer *recognizer,
                                                        pf::GestureRecognizer *other) override;

    pf::ViewController *commentsSectionPage() override { return this; }
    pf::TableView *commentsSectionTableView() override { return m_tableView; }
    void commentsSectionDidChangeComments() override;
    void commentsSectionDidSelectComments() override { comment(); }
    void commentsSectionTableDidScroll() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Places the toolbar's buttons whenever the article's settings show or hide some of them.
    virtual void layoutToolbarButtons();

private:
    void buildBars();
    void installGestures();
    void loadOrFetchArticle();
    void getArticleCallback(const std::shared_ptr<JurvanArticle> &article);
    void loadArticle();
    void maybeGetArticleComments();
    void resetToolbar();
    void resetCountBadges();
    ArticleTitleView *makeTitleView();
    pf::View *makeWebBody(ArticleTitleView *titleView);
    pf::View *makeNativeBody(ArticleTitleView *titleView);
    void layoutTableHeaderView();
    void addAdBannerToArticleViewFooter(pf::View *banner);
    void enableFontButton();
    void orginContentButtonTapped();
    void showToast(const QString &text);
    QString usageSubjectId() const;

    QString m_articleId;
    std::shared_ptr<JurvanArticle> m_article;
    ArticleCommentsSection *m_commentsSection = nullptr;
    QPointer<ArticleLinkRouteOpener> m_linkOpener;
    ArticleAdBanner *m_adBanner = nullptr;
    pf::TableView *m_tableView = nullptr;
    ArticleTopBar *m_topBar = nullptr;
    ArticleToolbarView *m_toolbar = nullptr;
    QPointer<ArticleHeaderView> m_header;
    QPointer<ArticleWebBody> m_webBody;
    std::unique_ptr<ArticleNativeBody> m_nativeBody;
    ArticleFontMenu *m_fontMenu = nullptr;
    std::weak_ptr<WelmRequestOperation> m_getArticle;
    QPointer<pf::TapGestureRecognizer> m_doubleTap;
    QPointer<pf::TapGestureRecognizer> m_singleTap;
};
