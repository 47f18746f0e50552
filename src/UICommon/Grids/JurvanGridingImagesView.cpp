#include "UICommon/Grids/JurvanGridingImagesView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Grids/JurvanImagesCollectionViewCell.h"
#include "UICommon/Grids/JurvanImagesCollectionViewLayout.h"
#include "UICommon/Grids/PlaceholderCollectionViewCell.h"

#include <cmath>

namespace {

using Layout = JurvanImagesCollectionViewLayout;

void showImage(pf::ImageView *view, const JurvanImageSource &image)
{
    showImageSource(view, image, Layout::kItemDimension, Layout::kItemDimension);
}

} // namespace

JurvanGridingImagesView::JurvanGridingImagesView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_collectionView(new pf::CollectionView(bounds(), std::make_unique<JurvanImagesCollectionViewLayout>(), this)),
      m_placeholderImage(UIImageThemes::imageWithCurrentThemeNamed(AddImageName))
{
    setBackgroundColor(Qt::white);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    setImages({});
}

JurvanGridingImagesView::JurvanGridingImagesView(qint32 maxNumberOfImages, QWidget *parent)
    : JurvanGridingImagesView(QRectF(), parent)
{
    m_maxNumberOfImages = maxNumberOfImages;
}

JurvanGridingImagesView::~JurvanGridingImagesView()
{
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setDelegate(nullptr);
}

void JurvanGridingImagesView::setImages(const QList<JurvanImageSource> &images, bool forceReload)
{
    const bool changed = forceReload || !sameImageSources(m_images, images);
    m_images = images.mid(0, std::min<qsizetype>(images.size(), m_maxNumberOfImages));
    m_showsAddCell = m_editable && images.size() < m_maxNumberOfImages;
    if (!changed)
        return;
    m_collectionView->reloadData();
    sizeToFit();
}

void JurvanGridingImagesView::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    if (m_showsAddCell)
        setImages(m_images, true);
}

QSizeF JurvanGridingImagesView::sizeForItemCount(int count)
{
    const int rows = int(std::ceil(float(count) / float(kColumns)));
    const qreal width = kColumns * Layout::kItemDimension + (kColumns - 1) * Layout::kInteritemSpacing;
    return QSizeF(width, rows * Layout::kItemDimension + std::max(rows - 1, 0) * Layout::kLineSpacing);
}

QSizeF JurvanGridingImagesView::sizeThatFits(const QSizeF &) const
{
    const QSizeF size = sizeForItemCount(numberOfShownItems());
    if (size != bounds().size()) {
        if (JurvanGridingImagesViewDelegate *delegate = m_delegate.get())
            delegate->imagesViewWillChangeToSize(const_cast<JurvanGridingImagesView *>(this), size);
    }
    return size;
}

int JurvanGridingImagesView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return numberOfShownItems();
}

pf::CollectionViewCell *JurvanGridingImagesView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                       const pf::IndexPath &indexPath)
{
    if (indexPath.row() >= m_images.size()) {
        auto *cell = static_cast<PlaceholderCollectionViewCell *>(
            collectionView->dequeueReusableCell(PlaceholderCollectionViewCell::CellIdentifier));
        if (!cell)
            cell = new PlaceholderCollectionViewCell;
        cell->imageView()->setImage(m_placeholderImage);
        return cell;
    }
    auto *cell = static_cast<JurvanImagesCollectionViewCell *>(
        collectionView->dequeueReusableCell(JurvanImagesCollectionViewCell::CellIdentifier));
    if (!cell)
        cell = new JurvanImagesCollectionViewCell;
    showImage(cell->imageView(), m_images.at(indexPath.row()));
    return cell;
}

void JurvanGridingImagesView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                                     const pf::IndexPath &indexPath)
{
    collectionView->deselectItemAtIndexPath(indexPath, false);
    JurvanGridingImagesViewDelegate *delegate = m_delegate.get();
    if (!delegate)
        return;
    if (indexPath.row() >= m_images.size())
        delegate->imagesViewDidClickAddButton(this);
    else
        delegate->imagesViewDidSelectImage(this, m_images.at(indexPath.row()), qint32(indexPath.row()));
}
