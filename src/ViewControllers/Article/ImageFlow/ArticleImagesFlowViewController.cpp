/*
 * Turns an article's flat list of image ids into table rows, and taps back into positions in that
 * list. Each cell receives a slice of up to three ids, and filling it also starts the prefetch for
 * the rows then visible. Taps arrive through the notification centre rather than by a direct call;
 * the row and the place within it give the index with which the detail page is pushed. Set the
 * article before the view loads, since setting it does not reload the table.
 */
#include "ViewControllers/Article/ImageFlow/ArticleImagesFlowViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/Article/ImageFlow/ImagesArrayCell.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <algorithm>

namespace {

const QString kCellIdentifier = QStringLiteral("cell");

} // namespace

ArticleImagesFlowViewController::ArticleImagesFlowViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController({}, parent)
{
    setHidesBottomBarWhenPushed(true);
    setLeftNaviButtonType(JVNavigationBar::Back);
    // The callback captures this, so the destructor has to remove the observer before the page is
    // gone.
    pf::NotificationCenter::defaultCenter().addObserver(this, kImagesArrayCellImageSelectedNotification,
                                                        [this](const pf::Notification &n) { didSelectImage(n); });
}

ArticleImagesFlowViewController::~ArticleImagesFlowViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ArticleImagesFlowViewController::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    m_article = article;
    setTitle(article ? article->title : QString());
}

QStringList ArticleImagesFlowViewController::imageIds() const
{
    // A missing article, or one without an id list, counts as empty, so callers need no null
    // check.
    return m_article && m_article->imageIds ? *m_article->imageIds : QStringList();
}

int ArticleImagesFlowViewController::numberOfRows(int imageCount)
{
    // Rounds up so that a partly filled last row counts: 7 images give (7 + 2) / 3 = 3 rows, and 0
    // give none.
    return (qMax(0, imageCount) + ImagesArrayCell::kColumns - 1) / ImagesArrayCell::kColumns;
}

void ArticleImagesFlowViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    const QRectF area = view()->bounds();
    const qreal top = FrameMetrics::kNavigationBarHeight;
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top), pf::TableView::Style::Plain);
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Index 0 puts the table beneath the views the base class has already added.
    view()->insertSubview(m_tableView, 0);
}

void ArticleImagesFlowViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    m_tableView->reloadData();
}

int ArticleImagesFlowViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return numberOfRows(int(imageIds().size()));
}

pf::TableViewCell *ArticleImagesFlowViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                   const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<ImagesArrayCell *>(tableView->dequeueReusableCell(kCellIdentifier));
    if (!cell)
        cell = new ImagesArrayCell(kCellIdentifier);
    const QStringList ids = imageIds();
    // mid() shortens the slice at the end of the list: with 7 ids, row 2 asks for three from index
    // 6 and gets one.
    cell->setImageIds(ids.mid(indexPath.row() * ImagesArrayCell::kColumns, ImagesArrayCell::kColumns));
    prefetchImagesForTableView(tableView);
    return cell;
}

qreal ArticleImagesFlowViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

void ArticleImagesFlowViewController::prefetchImagesForTableView(pf::TableView *tableView)
{
    const QList<pf::IndexPath> visible = tableView->indexPathsForVisibleRows();
    if (visible.isEmpty())
        return;
    // Finds the lowest and highest row without relying on the order of the visible paths.
    int first = visible.first().row();
    int last = first;
    for (const pf::IndexPath &path : visible) {
        first = qMin(first, path.row());
        last = qMax(last, path.row());
    }
    // The bound is exclusive and clipped to the list: rows 1 to 2 of 7 ids give min(7, 9), so
    // indices 3 to 6 are requested.
    const int end = qMin(int(imageIds().size()), (last + 1) * ImagesArrayCell::kColumns);
    for (int i = first * ImagesArrayCell::kColumns; i < end; ++i)
        downloadImageIfNeededForIndex(i);
}

void ArticleImagesFlowViewController::downloadImageIfNeededForIndex(int index)
{
    if (m_imageOperations.contains(index))
        return;
    ImageCacheAccess::downloadImageWithURL(ImageURLs::imageURLWithImageId(imageIds().value(index), kPrefetchWidth, 0));
    // Marks the request as made, not as finished, so scrolling back over the row does not ask
    // again.
    m_imageOperations.insert(index);
}

// Only this page's own rows count: a second flow page on the stack hears the same taps.
void ArticleImagesFlowViewController::didSelectImage(const pf::Notification &notification)
{
    auto *cell = qobject_cast<ImagesArrayCell *>(notification.object().value<QObject *>());
    if (!cell || !m_tableView || !cell->isDescendantOf(m_tableView))
        return;
    const pf::IndexPath path = m_tableView->indexPathForCell(cell);
    if (!path.isValid())
        return;
    // Row 2, place 1 becomes 2 * 3 + 1 = 7.
    didSelectImageAtIndex(path.row() * ImagesArrayCell::kColumns + notification.userInfo().value(QStringLiteral("index")).toInt());
}

void ArticleImagesFlowViewController::didSelectImageAtIndex(int index)
{
    // Checked before the page is created, so none is made without a controller to take it.
    if (!navigationController())
        return;
    auto *page = new ImageArticleDetailViewController;
    page->setArticle(m_article);
    page->setStartIndex(index);
    navigationController()->pushViewController(page, true);
}

namespace {

std::unique_ptr<ArticleImagesFlowViewController> makeArticleImagesFlow(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::WithArticle)
        return nullptr;
    auto page = std::make_unique<ArticleImagesFlowViewController>();
    // A record of another type, or none, casts to null; the page then has an empty title and no
    // rows.
    page->setArticle(std::dynamic_pointer_cast<JurvanArticle>(request.record));
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(ArticleImagesFlowViewController, makeArticleImagesFlow)

} // namespace
