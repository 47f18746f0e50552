#include "ViewControllers/CommercialStreet/CommercialStreetColumnViewController.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/CommercialStreet/CommercialStreetPaging.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarItemView.h"
#include "ViewControllers/CommercialStreet/EssenceColumnViewController.h"
#include "ViewControllers/CommercialStreet/GroupProductColumnViewController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStreet, "portal.street")

namespace {

// The tab builder asks for the tab by its plain initialiser; the tab makes its two pages.
[[maybe_unused]] const bool commercialStreetRegistered = [] {
    ViewControllerRegistry::registerClass(CommercialStreetColumnViewController::ClassName,
                                          [](const ScreenRequest &request) -> std::unique_ptr<QObject> {
        if (request.initializer != ScreenRequest::Initializer::Plain)
            return nullptr;
        return CommercialStreetColumnViewController::defaultViewController();
    });
    return true;
}();

const QRectF kOpenGroupFrame(235, 6, 75, 31);
constexpr qreal kToolbarTop = 20;

} // namespace

CommercialStreetColumnViewController::CommercialStreetColumnViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent)
{
    setHidesBottomBarWhenPushed(true);
}

CommercialStreetColumnViewController::CommercialStreetColumnViewController(
    const QList<pf::ViewController *> &viewControllers, QObject *parent)
    : CommercialStreetColumnViewController(parent)
{
    for (pf::ViewController *page : viewControllers) {
        if (!page)
            continue;
        page->setParent(this);
        m_viewControllers.append(page);
        m_titles.append(page->title());
    }
}

CommercialStreetColumnViewController::~CommercialStreetColumnViewController()
{
    if (m_scrollView)
        m_scrollView->setDelegate(nullptr);
}

std::unique_ptr<CommercialStreetColumnViewController> CommercialStreetColumnViewController::defaultViewController()
{
    return std::make_unique<CommercialStreetColumnViewController>(
        QList<pf::ViewController *>{new EssenceColumnViewController, new GroupProductColumnViewController});
}

QString CommercialStreetColumnViewController::tabTitle() const
{
    const auto clip = tabClip();
    return clip && !clip->htext.isEmpty() ? clip->htext : DefaultTabTitle;
}

pf::Image CommercialStreetColumnViewController::tabImage() const
{
    return UIImageThemes::imageWithCurrentThemeNamed(TabImageName);
}

pf::Image CommercialStreetColumnViewController::highlightedTabImage() const
{
    return UIImageThemes::imageWithCurrentThemeNamed(HighlightedTabImageName);
}

void CommercialStreetColumnViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    m_openGroupButton = new pf::Button(kOpenGroupFrame);
    m_openGroupButton->setTitle(OpenGroupTitle);
    m_openGroupButton->setTitleColor(skinColor(SkinPalette::i));
    m_openGroupButton->addTarget(this, pf::Control::TouchUpInside,
                                 [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_openGroupButton);

    m_scrollView = new pf::ScrollView(view()->bounds());
    m_scrollView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_scrollView->setBackgroundColor(view()->backgroundColor());
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setDelegate(this);
    view()->insertSubviewBelow(m_scrollView, navigationBar());

    m_toolbar = new CommercialStreetToolbar;
    m_toolbar->setDelegate(this);
    navigationBar()->addSubview(m_toolbar);
}

void CommercialStreetColumnViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // Pushed (from a tile), the swipe from the screen's edge leaves it before the pager pages.
    if (auto *swipeBack = panGestureRecognizerForPopViewController())
        m_scrollView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
    reloadView();
}

void CommercialStreetColumnViewController::reloadView()
{
    reloadToolbar();
    reloadScrollView();
    reloadNavigationBar();
}

void CommercialStreetColumnViewController::reloadToolbar()
{
    QList<CommercialStreetToolbarItemView *> items;
    for (const QString &title : std::as_const(m_titles)) {
        auto *item = new CommercialStreetToolbarItemView;
        item->setTitle(title.isNull() ? QString(QLatin1String("")) : title);
        items.append(item);
    }
    m_toolbar->setItemViews(items);
    const QSizeF size = m_toolbar->sizeThatFits(QSizeF());
    const qreal barWidth = navigationBar()->bounds().width();
    m_toolbar->setFrame(QRectF((barWidth - size.width()) / 2, kToolbarTop, size.width(), size.height()));
}

void CommercialStreetColumnViewController::reloadScrollView()
{
    const QSizeF page = m_scrollView->bounds().size();
    for (qsizetype i = 0; i < m_viewControllers.size(); ++i) {
        pf::ViewController *controller = m_viewControllers.at(i);
        controller->view()->setFrame(QRectF(QPointF(qreal(i) * page.width(), 0), page));
        if (controller->parentViewController() != this)
            addChildViewController(controller);
        if (controller->view()->superview() != m_scrollView)
            m_scrollView->addSubview(controller->view());
        // The pager's swipe would fight a page's own swipe-back.
        QPointer<pf::ViewController> guard(controller);
        pf::MainQueue::post(this, [guard] {
            if (guard)
                JVBaseViewController::setPopGestureEnabledOf(guard, false);
        });
    }
    m_scrollView->setContentSize(QSizeF(qreal(m_viewControllers.size()) * page.width(), page.height()));
}

void CommercialStreetColumnViewController::reloadNavigationBar()
{
    if (showAsTabbedView())
        return;
    if (leftNaviButtonType() == JVNavigationBar::Back)
        enablePopGestureRecognizer();
    else
        disablePopGestureRecognizer();
}

void CommercialStreetColumnViewController::navigationRightButtonTapped()
{
    // The road into the seller tools comes with the product editors.
    qCInfo(lcStreet) << "open group tapped";
}

// Appearance of the tab: only the page in view takes part.

void CommercialStreetColumnViewController::detachPagesOutOfView()
{
    for (qsizetype i = 0; i < m_viewControllers.size(); ++i) {
        if (i != m_currentIndex && m_viewControllers.at(i)->isViewLoaded())
            m_viewControllers.at(i)->view()->removeFromSuperview();
    }
}

void CommercialStreetColumnViewController::viewWillAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillAppear(animated);
    detachPagesOutOfView();
}

void CommercialStreetColumnViewController::viewDidAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidAppear(animated);
    reloadScrollView();
}

void CommercialStreetColumnViewController::viewWillDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillDisappear(animated);
    detachPagesOutOfView();
}

void CommercialStreetColumnViewController::viewDidDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidDisappear(animated);
    reloadScrollView();
}

// Paging.

void CommercialStreetColumnViewController::beginAppearance(pf::ViewController *page, bool appearing)
{
    page->beginAppearanceTransition(appearing, false);
}

void CommercialStreetColumnViewController::endAppearance(pf::ViewController *page)
{
    page->endAppearanceTransition();
}

qint64 CommercialStreetColumnViewController::pageIndexOfOffset() const
{
    return CommercialStreetPaging::pageIndexOfOffset(m_scrollView->contentOffset().x(), m_scrollView->bounds().width());
}

void CommercialStreetColumnViewController::toolbarDidClickItemViewAtIndex(CommercialStreetToolbar *, quint64 index)
{
    if (qint64(index) == m_currentIndex || !CommercialStreetPaging::isInRange(qint64(index), m_viewControllers.size()))
        return;
    beginAppearance(m_viewControllers.at(qsizetype(index)), true);
    beginAppearance(m_viewControllers.at(m_currentIndex), false);
    m_scrollView->setContentOffset(QPointF(qreal(index) * m_scrollView->bounds().width(), 0), true);
}

void CommercialStreetColumnViewController::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    const qreal velocity = scrollView->panGestureRecognizer()->velocityInView(scrollView).x();
    if (const auto candidate =
            CommercialStreetPaging::candidateOfDrag(m_currentIndex, velocity, qint32(m_viewControllers.size())))
        beginAppearance(m_viewControllers.at(*candidate), true);
}

void CommercialStreetColumnViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (!scrollView->isDragging())
        return;
    const qint64 index = pageIndexOfOffset();
    if (index >= 0 && quint64(index) != m_toolbar->selectedIndex())
        m_toolbar->setSelectedIndex(quint64(index));
}

void CommercialStreetColumnViewController::scrollViewDidEndDragging(pf::ScrollView *, bool)
{
    const qint64 index = pageIndexOfOffset();
    if (CommercialStreetPaging::isInRange(index, m_viewControllers.size()) && index != m_currentIndex)
        beginAppearance(m_viewControllers.at(m_currentIndex), false);
}

void CommercialStreetColumnViewController::scrollViewDidEndDecelerating(pf::ScrollView *)
{
    scrollDidComeToRest();
}

void CommercialStreetColumnViewController::scrollViewDidEndScrollingAnimation(pf::ScrollView *)
{
    scrollDidComeToRest();
}

void CommercialStreetColumnViewController::scrollDidComeToRest()
{
    const qint64 index = pageIndexOfOffset();
    if (!CommercialStreetPaging::isInRange(index, m_viewControllers.size()) || index == m_currentIndex)
        return;
    endAppearance(m_viewControllers.at(qsizetype(index)));
    endAppearance(m_viewControllers.at(m_currentIndex));
    m_currentIndex = qint32(index);
}

// Leaving.

void CommercialStreetColumnViewController::prepareForPopover()
{
    JurvanNavigationBarBaseViewController::prepareForPopover();
    if (m_scrollView)
        m_scrollView->setDelegate(nullptr);
    for (pf::ViewController *page : std::as_const(m_viewControllers)) {
        if (auto *screen = qobject_cast<JurvanNavigationBarBaseViewController *>(page))
            screen->prepareForPopover();
    }
    cleanupViewControllers();
}

void CommercialStreetColumnViewController::cleanupViewControllers()
{
    for (pf::ViewController *page : std::as_const(m_viewControllers)) {
        page->removeFromParentViewController();
        if (page->isViewLoaded())
            page->view()->removeFromSuperview();
    }
    // Removed pages are released by the platform.
    m_viewControllers.clear();
    m_titles.clear();
}
