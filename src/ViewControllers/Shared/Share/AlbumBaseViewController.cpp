/*
 * Runs a full-screen picture pager under a title bar and a toolbar. loadView builds the three
 * views, and viewDidLoad then applies a page requested earlier and writes the first title. After
 * that the pager drives the screen through its callbacks: a page change rewrites the title, and
 * the start of paging or a tap goes to setBarHidden. The picture list is held here and handed to
 * the pager as a whole, so code that edits it through pictures() must call picturesDidChange
 * afterwards.
 */
#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"

#include <utility>

AlbumBaseViewController::AlbumBaseViewController(const QList<Picture> &pictures, QObject *parent)
    : SharableArticleViewController({}, parent), m_pictures(pictures)
{
}

std::optional<AlbumBaseViewController::Picture> AlbumBaseViewController::pictureAtIndex(int index) const
{
    if (index < 0 || index >= m_pictures.size())
        return std::nullopt;
    return m_pictures.at(index);
}

void AlbumBaseViewController::picturesDidChange()
{
    // An unloaded album needs no update because loadPaginatorView hands over the list as it stands
    // at that time.
    if (!isViewLoaded())
        return;
    m_paginatorView->setImages(m_pictures);
    // The page is read after setImages, so the counter shows the index the pager reports with the
    // new list in place.
    setCurrentPageIndexCount(currentPageIndex(), int(m_pictures.size()));
}

int AlbumBaseViewController::currentPageIndex() const
{
    if (m_paginatorView)
        return m_paginatorView->currentPageIndex();
    // Until the pager exists the answer is the page waiting to be shown, or the first one if none
    // was asked for.
    return m_pendingPageIndex.value_or(0);
}

// The bar first, then the toolbar, then the pager behind them both.
void AlbumBaseViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(Qt::black);
    root->setClipsToBounds(true);
    // The root must be set before the loaders run, since they take their sizes and background
    // colour from view().
    setView(root);
    loadNavigationBar();
    loadToolbarView();
    loadPaginatorView();
}

void AlbumBaseViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleBottomMargin);
    m_navigationBar->setBackgroundColor(view()->backgroundColor());
    m_navigationBar->bottomLine()->setHidden(true);
    view()->addSubview(m_navigationBar);
    // The button loader puts its button on m_navigationBar, so the bar has to be stored before
    // this call.
    loadNavigationLeftButton();
}

void AlbumBaseViewController::loadNavigationLeftButton()
{
    // A type that yields no button leaves the bar without one. The Back type gets the white arrow
    // in place of its own image, to show on the black bar.
    pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType());
    if (!left)
        return;
    if (leftNaviButtonType() == JVNavigationBar::Back)
        left->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_back_navi_white")));
    left->setTitleColor(Qt::white);
    left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(left);
}

void AlbumBaseViewController::loadToolbarView()
{
    const QRectF area = view()->bounds();
    // The top margin is the flexible one, so the toolbar keeps its height and stays at the bottom
    // edge when the album turns.
    m_toolbar = new pf::View(QRectF(0, area.height() - kToolbarHeight, area.width(), kToolbarHeight));
    m_toolbar->setBackgroundColor(view()->backgroundColor());
    m_toolbar->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    view()->addSubview(m_toolbar);
}

void AlbumBaseViewController::loadPaginatorView()
{
    m_paginatorView = new AlbumPaginatorView(view()->bounds());
    m_paginatorView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_paginatorView->setDelegate(this);
    m_paginatorView->setPageDelegate(this);
    m_paginatorView->setImages(m_pictures);
    // The pager fills the whole root, so on top it would cover the bar and the toolbar; index 0
    // puts it beneath them.
    view()->insertSubview(m_paginatorView, 0);
}

void AlbumBaseViewController::viewDidLoad()
{
    SharableArticleViewController::viewDidLoad();
    // Layout is forced first so that the jump to the waiting page works on a pager that already
    // has its geometry.
    m_paginatorView->layoutIfNeeded();
    // The exchange empties the waiting page as it reads it, so it is applied once. With nine
    // pictures, a page 4 set before loading is shown here and the title becomes "5/9".
    if (const std::optional<int> page = std::exchange(m_pendingPageIndex, std::nullopt))
        m_paginatorView->setCurrentPageIndex(*page, false);
    // Written directly, so the title is right even when no page was waiting and no page change was
    // reported.
    setCurrentPageIndexCount(currentPageIndex(), int(m_pictures.size()));
}

void AlbumBaseViewController::viewWillAppear(bool animated)
{
    SharableArticleViewController::viewWillAppear(animated);
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarStyle(pf::StatusBarView::Style::LightContent);
}

void AlbumBaseViewController::viewWillDisappear(bool animated)
{
    SharableArticleViewController::viewWillDisappear(animated);
    // Replaces the light style set in viewWillAppear with the one the shared helper decides on.
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
}

void AlbumBaseViewController::setCurrentPageIndex(int index, bool animated)
{
    // Without a pager the index is just remembered: a later call replaces it, the animated flag is
    // dropped, and the range is not checked here.
    if (!m_paginatorView) {
        m_pendingPageIndex = index;
        return;
    }
    m_paginatorView->setCurrentPageIndex(index, animated);
}

void AlbumBaseViewController::setCurrentPageIndexCount(int index, int count)
{
    // The index counts from zero, so index 2 of 7 reads "3/7". The bar must already exist, which
    // holds for the callers here as they run once the view is loaded.
    m_navigationBar->setTitle(QStringLiteral("%1/%2").arg(index + 1).arg(count));
    if (pf::Label *title = m_navigationBar->titleLabel())
        title->setTextColor(Qt::white);
}

void AlbumBaseViewController::setBarHidden(bool hidden, bool animated)
{
    m_barHidden = hidden;
    if (!isViewLoaded() || !m_navigationBar)
        return;
    // The closure is handed to the animation, so it holds the album weakly and does nothing if the
    // album has gone.
    QPointer<AlbumBaseViewController> self(this);
    auto fade = [self, hidden] {
        if (!self)
            return;
        self->m_navigationBar->setAlpha(hidden ? 0 : 1);
        self->m_toolbar->setAlpha(hidden ? 0 : 1);
    };
    if (animated)
        pf::ViewAnimation::animate(kBarFadeDuration, fade);
    else
        fade();
}

void AlbumBaseViewController::navigationLeftButtonTapped()
{
    popOrDismissAnimated(true);
}

void AlbumBaseViewController::popOrDismissAnimated(bool animated)
{
    FramePresenter::leave(this, animated);
}

void AlbumBaseViewController::paginatorViewWillBeginPaging(AlbumPaginatorView *)
{
    setBarHidden(true, true);
}

void AlbumBaseViewController::paginatorViewDidChangePage(AlbumPaginatorView *, int pageIndex)
{
    setCurrentPageIndexCount(pageIndex, int(m_pictures.size()));
}

bool AlbumBaseViewController::tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *, const QPointF &)
{
    // m_barHidden holds the state being faded to, not the current alpha, so a tap in the middle of
    // a fade turns it round.
    setBarHidden(!m_barHidden, true);
    return true;
}

Qt::ScreenOrientations AlbumBaseViewController::supportedInterfaceOrientations() const
{
    return Qt::PortraitOrientation | Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
}
