#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Scrolling/JurvanImageScrollView.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JurvanShareImageScrollViewDelegate.h"

#include <optional>

namespace pf {
class ImageView;
} // namespace pf

class ShareItemView;

// The horizontal strip of a shared thing's pictures with a frame round the chosen one. Setting
// the pictures chooses the first; a tap chooses and tells the delegate. GUI thread.
class JurvanShareImageScrollView : public JurvanImageScrollView
{
    Q_OBJECT

public:
    using Picture = PagerImage;
    using ScrollPosition = pf::TableView::ScrollPosition;
    static constexpr double kIndicatorSeconds = 0.3;

    explicit JurvanShareImageScrollView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanShareImageScrollViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanShareImageScrollViewDelegate *delegate) { m_delegate = delegate; }

    // The same kind and the same id, record or picture.
    static bool samePicture(const Picture &a, const Picture &b);
    // The picture's position in the images, or -1.
    qsizetype indexOfImage(const Picture &image) const;
    // The visible item showing the picture, or null.
    ShareItemView *itemOfImage(const Picture &image) const;
    // The size pictures are loaded at: an item's picture width and the scroller's height.
    QSizeF imageSize() const;

    std::optional<Picture> selectedImage() const { return m_selectedImage; }
    // A different picture becomes the selection; the frame moves to it at once.
    void setSelectedImage(const Picture &image);
    // Selects the picture and, when it is one of the images, scrolls to it.
    void selectImage(const Picture &image, bool animated, ScrollPosition position);
    // Selects the picture at the index with its item at the leading edge; past the end, nothing.
    void setScrollToIndex(qsizetype index, bool animated);
    ScrollPosition usedPosition() const { return m_usedPosition; }
    // The pager's reload, then the first picture is chosen (an empty list keeps the selection).
    void setImages(const QList<Picture> &images);

    ShareItemView *selectedItem() const;
    // The chosen picture: from its item when visible, else from the image cache; null otherwise.
    pf::Image selectedUIImage() const;
    // The chosen item's picture in the scroller's content; zero height when none is chosen.
    QRectF rectForSelectedItem() const;
    // The same in the strip's own coordinates.
    QRectF rectForSelectedImage() const;
    pf::ImageView *selectedIndicator() const { return m_selectedIndicator; }

    pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                               const pf::IndexPath &indexPath) override;
    std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                       const pf::IndexPath &indexPath) override;
    void jurvanSimpleScrollViewWillDisplayItem(JurvanSimpleScrollView *scrollView, pf::View *item,
                                               const pf::IndexPath &indexPath) override;
    void jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                        const pf::IndexPath &indexPath) override;

private:
    void moveSelectedIndicatorToRect(const QRectF &rect, bool animated);
    void moveSelectedIndicatorToSelected();

    pf::DelegatePointer<JurvanShareImageScrollViewDelegate> m_delegate;
    std::optional<Picture> m_selectedImage;
    pf::ImageView *m_selectedIndicator;
    ScrollPosition m_usedPosition = ScrollPosition::None;
};
