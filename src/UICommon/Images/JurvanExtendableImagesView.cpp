#include "UICommon/Images/JurvanExtendableImagesView.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Images/JVEImagesWrapperView.h"

#include <algorithm>
#include <cmath>

namespace {

// The same images (not merely equal pixels), the same ids, the same records.
bool samePicture(const JurvanExtendableImagesView::Picture &a, const JurvanExtendableImagesView::Picture &b)
{
    if (a.index() != b.index())
        return false;
    if (const auto *image = std::get_if<pf::Image>(&a))
        return image->bitmap().cacheKey() == std::get<pf::Image>(b).bitmap().cacheKey();
    if (const auto *imageId = std::get_if<QString>(&a))
        return *imageId == std::get<QString>(b);
    return std::get<pf::CodingPtr>(a) == std::get<pf::CodingPtr>(b);
}

} // namespace

JurvanExtendableImagesView::JurvanExtendableImagesView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_imagesWrapperView(new JVEImagesWrapperView(bounds(), this))
{
    setClipsToBounds(true);
    m_imagesWrapperView->setBackgroundColor(Qt::transparent);
    m_imagesWrapperView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

QRectF JurvanExtendableImagesView::frameOfImageAtIndex(qsizetype index, qreal dimension, qreal gap)
{
    return QRectF(qreal(index) * (std::floor(gap) + dimension), 0, dimension, dimension);
}

QSizeF JurvanExtendableImagesView::fittingSize(qsizetype count, qreal dimension, qreal gap, const QSizeF &proposed)
{
    if (count == 0)
        return QSizeF(0, 0);
    const qreal limit = proposed.width() == 0 ? pf::Screen::main().applicationFrame().width() : proposed.width();
    const qreal width = qreal(count) * dimension + qreal(count - 1) * gap;
    return QSizeF(std::min(width, limit), proposed.height() == 0 ? dimension : proposed.height());
}

pf::ImageView *JurvanExtendableImagesView::defaultImageView()
{
    auto *imageView = new pf::ImageView;
    imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    return imageView;
}

void JurvanExtendableImagesView::setImages(const QList<Picture> &images)
{
    if (std::equal(images.cbegin(), images.cend(), m_images.cbegin(), m_images.cend(), samePicture))
        return;
    m_images = images;
    reloadImageViews();
}

qsizetype JurvanExtendableImagesView::imagesCount() const
{
    return qsizetype(std::min<quint64>(quint64(m_images.size()), m_maxNumberOfImages));
}

void JurvanExtendableImagesView::setImageView(pf::ImageView *imageView, const Picture &picture) const
{
    if (!imageView)
        return;
    if (const auto *image = std::get_if<pf::Image>(&picture)) {
        imageView->setImage(*image);
    } else if (const auto *imageId = std::get_if<QString>(&picture)) {
        const qreal side = std::trunc(m_dimensionPerImage);
        UIImageViewExtensions::setImage(imageView, *imageId, side, side);
    } else if (const auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(std::get<pf::CodingPtr>(picture))) {
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draft);
    }
}

pf::ImageView *JurvanExtendableImagesView::addImageView()
{
    pf::ImageView *imageView = defaultImageView();
    imageView->setBorderWidth(m_strokeWidth);
    imageView->setBorderColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_imagesWrapperView->addSubview(imageView);
    m_imageViews.append(imageView);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this, imageView](pf::GestureRecognizer *) { subImageViewTapped(imageView); });
    imageView->addGestureRecognizer(tap);
    imageView->setUserInteractionEnabled(true);
    return imageView;
}

void JurvanExtendableImagesView::reloadImageViews()
{
    const qsizetype shown = imagesCount();
    for (qsizetype i = 0; i < std::max(m_imageViews.size(), shown); ++i) {
        pf::ImageView *imageView = i < m_imageViews.size() ? m_imageViews.at(i) : addImageView();
        imageView->setHidden(i >= shown);
        if (i < shown)
            setImageView(imageView, m_images.at(i));
    }
}

std::optional<QList<QRectF>> JurvanExtendableImagesView::rectsForImageViews() const
{
    if (imagesCount() == 0)
        return std::nullopt;
    return QList<QRectF>();
}

void JurvanExtendableImagesView::subImageViewTapped(pf::ImageView *imageView)
{
    if (JurvanExtendableImagesViewDelegate *imagesDelegate = m_delegate.get())
        imagesDelegate->extendableImagesViewDidSelectImageAtIndex(this, quint64(m_imageViews.indexOf(imageView)));
}

void JurvanExtendableImagesView::layoutSubImageViews()
{
    // A limit raised since the last reload has no views for its extra pictures yet.
    const qsizetype shown = std::min(imagesCount(), m_imageViews.size());
    for (qsizetype i = 0; i < shown; ++i)
        m_imageViews.at(i)->setFrame(frameOfImageAtIndex(i, m_dimensionPerImage, m_gapBetweenImages));
}

void JurvanExtendableImagesView::layoutSubviews()
{
    layoutSubImageViews();
}

QSizeF JurvanExtendableImagesView::sizeThatFits(const QSizeF &size) const
{
    return fittingSize(imagesCount(), m_dimensionPerImage, m_gapBetweenImages, size);
}
