/*
 * Keeps one chosen picture for a horizontal strip and draws a stretched frame image around its
 * item. The base class holds the list of pictures, while the scroller asks this class for items,
 * their widths and their contents through the callbacks at the end. Every selection path ends in
 * setSelectedImage(), which stores the picture and then moves the frame. The selection is kept as
 * a picture, not an index, so its position is looked up again by samePicture() when needed. Only a
 * tap informs the delegate.
 */
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollView.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/ShareItemView.h"

namespace {

// The server image id a picture stands for, or null.
QString imageIdOf(const JurvanShareImageScrollView::Picture &picture)
{
    if (const auto *id = std::get_if<QString>(&picture))
        return *id;
    // A record of another type, like a ready picture, has no id and falls through to the null
    // string.
    if (const auto *record = std::get_if<pf::CodingPtr>(&picture)) {
        if (const auto image = std::dynamic_pointer_cast<JurvanImage>(*record))
            return image->imageId;
    }
    return QString();
}

} // namespace

JurvanShareImageScrollView::JurvanShareImageScrollView(const QRectF &frame, QWidget *parent)
    : JurvanImageScrollView(frame, parent), m_selectedIndicator(new pf::ImageView)
{
    JurvanSimpleScrollView *scroller = scrollView();
    scroller->setPagingEnabled(false);
    // Without clipping, items and the frame can still be drawn in the margins left around the
    // scroller. A strip of 320 by 154 gives a scroller of 310 by 140.
    scroller->setClipsToBounds(false);
    scroller->setFrame(QRectF(bounds().x() + 5, 5, bounds().width() - 10, bounds().height() - 5 - 9));
    // The cap insets keep the edges of the frame image unstretched when it takes the size of an
    // item.
    m_selectedIndicator->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_topicSelected.png"))
                                      .resizableWithCapInsets(QMarginsF(3, 20, 3, 20)));
    scroller->addSubview(m_selectedIndicator);
}

bool JurvanShareImageScrollView::samePicture(const Picture &a, const Picture &b)
{
    // Once the kinds are known to match, the std::get calls below cannot throw.
    if (a.index() != b.index())
        return false;
    // The cache key matches for copies that share the same pixel data. Two pictures decoded
    // separately differ even if they look alike.
    if (const auto *image = std::get_if<pf::Image>(&a))
        return image->bitmap().cacheKey() == std::get<pf::Image>(b).bitmap().cacheKey();
    if (const auto *id = std::get_if<QString>(&a))
        return *id == std::get<QString>(b);
    // Records are compared by pointer, not by content.
    return std::get<pf::CodingPtr>(a) == std::get<pf::CodingPtr>(b);
}

qsizetype JurvanShareImageScrollView::indexOfImage(const Picture &image) const
{
    // The first match wins, so in a list A, B, A the picture A is at 0.
    for (qsizetype i = 0; i < images().size(); ++i) {
        if (samePicture(images().at(i), image))
            return i;
    }
    return -1;
}

ShareItemView *JurvanShareImageScrollView::itemOfImage(const Picture &image) const
{
    const qsizetype index = indexOfImage(image);
    if (index < 0)
        return nullptr;
    return qobject_cast<ShareItemView *>(scrollView()->itemForIndexPath(pf::IndexPath(0, int(index))));
}

QSizeF JurvanShareImageScrollView::imageSize() const
{
    const QSizeF scroller = scrollView()->bounds().size();
    // Leaves the gap out: a scroller 140 high gives 109 by 140.
    return QSizeF(ShareItemView::widthWithParentSize(scroller, false), scroller.height());
}

void JurvanShareImageScrollView::setSelectedImage(const Picture &image)
{
    if (m_selectedImage && samePicture(*m_selectedImage, image))
        return;
    // Must be stored before the frame moves, since rectForSelectedItem() reads it.
    m_selectedImage = image;
    moveSelectedIndicatorToSelected();
}

void JurvanShareImageScrollView::selectImage(const Picture &image, bool animated, ScrollPosition position)
{
    // A picture outside the list still becomes the selection. It is not scrolled to, and the frame
    // gets a rectangle of zero height.
    setSelectedImage(image);
    m_usedPosition = position;
    const qsizetype index = indexOfImage(image);
    if (index >= 0)
        scrollView()->scrollToItemAtIndexPath(pf::IndexPath(0, int(index)), position, animated);
}

void JurvanShareImageScrollView::setScrollToIndex(qsizetype index, bool animated)
{
    // Rejects negative indexes as well as those past the end.
    if (index >= 0 && index < images().size())
        selectImage(images().at(index), animated, ScrollPosition::Top);
}

void JurvanShareImageScrollView::setImages(const QList<Picture> &images)
{
    // The new list has to be in place first, because the frame's position is looked up in
    // images().
    JurvanImageScrollView::setImages(images);
    if (!images.isEmpty())
        setSelectedImage(images.first());
}

ShareItemView *JurvanShareImageScrollView::selectedItem() const
{
    return m_selectedImage ? itemOfImage(*m_selectedImage) : nullptr;
}

pf::Image JurvanShareImageScrollView::selectedUIImage() const
{
    // An item on screen already holds its picture. Otherwise only the loader's cache is asked, by
    // image id, so a selection without an id gives a null picture.
    if (ShareItemView *item = selectedItem())
        return item->imageView()->image();
    const QString imageId = m_selectedImage ? imageIdOf(*m_selectedImage) : QString();
    pf::ImageLoader *loader = pf::ImageLoader::shared();
    if (imageId.isEmpty() || !loader)
        return pf::Image();
    // Uses the same size as jurvanSimpleScrollViewWillDisplayItem(). Another size would ask for a
    // different address and decoding target.
    const QSizeF size = imageSize();
    const QUrl url = ImageURLs::imageURLWithImageId(imageId, qint32(size.width()), qint32(size.height()));
    return loader->cachedImage(url, pf::ImageDecoder::Target {size});
}

QRectF JurvanShareImageScrollView::rectForSelectedItem() const
{
    const qreal width = imageSize().width();
    const qsizetype index = m_selectedImage ? indexOfImage(*m_selectedImage) : -1;
    if (index < 0)
        return QRectF(0, 0, width, 0);
    const QRectF item = scrollView()->rectForItemAtIndexPath(pf::IndexPath(0, int(index)));
    // Takes the picture's width instead of the item's, so the frame leaves out the gap: 109 rather
    // than 119 for a height of 140.
    return QRectF(item.topLeft(), QSizeF(width, item.height()));
}

QRectF JurvanShareImageScrollView::rectForSelectedImage() const
{
    return scrollView()->convertRectTo(rectForSelectedItem(), this);
}

void JurvanShareImageScrollView::moveSelectedIndicatorToRect(const QRectF &rect, bool animated)
{
    if (!animated) {
        m_selectedIndicator->setFrame(rect);
        return;
    }
    pf::ViewAnimation::animate(kIndicatorSeconds, [this, rect] { m_selectedIndicator->setFrame(rect); });
}

void JurvanShareImageScrollView::moveSelectedIndicatorToSelected()
{
    moveSelectedIndicatorToRect(rectForSelectedItem(), false);
    // The items are siblings of the frame in the scroller and could otherwise cover it.
    scrollView()->bringSubviewToFront(m_selectedIndicator);
}

pf::View *JurvanShareImageScrollView::jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scroller,
                                                                                       const pf::IndexPath &)
{
    // The cast gives null both when there is nothing to reuse and when the reused view is of
    // another type; a new item is made in either case.
    auto *item = qobject_cast<ShareItemView *>(scroller->dequeueReusableItem());
    return item ? item : new ShareItemView;
}

std::optional<qreal> JurvanShareImageScrollView::jurvanSimpleScrollViewWidthForItemAtIndexPath(
    JurvanSimpleScrollView *scroller, const pf::IndexPath &indexPath)
{
    // With three pictures in a scroller 140 high, rows 0 and 1 are 119 wide and row 2 is 109.
    const bool hasGap = indexPath.row() < images().size() - 1;
    return ShareItemView::widthWithParentSize(scroller->bounds().size(), hasGap);
}

void JurvanShareImageScrollView::jurvanSimpleScrollViewWillDisplayItem(JurvanSimpleScrollView *, pf::View *item,
                                                                       const pf::IndexPath &indexPath)
{
    auto *shareItem = qobject_cast<ShareItemView *>(item);
    if (!shareItem || indexPath.row() >= images().size())
        return;
    const QSizeF size = imageSize();
    pf::ImageView *target = shareItem->imageView();
    // The visit picks the setImage() overload for the kind of picture: id, record or ready
    // picture.
    std::visit([&](const auto &picture) { UIImageViewExtensions::setImage(target, picture, size.width(), size.height()); },
               images().at(indexPath.row()));
    // An item coming into view may be stacked above the frame, so the frame is raised again.
    scrollView()->bringSubviewToFront(m_selectedIndicator);
}

void JurvanShareImageScrollView::jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *,
                                                                                const pf::IndexPath &indexPath)
{
    if (indexPath.row() >= images().size())
        return;
    // Selects before telling the delegate, so a listener that asks for the selection gets the new
    // one. Tapping the chosen picture again still informs it.
    setSelectedImage(images().at(indexPath.row()));
    if (JurvanShareImageScrollViewDelegate *listener = m_delegate.get())
        listener->shareImageScrollViewDidSelectImageAtIndex(this, indexOfImage(*m_selectedImage));
}
