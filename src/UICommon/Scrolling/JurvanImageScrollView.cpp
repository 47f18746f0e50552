#include "UICommon/Scrolling/JurvanImageScrollView.h"

#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"

JurvanImageScrollView::JurvanImageScrollView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_scrollView(new JurvanSimpleScrollView(bounds(), this))
{
    m_scrollView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setDataSource(this);
    m_scrollView->setDelegate(this);
}

JurvanImageScrollView::~JurvanImageScrollView()
{
    m_scrollView->setDataSource(nullptr);
    m_scrollView->setDelegate(nullptr);
}

void JurvanImageScrollView::setImages(const QList<PagerImage> &images)
{
    // The same list, not an equal one: QList shares its data between copies of one list.
    if (images.constData() == m_images.constData() && images.size() == m_images.size())
        return;
    m_images = images;
    m_scrollView->reloadData();
}

int JurvanImageScrollView::numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *)
{
    return int(m_images.size());
}

pf::View *JurvanImageScrollView::jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                                  const pf::IndexPath &indexPath)
{
    auto *imageView = qobject_cast<pf::ImageView *>(scrollView->dequeueReusableItem());
    if (!imageView) {
        imageView = new pf::ImageView;
        imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        imageView->setClipsToBounds(true);
    }
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    std::visit([&](const auto &image) { UIImageViewExtensions::setImage(imageView, image, width, height); },
               m_images.at(indexPath.row()));
    return imageView;
}

std::optional<qreal> JurvanImageScrollView::jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *,
                                                                                          const pf::IndexPath &)
{
    return bounds().width();
}
