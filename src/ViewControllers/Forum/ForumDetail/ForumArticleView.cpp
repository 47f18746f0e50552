/*
 * Builds and lays out the top block of a forum post and runs the loading of its body. setArticle()
 * fills the fixed parts, drops the old body, lays the block out and then starts a web or a native
 * body, whose callbacks end in showBody(). That sizes the container, lays out again and tells the
 * delegate, which can then read contentSize(). The container's height is the shared state:
 * dropBody() and showBody() set it, while layoutSubviews() only moves the container. A generation
 * number, raised for each new post, keeps late body callbacks from showing an old body.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"

#include "Core/Config/PerAppSettings.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleActionButton.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleHeaderView.h"
#include "ViewControllers/Forum/ForumDetail/GroupProductCardView.h"

#include <algorithm>
#include <cmath>

namespace {

const QString likeImage = QStringLiteral("forum_detail_like");
const QString likedImage = QStringLiteral("forum_detail_liked");
constexpr qreal kSpinnerSide = 30;

pf::Image themeImage(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

// A negative count reads as "0", so -1 never reaches a button.
QString countText(qint64 count)
{
    return QString::number(std::max<qint64>(count, 0));
}

qreal applicationWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

void addTap(pf::View *view, std::function<void()> action)
{
    auto *tap = new pf::TapGestureRecognizer(view);
    tap->addAction([action = std::move(action)](pf::GestureRecognizer *) { action(); });
    view->addGestureRecognizer(tap);
}

} // namespace

// Members are initialised in the order the class declares them, so m_containerView must stay
// declared before m_activityIndicator, which takes it as its parent. The buttons may be made here
// because makeButton() uses only the base view, which is already constructed.
ForumArticleView::ForumArticleView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_headerView(new ForumArticleHeaderView(QRectF(0, 0, frame.width(), kHeaderHeight), this)),
      m_groupProductView(new GroupProductCardView(QRectF(QPointF(), GroupProductCardView::kSize), this)),
      m_seperatorView(new pf::View(this)),
      m_titleView(new pf::Label(this)),
      m_didCloseTradeView(new pf::View(QRectF(0, 0, frame.width(), kClosedBannerHeight), this)),
      m_didCloseTradeLabel(new pf::Label(this)),
      m_shareButton(makeButton(QStringLiteral("forum_detail_share"), QStringLiteral("分享"), kButtonX[0])),
      m_commentButton(makeButton(QStringLiteral("forum_detail_comment"), QStringLiteral("0"), kButtonX[1])),
      m_likeButton(makeButton(likeImage, QStringLiteral("0"), kButtonX[2])),
      m_containerView(new pf::View(QRectF(0, 0, applicationWidth(), kLoadingBodyHeight), this)),
      m_activityIndicator(new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, m_containerView))
{
    setBackgroundColor(Qt::white);
    m_groupProductView->setHidden(true);
    m_seperatorView->setBackgroundColor(skinColor(SkinPalette::k));
    m_seperatorView->setHidden(true);
    m_titleView->setBackgroundColor(Qt::transparent);
    m_titleView->setTextColor(TitleColor);
    m_titleView->setFont(pf::Font::boldSystem(18));
    m_titleView->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_titleView->setNumberOfLines(0);
    m_didCloseTradeView->setAutoresizingMask(FlexibleWidth | FlexibleBottomMargin);
    m_didCloseTradeView->setBackgroundColor(ClosedTradeColor);
    m_didCloseTradeView->setHidden(true);
    m_didCloseTradeLabel->setBackgroundColor(Qt::transparent);
    m_didCloseTradeLabel->setTextColor(ClosedTradeTextColor);
    m_didCloseTradeLabel->setFont(pf::Font::boldSystem(12));
    m_didCloseTradeLabel->setTextAlignment(pf::TextAlignment::Center);
    m_didCloseTradeLabel->setNumberOfLines(1);
    m_didCloseTradeLabel->setText(ClosedTradeText);
    m_didCloseTradeLabel->sizeToFit();
    // The label is the banner's sibling, not its child, so both use this view's coordinates and
    // the banner's centre fits as it is. For the same reason the label has to be hidden and shown
    // along with the banner.
    m_didCloseTradeLabel->setCenter(m_didCloseTradeView->center());
    m_didCloseTradeLabel->setHidden(true);
    m_containerView->setBackgroundColor(Qt::transparent);
    m_containerView->setClipsToBounds(true);
    m_activityIndicator->startAnimating();
    wireTaps();
    sendSubviewToBack(m_containerView);
}

ForumArticleView::~ForumArticleView() = default;

pf::ActivityIndicator *ForumArticleView::activityIndicator() const
{
    return m_activityIndicator;
}

ArticleWebBody *ForumArticleView::webView() const
{
    return m_webBody;
}

ArticleNativeBody *ForumArticleView::nativeBody() const
{
    return m_nativeBody;
}

ForumArticleActionButton *ForumArticleView::makeButton(const QString &image, const QString &text, qreal x)
{
    auto *button = new ForumArticleActionButton(themeImage(image), text, this);
    const qreal side = ForumArticleActionButton::kSide;
    // Only x and the size last: layoutSubviews() replaces the top once it knows where the body
    // ends.
    button->setFrame(QRectF(x, frame().height() - 60, side, side));
    button->setAutoresizingMask(FlexibleBottomMargin);
    return button;
}

// Wired once, so that a tap reports once however often a post is set; the blocks hold the view
// weakly.
void ForumArticleView::wireTaps()
{
    QPointer<ForumArticleView> self(this);
    // Turns a delegate method that takes just the view into a tap block. The delegate is looked up
    // at the time of the tap, so one set after construction is still told, and a tap with no
    // delegate does nothing.
    const auto tell = [self](void (ForumArticleViewDelegate::*message)(ForumArticleView *)) {
        return [self, message] {
            if (self && self->delegate())
                (self->delegate()->*message)(self);
        };
    };
    m_shareButton->setTapBlock(tell(&ForumArticleViewDelegate::forumArticleViewDidTapShareIcon));
    m_commentButton->setTapBlock(tell(&ForumArticleViewDelegate::forumArticleViewDidTapCommentIcon));
    m_likeButton->setTapBlock(tell(&ForumArticleViewDelegate::forumArticleViewDidTapLikeIcon));
    addTap(m_headerView->avatarView(), tell(&ForumArticleViewDelegate::forumArticleViewDidTapAvatar));
    // The card and the button on it lead to the same report, so a tap on either opens the same
    // product.
    addTap(m_groupProductView, [this] { reportGroupProduct(); });
    m_groupProductView->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        reportGroupProduct();
    });
}

void ForumArticleView::reportGroupProduct()
{
    const auto &product = m_groupProductView->product();
    // The card holds no product when the author has no group, and then there is no id to report.
    if (product && delegate())
        delegate()->forumArticleViewDidTapGroupProductView(this, product->productId);
}

void ForumArticleView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // Pointers are compared, not post ids: a new object for the same post rebuilds the block,
    // while fields changed inside the current object are not picked up here. Counts and the
    // opinion have their own setters for that. A null post leaves the old one showing.
    if (!article || article == m_article)
        return;
    m_article = article;
    m_headerView->setArticle(*article);
    const auto &creator = article->creator;
    // A first entry that is null counts as no group, so the card and its hairline are hidden
    // together and first() is never called on an empty list.
    const bool hasGroups = creator && creator->groups && !creator->groups->isEmpty() && creator->groups->first();
    m_seperatorView->setHidden(!hasGroups);
    m_groupProductView->setHidden(!hasGroups);
    m_groupProductView->setSimpleGroupProduct(hasGroups ? creator->groups->first() : nullptr);
    m_titleView->setText(article->title);
    m_didCloseTradeView->setHidden(!article->closed);
    m_didCloseTradeLabel->setHidden(!article->closed);
    resetCommentCount();
    setLikeCount(article->likesCount);
    setArticleOpinion(article->userOpinion);
    // The order matters from here on. dropBody() raises the generation before a new body captures
    // it and sets the container back to its loading height. The layout then runs at once, because
    // startNativeBody() reads the container's top to place its first window.
    dropBody();
    setNeedsLayout();
    layoutIfNeeded();
    if (article->isHtmlContent)
        startWebBody();
    else
        startNativeBody();
}

void ForumArticleView::setArticleOpinion(qint32 opinion)
{
    // Only 1 lights the button; other opinions show the plain image.
    const bool liked = opinion == 1;
    m_likeButton->setImage(themeImage(liked ? likedImage : likeImage));
    m_likeButton->setHighlight(liked);
}

void ForumArticleView::setLikeCount(qint64 count)
{
    m_likeButton->setText(countText(count));
}

void ForumArticleView::resetCommentCount()
{
    // Reads the count from the post held here, so a caller changes the post's commentsCount first
    // and then calls this.
    m_commentButton->setText(countText(m_article ? m_article->commentsCount : 0));
}

// The body of the post shown before goes, and the spinner holds the place again; its callbacks
// still on their way are dropped by generation. The bodies go on a later turn, as one of them may
// be what is calling.
void ForumArticleView::dropBody()
{
    // Callbacks compare the number they captured with this one. If the old body started at 1 and
    // this makes it 2, a load of the old body that finishes late is ignored.
    ++m_bodyGeneration;
    m_bodyShown = false;
    // deleteLater() leaves the QPointer set until the deletion really happens. Until then
    // showBody() may still find a body of the other kind, which is why it hides whichever body it
    // was not given.
    if (m_webBody) {
        m_webBody->removeFromSuperview();
        m_webBody->deleteLater();
    }
    if (m_nativeBody) {
        m_nativeBody->container()->removeFromSuperview();
        m_nativeBody->deleteLater();
    }
    // showBody() deletes the spinner, so one is made only if the former body had been shown; a
    // spinner still turning is kept.
    if (!m_activityIndicator) {
        m_activityIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, m_containerView);
        m_activityIndicator->startAnimating();
    }
    const QRectF area = m_containerView->frame();
    m_containerView->setFrame(QRectF(area.x(), area.y(), area.width(), kLoadingBodyHeight));
}

void ForumArticleView::startWebBody()
{
    const quint64 generation = m_bodyGeneration;
    const qreal width = bounds().width();
    ArticleWebBody::Handlers handlers;
    // Each finished load shows and measures the body; a later growth (late pictures) measures it again.
    handlers.loaded = [this, generation] {
        if (generation == m_bodyGeneration && m_webBody)
            showBody(m_webBody, 0, m_webBody->contentHeight());
    };
    // Growth counts only after the first finished load. Before that m_bodyShown is false, and a
    // height reported early would otherwise remove the spinner and reveal a half-loaded page.
    handlers.heightChanged = [this, generation](qreal height) {
        if (generation == m_bodyGeneration && m_bodyShown && m_webBody)
            showBody(m_webBody, 0, height);
    };
    handlers.linkTapped = [this, generation](const QUrl &url) {
        if (generation == m_bodyGeneration && delegate())
            delegate()->forumArticleViewDidTapWebLink(this, url);
    };
    m_webBody = new ArticleWebBody(QRectF(0, 0, width, 20), std::move(handlers), ArticleWebBody::Page::Forum,
                                   m_containerView);
    m_webBody->setBackgroundColor(WebBodyColor);
    // Stays hidden until showBody(), so the spinner is what the reader sees while the page loads.
    m_webBody->setHidden(true);
    m_webBody->loadContent(m_article->content, PerAppSettings::articleFontSize(), 0);
}

void ForumArticleView::startNativeBody()
{
    const quint64 generation = m_bodyGeneration;
    ArticleNativeBody::Handlers handlers;
    // Serves both the first showing and later changes of size: each call measures the container
    // again and runs the whole of showBody(), so the delegate may be told more than once for one
    // post.
    handlers.resized = [this, generation] {
        if (generation == m_bodyGeneration && m_nativeBody)
            showBody(m_nativeBody->container(), kMargin, m_nativeBody->container()->contentHeight());
    };
    handlers.imageTapped = [this](const QString &imageId) {
        if (delegate())
            delegate()->forumArticleViewDidTapImageId(this, imageId);
    };
    handlers.linkTapped = [this](bool isPhone, const QString &target) {
        if (!delegate())
            return;
        if (isPhone)
            delegate()->forumArticleViewDidTapTel(this, target);
        else
            delegate()->forumArticleViewDidTapURL(this, target);
    };
    const qreal windowHeight = pf::Screen::main().bounds().height();
    // The body object has this view as its parent, while its container goes into m_containerView.
    // dropBody() therefore takes the container out and deletes the body as two separate steps.
    m_nativeBody = new ArticleNativeBody(std::move(handlers), windowHeight, kWindowOrigin,
                                         ArticleNativeBody::forumStyle(), this);
    pf::View *container = m_nativeBody->container();
    container->setBackgroundColor(Qt::transparent);
    container->setHidden(true);
    // The width comes from the style's column and stays: showBody() later changes only the height
    // of a native body, whereas a web body is stretched to the view's width.
    container->setFrame(QRectF(kMargin, 0, m_nativeBody->style().columnWidth, 0));
    m_containerView->addSubview(container);
    // The top of the view is what shows first.
    m_nativeBody->load(*m_article, PerAppSettings::articleFontSize(), bodyScrollTop(0));
}

// The body takes its height, the block lays itself out at once, and only then is the delegate told,
// so that contentSize is current when it asks.
void ForumArticleView::showBody(pf::View *body, qreal x, qreal height)
{
    const qreal width = bounds().width();
    // Rounded up to whole points so that the last line is not cut off by the clipping container:
    // 120.2 becomes 121, and a negative height becomes 0.
    const qreal bodyHeight = std::max<qreal>(0, std::ceil(height));
    // Deleting it clears the QPointer, so later calls and layoutSubviews() skip the spinner.
    if (m_activityIndicator)
        delete m_activityIndicator.data();
    if (m_webBody)
        m_webBody->setHidden(body != m_webBody);
    if (m_nativeBody)
        m_nativeBody->container()->setHidden(body != m_nativeBody->container());
    body->setFrame(QRectF(x, 0, body == m_webBody ? width : body->frame().width(), bodyHeight));
    const QRectF area = m_containerView->frame();
    // Keeps the top, which belongs to layoutSubviews(), and sets the height, from which the
    // buttons' place and contentSize() follow.
    m_containerView->setFrame(QRectF(0, area.y(), width, bodyHeight));
    m_bodyShown = true;
    setNeedsLayout();
    layoutIfNeeded();
    if (delegate())
        delegate()->forumArticleViewDidFinishLoad(this);
}

// The card's hidden state, set in setArticle(), is the one record of whether there is a product.
// Layout and contentSize() both ask here, so they cannot disagree about the card.
bool ForumArticleView::showsCard() const
{
    return !m_groupProductView->isHidden();
}

qreal ForumArticleView::titleHeight() const
{
    // The title has a margin on both sides: a view 375 wide leaves it 345. Layout must use the
    // same width, or the measured height would not fit the wrapped text.
    const qreal width = bounds().width() - 2 * kMargin;
    return PointRounding::up(m_titleView->sizeThatFits(QSizeF(width, 0)).height());
}

// Adds up the same gaps that layoutSubviews() places, so a change to one needs the same change in
// the other. For an open post without a card, with a title 22 high and a body of 300, it is 55 +
// 10 + 22 + 10 + 300, then 10, the button's side and 20. The body's part is the container's
// present height, which is the loading height until the body shows.
QSizeF ForumArticleView::contentSize() const
{
    const bool closed = m_article && m_article->closed;
    const qreal header = closed ? kHeaderHeight + kClosedBannerHeight : kHeaderHeight;
    const qreal card = showsCard()
        ? kCardTop + GroupProductCardView::kSize.height() + kSeparatorGap + kSeparatorHeight + kTitleBelowSeparator
        : kTitleGap;
    const qreal buttons = kButtonsGap + ForumArticleActionButton::kSide + kButtonsBottom;
    return QSizeF(frame().width(),
                  header + card + titleHeight() + kBodyGap + m_containerView->frame().height() + buttons);
}

void ForumArticleView::moveBodyWindow(qreal visibleTop)
{
    // A web body has no such window, so scrolling changes nothing for it here.
    if (m_nativeBody)
        m_nativeBody->moveWindow(bodyScrollTop(visibleTop));
}

// The native body measures its window from 55 points above its top (kWindowOrigin), and never
// starts it higher, or a return to the top of the page would leave the window where it was.
qreal ForumArticleView::bodyScrollTop(qreal visibleTop) const
{
    // With the body at 100, a visible top of 0 gives max(-100, -55) + 55 = 0, and 300 gives 200 +
    // 55 = 255. The result stays 0 until the visible top passes 45.
    return std::max(visibleTop - m_containerView->frame().y(), kWindowOrigin) - kWindowOrigin;
}

void ForumArticleView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const qreal width = bounds().width();
    const bool closed = m_article && m_article->closed;
    QRectF header = m_headerView->frame();
    // The closed-trade banner takes the first 30 points, so the header moves below it; an open
    // post moves it back to 0.
    header.moveTop(closed ? kClosedBannerHeight : 0);
    m_headerView->setFrame(header);

    // This place is for a post without a card; with one, the title goes below the hairline
    // instead. QRectF's bottom() is the top plus the height, so the gaps can simply be added.
    qreal titleTop = header.bottom() + kTitleGap;
    if (showsCard()) {
        m_groupProductView->setFrame(QRectF(QPointF(kMargin, header.bottom() + kCardTop), GroupProductCardView::kSize));
        m_seperatorView->setFrame(QRectF(0, m_groupProductView->frame().bottom() + kSeparatorGap, applicationWidth(),
                                         kSeparatorHeight));
        titleTop = m_seperatorView->frame().bottom() + kTitleBelowSeparator;
    }
    m_titleView->setFrame(QRectF(kMargin, titleTop, width - 2 * kMargin, titleHeight()));

    QRectF area = m_containerView->frame();
    // Only the top moves. A height set here would overwrite what dropBody() or showBody() chose.
    area.moveTop(m_titleView->frame().bottom() + kBodyGap);
    m_containerView->setFrame(area);
    if (m_activityIndicator)
        m_activityIndicator->setFrame(QRectF(area.width() / 2 - kSpinnerSide / 2, area.height() / 2 - kSpinnerSide / 2,
                                             kSpinnerSide, kSpinnerSide));
    // The buttons follow the body's end, so they move down each time it grows; their x stays as
    // makeButton() set it.
    const qreal buttonsTop = area.bottom() + kButtonsGap;
    for (ForumArticleActionButton *button : {m_shareButton, m_commentButton, m_likeButton}) {
        QRectF place = button->frame();
        place.moveTop(buttonsTop);
        button->setFrame(place);
    }
}
