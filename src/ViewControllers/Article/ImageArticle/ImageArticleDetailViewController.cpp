/*
 * Shows an article's pictures full screen, one page each, under an overlay of shades, title,
 * caption, link badge and buttons. The article is either handed over before the view loads or
 * fetched by its id in viewDidLoad; both ways end in showArticle, which fills the pager. The pager
 * then reports each page change, and that callback drives the counter, the captions and the badge
 * through setToolBarlyoutForIndex. A change of size runs the layout again and returns to the same
 * page. The buttons and the badge sit on the page's view rather than in the panel, so whatever
 * moves or fades the panel must also move or fade them.
 */
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"

#include "Core/API/Community/JurvanSDLibraryAppEvents.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Images/CachedImageSaver.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleReport.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleOverlayLayout.h"
#include "ViewControllers/Article/ImageArticle/LinkLabel.h"
#include "ViewControllers/Article/ImageArticle/ResizeReportingView.h"
#include "ViewControllers/BaseViewController/AlbumPaginatorView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/BaseViewController/WebViewController.h"

#include <QMarginsF>

#include <algorithm>

namespace {

using Layout = ImageArticleOverlayLayout;

constexpr unsigned kCenter = JVSDUtilitiesToast::kGravityCenter;
const QString kColorGroup = QStringLiteral("ArticleDetailColorDict");

// The lookup runs at each call and nothing is kept here, so a button gets the current theme's
// picture when its image is set, not when the page was made.
pf::Image themed(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

// The panel's controls keep their places in the panel; they stand on the page's view.
const char *const kPanelFrameProperty = "panelFrame";

} // namespace

ImageArticleDetailViewController::ImageArticleDetailViewController(QObject *parent)
    : SharableArticleViewController({}, parent)
{
    // Set in the constructor so that it already holds when a navigation stack pushes the page.
    setHidesBottomBarWhenPushed(true);
}

// Takes over the article and rebuilds the picture list, but touches no view: once the view is
// loaded, showArticle must follow, as getArticleCallback does. A null article, or one without ids
// or sizes, leaves the list empty.
void ImageArticleDetailViewController::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    m_article = article;
    m_images.clear();
    if (!article || !article->imageIds || !article->imageSizes)
        return;
    for (const QString &imageId : *article->imageIds) {
        // An id without a picture record is skipped, so page numbers count the records found, not
        // the ids. Five ids with four records give four pages and a counter ending in "/4". It
        // also means the list holds no null entries, which setToolBarlyoutForIndex relies on when
        // it dereferences one.
        if (auto image = article->imageSizes->value(imageId))
            m_images.append(image);
    }
}

pf::Button *ImageArticleDetailViewController::overlayButton(Tag tag) const
{
    // Gives null for a tag that was not inserted, which is why the badge and opinion setters test
    // the result before using it.
    return qobject_cast<pf::Button *>(m_overlayViews.value(tag));
}

int ImageArticleDetailViewController::currentPageIndex() const
{
    // Before viewDidLoad there is no pager and the answer is -1; imageIdAtIndex turns that, like
    // an index past the end, into an empty id, so callers need to test only for an empty string.
    return m_paginatorView ? m_paginatorView->currentPageIndex() : -1;
}

QString ImageArticleDetailViewController::imageIdAtIndex(int index) const
{
    return index >= 0 && index < m_images.size() ? m_images.at(index)->imageId : QString();
}

void ImageArticleDetailViewController::loadView()
{
    auto *root = new ResizeReportingView(pf::Screen::main().bounds());
    // Rotation reaches the page through this handler: pageSizeChanged places the overlay again and
    // brings the pager back to its page.
    root->setResizeHandler([this] { pageSizeChanged(); });
    setView(root);
}

// The pager goes in first and the overlay after it, so that the overlay's views lie above the
// pictures. An article already set wins over an id; with neither, the page stays without pictures
// and nothing is fetched.
void ImageArticleDetailViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    m_paginatorView = new AlbumPaginatorView(view()->bounds());
    m_paginatorView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_paginatorView->setDelegate(this);
    m_paginatorView->setPageDelegate(this);
    view()->addSubview(m_paginatorView);
    m_shouldHiddenToolBar = false;
    loadOverlay();
    // Runs even before an article is known: it hides the like, share and comment buttons, which
    // depend on the article's flags, until showArticle lays the toolbar out again.
    layoutToolbar();
    if (m_article) {
        showArticle();
    } else if (!m_articleId.isEmpty()) {
        // The answer may arrive after the page is gone, so the callback holds a guarded pointer
        // and does nothing once that is null.
        QPointer<ImageArticleDetailViewController> self(this);
        m_operation = JurvanSDLibraryArticles::getArticleWithArticleId(
            m_articleId, [self](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &error) {
                if (self)
                    self->getArticleCallback(article, error);
            });
    }
}

// Builds the top shade, the back button and the counter, then the panel. The frames here are first
// values; layoutToolbar finds the shade and the back button again by tag and sets them for the
// current size, so a changed number must be changed there as well.
void ImageArticleDetailViewController::loadOverlay()
{
    const qreal width = view()->bounds().width();
    auto *topShade = new pf::ImageView(themed(QStringLiteral("image_article_upshadow")));
    topShade->setTag(TopShadeTag);
    topShade->setFrame(QRectF(0, 0, width, 71));
    view()->addSubview(topShade);

    auto *back = new pf::Button(QRectF(10, 20, 30, 45));
    back->setTag(BackButtonTag);
    m_overlayViews.insert(BackButtonTag, back);
    back->setImage(themed(QStringLiteral("image_button_back_navi_white")));
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { leftNavigationButtonTapped(); });
    view()->addSubview(back);

    m_counterLabel = new pf::Label;
    m_counterLabel->setTag(CounterTag);
    m_counterLabel->setFrame(QRectF(0, 35, width, 20));
    m_counterLabel->setTextAlignment(pf::TextAlignment::Center);
    m_counterLabel->setTextColor(Qt::white);
    m_counterLabel->setFont(pf::Font::system(16));
    view()->addSubview(m_counterLabel);
    loadPanel();
}

// The panel shows the shades and texts and takes no touches; its buttons and badge stand
// above it on the page's view, so touches anywhere else reach the pictures.
void ImageArticleDetailViewController::loadPanel()
{
    // The panel is placed by the size of the view at load time; layoutToolbar moves it for later
    // sizes, and placePanelControls carries its buttons along.
    const QRectF area = view()->bounds();
    m_panel = new pf::View(Layout::panelFrame(area.size()));
    m_panel->setTag(PanelTag);
    m_panel->setUserInteractionEnabled(false);
    view()->addSubview(m_panel);

    auto *portraitShade = new pf::ImageView(themed(QStringLiteral("image_article_downshadow")));
    portraitShade->setTag(PortraitShadeTag);
    portraitShade->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    portraitShade->setFrame(m_panel->bounds());
    m_panel->addSubview(portraitShade);
    auto *landscapeShade = new pf::ImageView(themed(QStringLiteral("image_article_upshadow")));
    landscapeShade->setTag(LandscapeShadeTag);
    // 3.14 radians is about half a turn: the picture that darkens the top edge is turned over to
    // serve as the panel's landscape shade. It starts hidden because layoutToolbar shows one of
    // the two shades at a time.
    landscapeShade->setTransform(QTransform().rotateRadians(3.14));
    landscapeShade->setHidden(true);
    m_panel->addSubview(landscapeShade);

    m_articleTitleLabel = new RLBAttributedLabel;
    m_articleTitleLabel->setTextColor(Qt::white);
    m_articleTitleLabel->setNumberOfLines(2);
    m_articleTitleLabel->setLineSpacing(4);
    m_articleTitleLabel->setFont(pf::Font::system(16));
    m_panel->addSubview(m_articleTitleLabel);
    m_abstractLabel = new RLBAttributedLabel;
    m_abstractLabel->setTextColor(QColor(0xCC, 0xCC, 0xCC));
    m_abstractLabel->setNumberOfLines(3);
    m_abstractLabel->setLineSpacing(3);
    m_abstractLabel->setFont(pf::Font::system(12));
    m_panel->addSubview(m_abstractLabel);

    m_linkLabel = new LinkLabel;
    // Stays hidden until a picture with link details is shown in portrait. Its place is not known
    // yet either; setToolBarlyoutForIndex stores it as the same frame property that the buttons
    // carry.
    m_linkLabel->setHidden(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { tapLinkLabel(); });
    m_linkLabel->addGestureRecognizer(tap);
    view()->addSubview(m_linkLabel);

    const QString likeImage = QStringLiteral("image_button_like_white");
    pf::Button *likeButton = addPanelButton(LikeButtonTag, QRectF(20, 158, 60, 40), likeImage,
                                            &ImageArticleDetailViewController::like);
    likeButton->setImageEdgeInsets(QMarginsF(10, 10, 30, 10));
    likeButton->titleLabel()->setFont(pf::Font::system(14));
    addPanelButton(ShareButtonTag, QRectF(90, 158, 40, 40), QStringLiteral("image_button_share_album"),
                   &ImageArticleDetailViewController::share);
    pf::Button *commentButton = addPanelButton(CommentButtonTag, QRectF(170, 158, 60, 40),
                                               QStringLiteral("image_button_comment_white"),
                                               &ImageArticleDetailViewController::comment);
    commentButton->titleLabel()->setFont(pf::Font::system(14));
    addPanelButton(MoreButtonTag, QRectF(240, 158, 60, 40), QStringLiteral("album_article_more"),
                   &ImageArticleDetailViewController::more);
}

// The frame is given in the panel's coordinates and kept as a property, because the button itself
// is added to the page's view. placePanelControls turns it into page coordinates: with the panel's
// corner at (0, 300), a button kept at (20, 158) lands at (20, 458). Until that first placing the
// button has no frame of its own.
pf::Button *ImageArticleDetailViewController::addPanelButton(Tag tag, const QRectF &frame, const QString &imageName,
                                                             void (ImageArticleDetailViewController::*action)())
{
    auto *button = new pf::Button;
    button->setTag(tag);
    m_overlayViews.insert(tag, button);
    button->setProperty(kPanelFrameProperty, frame);
    button->setImage(themed(imageName));
    button->addTarget(this, pf::Control::TouchUpInside, [this, action](pf::Control *) { (this->*action)(); });
    view()->addSubview(button);
    return button;
}

QList<pf::View *> ImageArticleDetailViewController::panelControls() const
{
    QList<pf::View *> controls{m_linkLabel};
    for (Tag tag : {LikeButtonTag, ShareButtonTag, CommentButtonTag, MoreButtonTag})
        controls.append(overlayButton(tag));
    // Dropping nulls lets callers loop over the list without a test, even if a button has not been
    // made.
    controls.removeAll(nullptr);
    return controls;
}

// Must follow each change of the panel's frame or of a stored frame. A control without a stored
// frame, such as the badge before its first caption layout, reads as an empty rectangle and ends
// up at the panel's corner with no size.
void ImageArticleDetailViewController::placePanelControls()
{
    const QPointF origin = m_panel->frame().topLeft();
    for (pf::View *control : panelControls()) {
        const QRectF frame = control->property(kPanelFrameProperty).toRectF();
        control->setFrame(frame.translated(origin));
        // Copies the panel's alpha so that a layout done while the overlay is faded out does not
        // bring the buttons back alone.
        control->setAlpha(m_panel->alpha());
    }
}

// Needs a loaded view and a non-null article. The pager gets its pictures and is laid out before
// the start page is chosen. That index is clamped to the list: start index 7 with five pictures
// gives page 4, and an empty list gives 0.
void ImageArticleDetailViewController::showArticle()
{
    JurvanSDLibraryAppEvents::userViewArticleAction(*m_article);
    QList<AlbumPaginatorView::PagerImage> pictures;
    for (const std::shared_ptr<JurvanImage> &image : std::as_const(m_images))
        pictures.append(pf::CodingPtr(image));
    m_paginatorView->setImages(pictures);
    m_paginatorView->layoutIfNeeded();
    // The flags for liking, sharing and commenting may have just arrived with a fetched article,
    // so the buttons' visibility is worked out again here.
    layoutToolbar();
    // An index past the pages (a list that lost pictures without a record) shows the last one.
    m_paginatorView->setCurrentPageIndex(std::clamp(m_startIndex, 0, qMax(0, int(m_images.size()) - 1)), false);
    resetCommentButtonWithBadgeNumber();
    resetLikeButtonWithBadgeNumber();
    resetButtonsWithOpinion(m_article->userOpinion == 1 ? 1 : 0);
}

void ImageArticleDetailViewController::getArticleCallback(const std::shared_ptr<JurvanArticle> &article,
                                                          const std::optional<pf::Error> &error)
{
    // The request is over either way, so its handle is dropped first. On failure the page keeps
    // its empty pager and shows a message; nothing here tries again.
    m_operation.reset();
    if (error || !article) {
        JVSDUtilitiesToast::showToastInView(view(), FetchFailedText, 1.0f, kCenter);
        return;
    }
    setArticle(article);
    showArticle();
}

// Places what depends only on the page's size and the article's flags; what depends on the current
// picture is left to setToolBarlyoutForIndex. In landscape the four panel buttons are hidden
// whatever the article allows. In portrait each of like, share and comment also needs an article
// whose own flag permits it, while the "more" button needs none.
void ImageArticleDetailViewController::layoutToolbar()
{
    if (!isViewLoaded())
        return;
    const QSizeF page = view()->bounds().size();
    view()->viewWithTag(TopShadeTag)->setFrame(QRectF(0, 0, page.width(), 71));
    view()->viewWithTag(BackButtonTag)->setFrame(QRectF(10, 20, 30, 45));
    m_counterLabel->setFrame(QRectF(0, 35, page.width(), 20));
    pf::View *portraitShade = m_panel->viewWithTag(PortraitShadeTag);
    pf::View *landscapeShade = m_panel->viewWithTag(LandscapeShadeTag);
    m_panel->setFrame(Layout::panelFrame(page));
    const bool landscape = Layout::isLandscape(page);
    portraitShade->setHidden(landscape);
    landscapeShade->setHidden(!landscape);
    (landscape ? landscapeShade : portraitShade)->setFrame(m_panel->bounds());
    const JurvanArticle *article = m_article.get();
    overlayButton(LikeButtonTag)->setHidden(landscape || !article || !article->likeAble);
    overlayButton(ShareButtonTag)->setHidden(landscape || !article || !article->isShareable);
    overlayButton(CommentButtonTag)->setHidden(landscape || !article || !article->cmtAble);
    overlayButton(MoreButtonTag)->setHidden(landscape);
    view()->viewWithTag(BackButtonTag)->setHidden(page.width() > page.height());
    placePanelControls();
}

void ImageArticleDetailViewController::setToolBarlyoutForIndex(int index)
{
    // The range test also protects the article: setArticle fills the list only from a non-null
    // article, so a valid index means that m_article can be dereferenced below.
    if (!isViewLoaded() || index < 0 || index >= m_images.size())
        return;
    const JurvanImage &image = *m_images.at(index);
    const QSizeF page = view()->bounds().size();
    // An earlier landscape pass may have hidden the caption and the badge, so all three are shown
    // first and then hidden again where the present layout has no room or no link for them.
    m_articleTitleLabel->setHidden(false);
    m_abstractLabel->setHidden(false);
    m_linkLabel->setHidden(false);
    m_articleTitleLabel->setText(m_article->title);
    if (Layout::isLandscape(page)) {
        m_linkLabel->setHidden(true);
        m_abstractLabel->setHidden(true);
        const QSizeF box(page.width() - 30, 30);
        // The title may take the page's width less 30 and a height of 30 at most. On a page 568
        // wide the box is 538 by 30, so a measured 600 by 20 becomes 538 by 20.
        const QSizeF needed = m_articleTitleLabel->sizeThatFits(box).boundedTo(box);
        m_articleTitleLabel->setFrame(Layout::landscapeTitle(needed));
        return;
    }
    m_abstractLabel->setText(image.desc);
    // Both heights are capped by their boxes before the frames are worked out, so a long caption
    // is cut to its box instead of pushing the title further.
    const qreal captionHeight = qMin(m_abstractLabel->sizeThatFits(Layout::kCaptionBox).height(), Layout::kCaptionBox.height());
    const qreal titleHeight = qMin(m_articleTitleLabel->sizeThatFits(Layout::kTitleBox).height(), Layout::kTitleBox.height());
    const bool hasLink = image.linkInfo && !image.linkInfo->isEmpty();
    if (hasLink) {
        m_linkLabel->setText(JurvanAPIUtil::stringOrNilOfData(image.linkInfo->value(QStringLiteral("desc"))));
        m_linkLabel->setLinkType(image.linkInfo->value(QStringLiteral("type")).toVariant().toInt());
        m_linkLabel->setTarget(JurvanAPIUtil::stringOrNilOfData(image.linkInfo->value(QStringLiteral("target"))));
    }
    m_linkLabel->setHidden(!hasLink);
    const Layout::Captions captions = Layout::portraitCaptions(captionHeight, titleHeight, m_linkLabel->fitSize());
    m_abstractLabel->setFrame(captions.caption);
    m_articleTitleLabel->setFrame(captions.title);
    // The badge is not a child of the panel, so its frame is stored rather than set; the
    // placePanelControls call that follows shifts it by the panel's corner.
    m_linkLabel->setProperty(kPanelFrameProperty, captions.badge);
    placePanelControls();
}

// Fades the overlay in or out on a tap. The flag tells whether the overlay counts as hidden: while
// false, a tap fades everything to 0, and once the fade ends the flag turns true, so the next tap
// brings it back. The direction is read once before the animation starts.
void ImageArticleDetailViewController::tappedFullScreenMode()
{
    const bool show = m_shouldHiddenToolBar;
    QPointer<ImageArticleDetailViewController> self(this);
    pf::ViewAnimation::animate(
        kFadeDuration,
        [self, show] {
            if (!self)
                return;
            self->view()->viewWithTag(TopShadeTag)->setAlpha(show ? 0.5 : 0);
            self->setPanelAlpha(show ? 0.9 : 0);
            self->view()->viewWithTag(BackButtonTag)->setAlpha(show ? 1 : 0);
            self->m_counterLabel->setAlpha(show ? 1 : 0);
        },
        [self](bool) {
            if (self)
                self->m_shouldHiddenToolBar = !self->m_shouldHiddenToolBar;
        });
}

// The panel's alpha does not reach the buttons and the badge, which are its siblings in the view
// tree, so they are set one by one.
void ImageArticleDetailViewController::setPanelAlpha(qreal alpha)
{
    m_panel->setAlpha(alpha);
    for (pf::View *control : panelControls())
        control->setAlpha(alpha);
}

// Goes back one page when the stack has something beneath this one. As the first page of a stack
// it has nothing to pop to, so the root controller is asked to dismiss the whole stack, or this
// page itself when it is in none.
void ImageArticleDetailViewController::leftNavigationButtonTapped()
{
    pf::NavigationController *stack = navigationController();
    if (stack && stack->viewControllers().size() >= 2) {
        stack->popViewController(true);
        return;
    }
    auto *root = qobject_cast<JurvanNavigationController *>(JurvanAppDelegateServices::current()->rootNavigationController());
    if (root)
        root->dismissModalViewControllerLikePop(stack ? static_cast<pf::ViewController *>(stack) : this);
}

void ImageArticleDetailViewController::pageSizeChanged()
{
    // Copied before the pager is touched, because a page change reported during the reload would
    // overwrite m_shownPage and the view would return to the wrong picture.
    const int page = m_shownPage;
    layoutToolbar();
    setToolBarlyoutForIndex(page);
    m_paginatorView->layoutIfNeeded();
    m_paginatorView->reloadData();
    m_paginatorView->setCurrentPageIndex(page, false);
}

void ImageArticleDetailViewController::paginatorViewWillBeginPaging(AlbumPaginatorView *)
{
    m_shouldHiddenToolBar = true;
}

void ImageArticleDetailViewController::paginatorViewDidChangePage(AlbumPaginatorView *, int pageIndex)
{
    // Kept for pageSizeChanged. Indexes start at 0 and the counter at 1, so index 0 of five
    // pictures reads "1/5".
    m_shownPage = pageIndex;
    m_counterLabel->setText(QStringLiteral("%1/%2").arg(pageIndex + 1).arg(m_images.size()));
    setToolBarlyoutForIndex(pageIndex);
}

bool ImageArticleDetailViewController::tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *, const QPointF &)
{
    tappedFullScreenMode();
    return true;
}

Qt::ScreenOrientations ImageArticleDetailViewController::supportedInterfaceOrientations() const
{
    return Qt::PortraitOrientation | Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
}

// ---- The buttons and the badge ----

void ImageArticleDetailViewController::like()
{
    if (!m_article)
        return;
    // The callback holds the article it was started for and gives up if the page has since been
    // given another one, so that a late failure does not redraw the wrong buttons.
    const std::shared_ptr<JurvanArticle> article = m_article;
    const auto change = ArticleLikeToggle::toggle(article, this, [this, article](ArticleLikeToggle::Change) {
        if (m_article != article)
            return;
        resetLikeButton();
        JVSDUtilitiesToast::showToastInView(view(), ArticleLikeToggle::FailedText, 1.0f, kCenter);
    });
    resetLikeButton();
    JVSDUtilitiesToast::showToastInView(
        view(), change == ArticleLikeToggle::Change::Liked ? ArticleLikeToggle::LikedText : ArticleLikeToggle::UnlikedText,
        1.0f, kCenter);
}

// Draws the heart and the number from the article's present fields, so the same call serves right
// after the toggle and again when the callback reports a failure. It needs a non-null article.
void ImageArticleDetailViewController::resetLikeButton()
{
    resetButtonsWithOpinion(m_article->userOpinion == 1 ? 1 : 0);
    resetLikeButtonWithBadgeNumber();
}

void ImageArticleDetailViewController::resetButtonsWithOpinion(int opinion)
{
    pf::Button *button = overlayButton(LikeButtonTag);
    if (!button)
        return;
    const bool liked = opinion == 1;
    button->setImage(themed(liked ? QStringLiteral("image_button_liked") : QStringLiteral("image_button_like_white")));
    QColor color = JurvanSDSkinManager::sharedInstance().getSkinColor(
        liked ? QStringLiteral("ArticleDetailLikeNumLiked") : QStringLiteral("ArticleDetailLikeNumNoOpinion"), kColorGroup);
    // A skin without this colour would leave the number invisible on the dark shade, so an invalid
    // or fully transparent colour is replaced by white.
    if (!color.isValid() || color.alpha() == 0)
        color = Qt::white;
    button->setTitleColor(color);
}

void ImageArticleDetailViewController::resetLikeButtonWithBadgeNumber()
{
    pf::Button *button = overlayButton(LikeButtonTag);
    if (!button || !m_article)
        return;
    if (m_article->likesCount != 0) {
        button->setTitle(QString::number(m_article->likesCount));
        button->setTitleEdgeInsets(QMarginsF(4, 0, 0, 0));
    } else {
        // Clears the old number; without this, taking back the only like would leave "1" on the
        // button.
        button->setTitle(QString());
    }
}

void ImageArticleDetailViewController::resetCommentButtonWithBadgeNumber()
{
    pf::Button *button = overlayButton(CommentButtonTag);
    if (!button || !m_article)
        return;
    if (m_article->commentsCount != 0) {
        button->setTitleColor(Qt::white);
        button->setImageEdgeInsets(QMarginsF(10, 10, 30, 10));
        button->setTitleEdgeInsets(QMarginsF(4, 0, 0, 0));
        button->setTitle(QString::number(m_article->commentsCount));
    } else {
        button->setImageEdgeInsets(QMarginsF(10, 0, 30, 0));
    }
}

// Opens the comment list by its name, so this page does not depend on that class. The article's id
// and count are set before the push, and release() hands the new page to the navigation stack.
// Without a stack, or when no such screen can be made, the tap does nothing.
void ImageArticleDetailViewController::comment()
{
    if (!m_article || !navigationController())
        return;
    std::unique_ptr<pf::ViewController> list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    if (!list)
        return;
    list->setTitle(QStringLiteral("评论 (%1)").arg(m_article->commentsCount));
    ScreenByName::set(list.get(), "articleId", m_article->articleId);
    ScreenByName::set(list.get(), "commentsCount", m_article->commentsCount);
    navigationController()->pushViewController(list.release(), true);
}

void ImageArticleDetailViewController::share()
{
    SharePanelByName::show(SharePanelByName::ShareActionView, view(), this,
                           {{QStringLiteral("title"), QStringLiteral("分享文章")}});
}

std::shared_ptr<JurvanArticle> ImageArticleDetailViewController::theArticleForShareActionView(pf::View *)
{
    return m_article;
}

QString ImageArticleDetailViewController::currentImageId() const
{
    return imageIdAtIndex(currentPageIndex());
}

// Sharing uses the picture on screen rather than the article's usual one; the base class's choice
// serves when no picture is current, for instance before the pager has any.
QString ImageArticleDetailViewController::imageIdForArticle(const JurvanArticle &article) const
{
    const QString current = currentImageId();
    return current.isEmpty() ? SharableArticleViewController::imageIdForArticle(article) : current;
}

void ImageArticleDetailViewController::more()
{
    auto *sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"), QStringLiteral("举报"),
                                      {QStringLiteral("保存图片")});
    // The sheet itself says which index belongs to which button, so the handler does not depend on
    // their order. Cancelling matches neither index and does nothing.
    const int reportIndex = sheet->destructiveButtonIndex();
    const int saveIndex = sheet->firstOtherButtonIndex();
    QPointer<ImageArticleDetailViewController> self(this);
    sheet->setDismissHandler([self, reportIndex, saveIndex](int index) {
        if (!self)
            return;
        if (index == reportIndex)
            self->report();
        else if (index == saveIndex)
            self->saveImage();
    });
    sheet->showInView(view());
}

void ImageArticleDetailViewController::report()
{
    if (!m_article)
        return;
    JVSDUtilitiesToast::showToastInView(view(), ArticleReport::ReportingText, kCenter);
    // A refused report borrows the failure words of the like toggle, so a change to that text
    // shows up here too.
    ArticleReport::report(m_article->articleId, m_article->itemId, this, [this](bool accepted) {
        JVSDUtilitiesToast::showToastInView(view(), accepted ? ArticleReport::ReportedText : ArticleLikeToggle::FailedText,
                                            1.0f, kCenter);
    });
}

void ImageArticleDetailViewController::saveImage()
{
    CachedImageSaver::saveImageId(currentImageId(), view());
}

// Collects the ids sent along with a click on the badge. With stopAtFirstMissing, a missing
// article id gives an empty map even when the picture's id is known; without it, the picture's id
// is still sent alone.
QVariantMap ImageArticleDetailViewController::clickParameters(bool stopAtFirstMissing) const
{
    QVariantMap parameters;
    const QString articleId = m_article ? m_article->articleId : QString();
    if (articleId.isEmpty() && stopAtFirstMissing)
        return parameters;
    if (!articleId.isEmpty())
        parameters.insert(QStringLiteral("articleId"), articleId);
    const QString imageId = currentImageId();
    if (!imageId.isEmpty())
        parameters.insert(QStringLiteral("imageId"), imageId);
    return parameters;
}

void ImageArticleDetailViewController::tapLinkLabel()
{
    const QString target = m_linkLabel->target();
    if (m_linkLabel->linkType() == LinkLabel::Phone) {
        // Gathered when the badge is tapped and copied into the sheet's callback, so the record
        // names the picture that was tapped even if another page is showing by the time the
        // callback runs.
        const QVariantMap parameters = clickParameters(true);
        pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(
            target, [target, parameters] { JurvanSDLibrarySettings::recordTelClicked(target, parameters); });
        sheet->showInView(view());
    } else if (m_linkLabel->linkType() == LinkLabel::Web) {
        // Recorded before the check for a navigation stack, so the tap counts even when there is
        // nowhere to push the web page.
        JurvanSDLibrarySettings::recordHyperLinkClicked(target, clickParameters(false));
        if (!navigationController())
            return;
        auto *web = new WebViewController;
        web->setOrginURL(target);
        navigationController()->pushViewController(web, true);
    }
}

namespace {

// Makes the page for a request by name, from an article record or from an article id. A record of
// another type casts to null and gives a page without pictures, as no id is set to fetch by. For
// other kinds of request the result is null, which the caller must expect.
std::unique_ptr<ImageArticleDetailViewController> makeImageArticleDetail(const ScreenRequest &request)
{
    auto page = std::make_unique<ImageArticleDetailViewController>();
    switch (request.initializer) {
    case ScreenRequest::Initializer::WithArticle:
        page->setArticle(std::dynamic_pointer_cast<JurvanArticle>(request.record));
        break;
    case ScreenRequest::Initializer::Plain:
        page->setArticleId(request.argument);
        break;
    default:
        return nullptr;
    }
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(ImageArticleDetailViewController, makeImageArticleDetail)

} // namespace
