/*
 * Restyles the album pager and ties a page control to it in both directions. Page changes from the
 * pager reach the control through the two index setters, while a change made on the control goes
 * back through pageControlChanged to the base class. The bar and the control are set up once,
 * after the base has loaded.
 */
#include "ViewControllers/Shared/ImagePicker/PickedImagesPreviewViewController.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PageControl.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(PickedImagesPreviewViewController)

namespace {

constexpr qreal kPageControlHeight = 18;
constexpr qreal kPageControlBottom = 20;
const QRectF kTotalButtonFrame(266, 7, 44, 30);

} // namespace

PickedImagesPreviewViewController::PickedImagesPreviewViewController(const QList<Picture> &pictures, QObject *parent)
    : AlbumBaseViewController(pictures, parent)
{
}

void PickedImagesPreviewViewController::viewDidLoad()
{
    // The base must run first: the toolbar and navigation bar are used right after it without a
    // null check.
    AlbumBaseViewController::viewDidLoad();
    toolbar()->setHidden(true);
    resetNavigationBar();
    loadPageControl();
}

void PickedImagesPreviewViewController::resetNavigationBar()
{
    navigationBar()->setBackgroundColor(QColor(74, 74, 74));
    if (pf::Button *left = navigationBar()->leftButton())
        left->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_back_navi_white")));
    auto *total = new pf::Button(kTotalButtonFrame);
    // The total is read once here, and nothing in this class refreshes it afterwards.
    total->setTitle(QStringLiteral("共%1张").arg(pictures().size()));
    total->setTitleColor(Qt::white);
    navigationBar()->setRightButton(total);
    navigationBar()->setTitle(Title);
    if (pf::Label *title = navigationBar()->titleLabel())
        title->setTextColor(Qt::white);
}

void PickedImagesPreviewViewController::loadPageControl()
{
    const QRectF area = view()->bounds();
    // The control starts 20 above the bottom edge and is 18 high, so 2 remain below it: in a view
    // 568 high it spans 548 to 566.
    m_pageControl = new pf::PageControl(
        QRectF(0, area.height() - kPageControlBottom, area.width(), kPageControlHeight), view());
    m_pageControl->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_pageControl->setNumberOfPages(int(pictures().size()));
    m_pageControl->setPageIndicatorTintColor(QColor(128, 128, 128));
    m_pageControl->setCurrentPageIndicatorTintColor(Qt::white);
    m_pageControl->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) { pageControlChanged(); });
    // Starts from the pager's page instead of the first, which also picks up an index set before
    // the control existed.
    m_pageControl->setCurrentPage(currentPageIndex());
}

void PickedImagesPreviewViewController::setCurrentPageIndex(int index, bool animated)
{
    AlbumBaseViewController::setCurrentPageIndex(index, animated);
    // The index can be set before viewDidLoad has created the control.
    if (m_pageControl)
        m_pageControl->setCurrentPage(index);
}

void PickedImagesPreviewViewController::setCurrentPageIndexCount(int index, int)
{
    if (m_pageControl)
        m_pageControl->setCurrentPage(index);
}

void PickedImagesPreviewViewController::pageControlChanged()
{
    // Calls the base version directly, since the control already shows the new page and needs no
    // update.
    AlbumBaseViewController::setCurrentPageIndex(m_pageControl->currentPage(), true);
}
