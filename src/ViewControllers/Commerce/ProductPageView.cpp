/*
 * Shows one picture on a page from whichever source it is given: a ready image, an image id to
 * load, or a model record that resolves to one of the two. setImage picks the branch, and each
 * route that ends with a picture goes through fitShownImage, which chooses the content mode and
 * shows or hides the loading text. An id that arrives before the page has a size is parked in
 * m_imageIdAwaitingSize, and layoutSubviews starts its load once the image view has bounds.
 */
#include "ViewControllers/Commerce/ProductPageView.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QPointer>

#include <cmath>
#include <utility>

namespace {

constexpr qreal kLoadingFontSize = 12;

} // namespace

ProductPageView::ProductPageView(QWidget *parent)
    : SWInfiniteScrollPageView(parent), m_loadingLabel(new pf::Label(this)), m_imageView(new pf::ImageView(bounds(), this))
{
    m_loadingLabel->setText(LoadingText);
    m_loadingLabel->setTextColor(skinColor(SkinPalette::b));
    m_loadingLabel->setFont(pf::Font::system(kLoadingFontSize));
    m_loadingLabel->setBackgroundColor(Qt::transparent);
    m_imageView->setBackgroundColor(Qt::transparent);
    m_imageView->setClipsToBounds(true);
    m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

void ProductPageView::setImage(const JurvanImageSource &image)
{
    if (sameImageSource(image, m_image))
        return;
    m_image = image;
    // The id parked for the previous source is dropped here because a null record, or one of an
    // unknown kind, reaches neither setUIImage nor setImageId; the next layout would then load the
    // old picture.
    m_imageIdAwaitingSize.clear();
    if (const auto *picture = std::get_if<pf::Image>(&image))
        setUIImage(*picture);
    else if (const auto *imageId = std::get_if<QString>(&image))
        setImageId(*imageId);
    else if (const auto *record = std::get_if<pf::CodingPtr>(&image))
        showRecord(*record);
}

void ProductPageView::showRecord(const pf::CodingPtr &record)
{
    if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(record)) {
        setImageId(serverImage->imageId);
        return;
    }
    const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(record);
    if (!draftImage)
        return;
    // The picture on the device wins over the server's. With neither a picture nor an id, the null
    // image still goes to setUIImage, which empties the view and brings the loading text back.
    const QImage onDevice = draftImage->showImage();
    if (!onDevice.isNull() || draftImage->imageId.isEmpty())
        setUIImage(onDevice);
    else
        setImageId(draftImage->imageId);
}

void ProductPageView::setUIImage(const pf::Image &image)
{
    m_imageIdAwaitingSize.clear();
    m_imageView->setImage(image);
    fitShownImage();
}

void ProductPageView::fitShownImage()
{
    // Reads the size back from the image view, so the picture has to be set before this runs.
    m_imageView->setContentMode(contentModeForImageSize(m_imageView->image().size()));
    m_loadingLabel->setHidden(!m_imageView->image().isNull());
}

pf::ImageView::ContentMode ProductPageView::contentModeForImageSize(const QSizeF &size) const
{
    const QSizeF page = m_imageView->bounds().size();
    // On a page 320 by 400, a picture of 300 by 200 stays centred at its own size, while one of
    // 640 by 200 is scaled to 320 by 100. A picture exactly as large as the page needs no scaling
    // and stays centred.
    if (size.width() > page.width() || size.height() > page.height())
        return pf::ImageView::ContentMode::ScaleAspectFit;
    return pf::ImageView::ContentMode::Center;
}

void ProductPageView::setImageId(const QString &imageId)
{
    const QSizeF page = m_imageView->bounds().size();
    // Asked without a size, the server and the decoder would give the full picture.
    m_imageIdAwaitingSize = page.isEmpty() ? imageId : QString();
    if (page.isEmpty()) {
        // The earlier load is cancelled and its picture removed, so a page waiting for its size
        // does not show the previous source.
        m_imageView->cancelImageLoad();
        m_imageView->setImage(pf::Image());
        return;
    }
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(imageId, qint32(page.width()), qint32(page.height()));
    request.fit = true;
    request.options = pf::ImageLoader::Option::RetryFailed;
    // The load may finish after the page is gone; the QPointer is null by then and the result is
    // dropped.
    request.completion = [page = QPointer<ProductPageView>(this)](const pf::ImageLoadResult &result) {
        // A picture from memory was fitted at the call.
        if (!page || result.source == pf::ImageLoadResult::Source::Memory)
            return;
        if (result.succeeded()) {
            page->setUIImage(result.image);
            return;
        }
        // An error without a domain counts as none and reaches the diagnostic as nullopt.
        const bool hasError = !result.error.domain().isEmpty();
        PRINT_FAILURE_DIAGNOSTIC(
            FailureDiagnostic::describe(QJsonValue(), hasError ? std::optional(result.error) : std::nullopt));
    };
    m_imageView->loadImage(request);
    // From memory the picture shows at once: fitted now, not a turn later when its completion runs.
    if (!m_imageView->remoteImage().isLoading())
        fitShownImage();
}

void ProductPageView::layoutSubviews()
{
    const QSizeF natural = m_loadingLabel->sizeThatFits(QSizeF());
    // Rounded up so the text is not cut: a label 61.2 wide becomes 62 and starts at (320 - 62) / 2
    // = 129 on a page 320 wide.
    const QSizeF size(std::ceil(natural.width()), std::ceil(natural.height()));
    const QPointF origin((bounds().width() - size.width()) / 2, (bounds().height() - size.height()) / 2);
    m_loadingLabel->setFrame(QRectF(origin, size));
    // Taken out by value: setImageId resets the member it would otherwise be reading.
    if (!m_imageIdAwaitingSize.isNull() && !m_imageView->bounds().isEmpty())
        setImageId(std::exchange(m_imageIdAwaitingSize, QString()));
}
