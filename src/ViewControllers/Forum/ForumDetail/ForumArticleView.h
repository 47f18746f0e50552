#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleViewDelegate.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class ArticleNativeBody;
class ArticleWebBody;
class ForumArticleActionButton;
class ForumArticleHeaderView;
class GroupProductCardView;
class JurvanArticle;

namespace pf {
class ActivityIndicator;
class Label;
} // namespace pf

// The top block of a forum post's page, as wide as the application frame: the closed-trade
// banner, the author line, a card for the author's first group-buy product under a hairline,
// the title, the body and the share, comment and like buttons. The body is a web page for an
// HTML post (ArticleWebBody in the forum's mode: only its own document loads in it) and native
// elements otherwise (ArticleNativeBody in the forum's style, parsed on the pool); a spinner
// holds its place until it is shown. contentSize() says how tall the whole block is; the delegate
// hears every tap and each time the body has been shown or has grown. The body views are made
// only for the kind of body a post has. GUI thread.
class ForumArticleView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeaderHeight = 55;
    static constexpr qreal kClosedBannerHeight = 30;
    static constexpr qreal kMargin = 15;
    static constexpr qreal kTitleGap = 10;
    static constexpr qreal kCardTop = 8;
    static constexpr qreal kSeparatorGap = 12.5;
    static constexpr qreal kSeparatorHeight = 0.5;
    static constexpr qreal kTitleBelowSeparator = 18;
    static constexpr qreal kBodyGap = 10;
    static constexpr qreal kLoadingBodyHeight = 60;
    static constexpr qreal kButtonsGap = 10;
    static constexpr qreal kButtonsBottom = 20;
    static constexpr qreal kButtonX[3] = {35, 135, 235};
    // How far above the body the native body keeps its element views alive.
    static constexpr qreal kWindowOrigin = -55;
    static inline const QString ClosedTradeText = QStringLiteral("楼主已关闭交易，请勿打扰。");
    static inline const QColor ClosedTradeColor{0xF9, 0xCC, 0xBF};
    static inline const QColor ClosedTradeTextColor{0xF2, 0x57, 0x2D};
    static inline const QColor TitleColor{0x11, 0x11, 0x11};
    static inline const QColor WebBodyColor{0xF6, 0xF4, 0xF4};

    // The host passes the application frame's width and a height of 0.
    explicit ForumArticleView(const QRectF &frame, QWidget *parent = nullptr);
    ~ForumArticleView() override;

    ForumArticleViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ForumArticleViewDelegate *delegate) { m_delegate = delegate; }

    const std::shared_ptr<JurvanArticle> &article() const { return m_article; }
    // Fills the block and starts the body; the post already shown changes nothing.
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    // 1: liked.
    void setArticleOpinion(qint32 opinion);
    // The page passes the post's current count; never shown below 0.
    void setLikeCount(qint64 count);
    // The post's current comment count, never below 0.
    void resetCommentCount();

    QSizeF contentSize() const;
    // Where the visible part of the page starts, in this view's points (the table's offset when the
    // view heads the table): the native body keeps the element views near it.
    void moveBodyWindow(qreal visibleTop);
    bool isBodyShown() const { return m_bodyShown; }

    ForumArticleHeaderView *headerView() const { return m_headerView; }
    pf::Label *titleView() const { return m_titleView; }
    pf::View *containerView() const { return m_containerView; }
    // Null once the body shows.
    pf::ActivityIndicator *activityIndicator() const;
    ArticleWebBody *webView() const;
    ArticleNativeBody *nativeBody() const;
    ForumArticleActionButton *shareButton() const { return m_shareButton; }
    ForumArticleActionButton *commentButton() const { return m_commentButton; }
    ForumArticleActionButton *likeButton() const { return m_likeButton; }
    GroupProductCardView *groupProductView() const { return m_groupProductView; }
    pf::View *seperatorView() const { return m_seperatorView; }
    pf::View *didCloseTradeView() const { return m_didCloseTradeView; }
    pf::Label *didCloseTradeLabel() const { return m_didCloseTradeLabel; }

protected:
    void layoutSubviews() override;

private:
    ForumArticleActionButton *makeButton(const QString &image, const QString &text, qreal x);
    void wireTaps();
    void reportGroupProduct();
    void dropBody();
    void startWebBody();
    void startNativeBody();
    void showBody(pf::View *body, qreal x, qreal height);
    qreal bodyScrollTop(qreal visibleTop) const;
    bool showsCard() const;
    qreal titleHeight() const;

    pf::DelegatePointer<ForumArticleViewDelegate> m_delegate;
    std::shared_ptr<JurvanArticle> m_article;
    ForumArticleHeaderView *m_headerView;
    GroupProductCardView *m_groupProductView;
    pf::View *m_seperatorView;
    pf::Label *m_titleView;
    pf::View *m_didCloseTradeView;
    pf::Label *m_didCloseTradeLabel;
    ForumArticleActionButton *m_shareButton;
    ForumArticleActionButton *m_commentButton;
    ForumArticleActionButton *m_likeButton;
    pf::View *m_containerView;
    QPointer<pf::ActivityIndicator> m_activityIndicator;
    QPointer<ArticleWebBody> m_webBody;
    QPointer<ArticleNativeBody> m_nativeBody;
    // Which post's body the pending callbacks belong to: one replaced since is not shown.
    quint64 m_bodyGeneration = 0;
    bool m_bodyShown = false;
};
