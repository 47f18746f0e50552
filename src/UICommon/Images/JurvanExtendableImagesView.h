#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "UICommon/Images/JurvanExtendableImagesViewDelegate.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

class JVEImagesWrapperView;

namespace pf {
class ImageView;
} // namespace pf

// A row of up to four small square thumbnails (55 points, 5 apart, a hairline border in skin
// "k") that reports which one was tapped. A picture is an image, a server image id, or a picked
// image (JurvanDraftImage); any other record leaves its thumbnail as it was. Thumbnail views are
// only ever added: fewer pictures hide the surplus. New pictures are placed at the next layout.
class JurvanExtendableImagesView : public pf::View
{
    Q_OBJECT

public:
    using Picture = std::variant<pf::Image, QString, pf::CodingPtr>;

    explicit JurvanExtendableImagesView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // Thumbnail i at (i × (gap cut to whole points + side), 0), side × side.
    static QRectF frameOfImageAtIndex(qsizetype index, qreal dimension, qreal gap);
    // (0, 0) without pictures; otherwise the thumbnails' width with the gap as given, at most the
    // proposed width (the screen's when 0), and the proposed height (the side when 0).
    static QSizeF fittingSize(qsizetype count, qreal dimension, qreal gap, const QSizeF &proposed);
    static pf::ImageView *defaultImageView();

    const QList<Picture> &images() const { return m_images; }
    // Pictures equal to those held (the same images, ids and records) change nothing.
    void setImages(const QList<Picture> &images);
    qsizetype imagesCount() const;
    void reloadImageViews();
    void setImageView(pf::ImageView *imageView, const Picture &picture) const;
    // Nothing when no thumbnail is shown, otherwise an empty list.
    std::optional<QList<QRectF>> rectsForImageViews() const;

    quint64 maxNumberOfImages() const { return m_maxNumberOfImages; }
    void setMaxNumberOfImages(quint64 count) { m_maxNumberOfImages = count; }
    qreal dimensionPerImage() const { return m_dimensionPerImage; }
    void setDimensionPerImage(qreal dimension) { m_dimensionPerImage = dimension; }
    qreal gapBetweenImages() const { return m_gapBetweenImages; }
    void setGapBetweenImages(qreal gap) { m_gapBetweenImages = gap; }
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width) { m_strokeWidth = width; }
    JurvanExtendableImagesViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanExtendableImagesViewDelegate *delegate) { m_delegate = delegate; }
    JVEImagesWrapperView *imagesWrapperView() const { return m_imagesWrapperView; }
    const QList<pf::ImageView *> &imageViews() const { return m_imageViews; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *addImageView();
    void layoutSubImageViews();
    void subImageViewTapped(pf::ImageView *imageView);

    QList<Picture> m_images;
    quint64 m_maxNumberOfImages = 4;
    qreal m_dimensionPerImage = 55;
    qreal m_gapBetweenImages = 5;
    qreal m_strokeWidth = 0.5;
    pf::DelegatePointer<JurvanExtendableImagesViewDelegate> m_delegate;
    JVEImagesWrapperView *m_imagesWrapperView;
    QList<pf::ImageView *> m_imageViews;
};
