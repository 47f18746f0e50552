#pragma once

#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "UICommon/Grids/JurvanGridingImagesViewDelegate.h"

#include <QList>

#include <limits>

namespace pf {
class CollectionView;
} // namespace pf

// The pictures a user picked for a post or review, four 60-point thumbnails to a row, followed by
// an add cell ("post_add_image_button") while more may be added. It shows the list it is given
// (at most maxNumberOfImages of it) and tells its delegate of taps and of its new size; picking,
// deleting and keeping pictures is its owner's business.
class JurvanGridingImagesView : public pf::View,
                                public pf::CollectionViewDataSource,
                                public pf::CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kColumns = 4;
    static inline const QString AddImageName = QStringLiteral("post_add_image_button");

    explicit JurvanGridingImagesView(const QRectF &frame = {}, QWidget *parent = nullptr);
    explicit JurvanGridingImagesView(qint32 maxNumberOfImages, QWidget *parent = nullptr);
    ~JurvanGridingImagesView() override;

    JurvanGridingImagesViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanGridingImagesViewDelegate *delegate) { m_delegate = delegate; }
    qint32 maxNumberOfImages() const { return m_maxNumberOfImages; }
    void setMaxNumberOfImages(qint32 count) { m_maxNumberOfImages = count; }
    bool isEditable() const { return m_editable; }
    // Off drops the add cell and keeps the images; on shows it again at the next setImages.
    void setEditable(bool editable);
    pf::Image placeholderImage() const { return m_placeholderImage; }
    pf::CollectionView *collectionView() const { return m_collectionView; }

    // The images shown, without the add cell.
    QList<JurvanImageSource> images() const { return m_images; }
    bool showsAddCell() const { return m_showsAddCell; }
    // Reloads and resizes only when the images differ from those shown, or when forced.
    void setImages(const QList<JurvanImageSource> &images, bool forceReload = false);

    // Cells shown, the add cell included.
    int numberOfShownItems() const { return int(m_images.size()) + (m_showsAddCell ? 1 : 0); }
    // The size of a grid of that many cells: 276 wide, rows of 60 with 10 between.
    static QSizeF sizeForItemCount(int count);
    // The grid's size; a new size is told to the delegate first. The argument is not used.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    int collectionViewNumberOfItemsInSection(pf::CollectionView *collectionView, int section) override;
    pf::CollectionViewCell *collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                 const pf::IndexPath &indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(pf::CollectionView *collectionView,
                                                const pf::IndexPath &indexPath) override;

private:
    QList<JurvanImageSource> m_images;
    bool m_showsAddCell = false;
    bool m_editable = true;
    qint32 m_maxNumberOfImages = std::numeric_limits<qint32>::max();
    pf::DelegatePointer<JurvanGridingImagesViewDelegate> m_delegate;
    pf::CollectionView *m_collectionView;
    pf::Image m_placeholderImage;
};
