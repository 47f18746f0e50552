/*
 * Stacks a message's pictures in one column and loads each from its image id. Heights come from
 * the ids before anything is downloaded, so a view has its final size when it is made, and
 * layoutSubviews() only moves the views down the column. Each view carries its index in its tag,
 * which a tap turns back into the index for the delegate.
 */
#include "ViewControllers/PersonalDetail/CheckCommentImageView.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/RecordReader.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <cmath>
#include <utility>

namespace {

// Taller pictures are shown at twice the width, cropped.
constexpr qreal kMaxAspect = 2;

} // namespace

CheckCommentImageView::CheckCommentImageView(QWidget *parent) : pf::View(QRectF(), parent)
{
    setUserInteractionEnabled(true);
}

qreal CheckCommentImageView::imageHeight(const QString &imageId)
{
    const QStringList parts = imageId.split(QLatin1Char('.'));
    // An id needs at least four dot-separated parts: "a.300.200" has three and counts as naming no
    // size.
    if (parts.size() < 4)
        return kImageWidth;
    const qint64 width = RecordReader::intValue(parts.at(1));
    const qint64 height = RecordReader::intValue(parts.at(2));
    // Keeps a zero width out of the division below and gives such ids the square as well.
    if (width <= 0 || height <= 0)
        return kImageWidth;
    const qreal aspect = qreal(height) / qreal(width);
    // 300 by 200 pixels gives 250 * 0.667, rounded up to 167; 100 by 300 has aspect 3 and is held
    // at 500.
    return aspect < kMaxAspect ? std::ceil(kImageWidth * aspect) : kImageWidth * kMaxAspect;
}

qreal CheckCommentImageView::stripHeight(const QStringList &imageIds)
{
    qreal height = 0;
    for (const QString &imageId : imageIds)
        height += imageHeight(imageId);
    // Heights 250 and 125 give 380, one gap for two pictures, while the cell's row height also
    // counts a gap after the last.
    return imageIds.isEmpty() ? 0 : height + kImageGap * qreal(imageIds.size() - 1);
}

void CheckCommentImageView::setNewMessage(const JurvanNewMessage &message)
{
    removeImageViews();
    const QStringList imageIds = message.imageIds.value_or(QStringList());
    for (int i = 0; i < imageIds.size(); ++i)
        m_imageViews.append(makeImageView(imageIds.at(i), i));
    setNeedsLayout();
}

pf::ImageView *CheckCommentImageView::makeImageView(const QString &imageId, int index)
{
    auto *imageView = new pf::ImageView(QRectF(0, 0, kImageWidth, imageHeight(imageId)), this);
    imageView->setBorderWidth(1);
    imageView->setBorderColor(skinColor(SkinPalette::k));
    imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    // The first picture gets tag 10; imageViewTapped() takes the 10 off again.
    imageView->setTag(index + kFirstImageTag);
    imageView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    // Weak, since a load can finish after the view was deleted for another message; the tap and
    // the load both check it.
    QPointer<pf::ImageView> tapped(imageView);
    tap->addAction([this, tapped](pf::GestureRecognizer *) { imageViewTapped(tapped); });
    imageView->addGestureRecognizer(tap);

    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(imageId, qint32(kImageWidth), 0);
    request.options = pf::ImageLoader::Option::RetryFailed;
    request.completion = [tapped](const pf::ImageLoadResult &result) {
        // A failed load leaves the border on, so the picture's place stays outlined.
        if (tapped && result.succeeded()) {
            tapped->setBorderWidth(0);
            tapped->setBorderColor(Qt::transparent);
        }
    };
    imageView->loadImage(request);
    return imageView;
}

void CheckCommentImageView::removeImageViews()
{
    // A view that is already gone reads as null here, and deleting null does nothing.
    for (const QPointer<pf::ImageView> &imageView : std::as_const(m_imageViews))
        delete imageView.data();
    m_imageViews.clear();
}

QList<pf::ImageView *> CheckCommentImageView::imageViews() const
{
    QList<pf::ImageView *> views;
    // Views destroyed elsewhere stay in the list as null, so positions still match the picture
    // indexes.
    for (const QPointer<pf::ImageView> &imageView : m_imageViews)
        views.append(imageView.data());
    return views;
}

void CheckCommentImageView::imageViewTapped(pf::ImageView *imageView)
{
    if (imageView && m_delegate)
        m_delegate->textImageContentView(this, imageView->tag() - kFirstImageTag);
}

QSizeF CheckCommentImageView::sizeThatFits(const QSizeF &size) const
{
    qreal height = 0;
    for (const QPointer<pf::ImageView> &imageView : m_imageViews)
        height += imageView ? imageView->frame().height() : 0;
    return {size.width(), m_imageViews.isEmpty() ? 0 : height + kImageGap * qreal(m_imageViews.size() - 1)};
}

void CheckCommentImageView::layoutSubviews()
{
    qreal top = 0;
    for (const QPointer<pf::ImageView> &imageView : std::as_const(m_imageViews)) {
        if (!imageView)
            continue;
        QRectF frame = imageView->frame();
        frame.moveTop(top);
        imageView->setFrame(frame);
        // The bottom of a QRectF is its top plus its height, so heights 250 and 125 put the
        // pictures at 0 and 255.
        top = frame.bottom() + kImageGap;
    }
}
