#include "UICommon/Images/TapDetectedImageView.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/RawTouchRecognizer.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Images/TapDetectedImageViewDataSource.h"
#include "UICommon/Images/TapDetectedImageViewDelegate.h"

TapDetectedImageView::TapDetectedImageView(const QRectF &frame, TapDetectedImageViewDataSource *dataSource,
                                           QWidget *parent)
    : pf::ScrollView(frame, parent), m_dataSource(dataSource)
{
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setDecelerationRate(DecelerationRateFast);
    setDelegate(this);
    setMaximumZoomScale(kMaximumZoomScale);
    setMinimumZoomScale(1.0);
    addGestureRecognizer(new pf::RawTouchRecognizer(this));
    auto *longPress = new pf::LongPressGestureRecognizer;
    longPress->addAction([this](pf::GestureRecognizer *recognizer) {
        if (recognizer->state() == pf::GestureRecognizer::State::Began && m_tapDelegate)
            m_tapDelegate->tapDetectedImageViewGotLongPressAtPoint(this, recognizer->locationInView(this));
    });
    addGestureRecognizer(longPress);
}

pf::ImageView *TapDetectedImageView::backgroundImageView()
{
    if (!m_backgroundImageView) {
        m_backgroundImageView = new pf::ImageView(QRectF(QPointF(), bounds().size()));
        m_backgroundImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
        addSubview(m_backgroundImageView);
    }
    return m_backgroundImageView;
}

void TapDetectedImageView::setImageId(const QString &imageId)
{
    if (imageId == m_imageId && m_backgroundImageView)
        return;
    backgroundImageView();
    m_imageId = imageId;
    loadImageId(imageId);
}

void TapDetectedImageView::loadImageId(const QString &imageId)
{
    pf::RemoteImageSlot::Request request;
    request.options = pf::ImageLoader::Option::RetryFailed;
    if (imageId.startsWith(QLatin1String("loc"))) {
        request.url = ImageURLs::imageURLWithImageId(imageId, QSizeF());
        m_backgroundImageView->loadImage(request);
        return;
    }
    request.url = ImageURLs::imageURLWithImageId(imageId, 0, 0);
    // Fitted to the page, as it is shown unzoomed: a covering bitmap would be resampled on every frame.
    request.fit = true;
    if (!ImageCacheAccess::isCachedImageForURL(request.url))
        addSubLoadingView();
    QPointer<TapDetectedImageView> self(this);
    // A failed load leaves the indicator up: the picture may still come on a later visit.
    request.completion = [self](const pf::ImageLoadResult &result) {
        if (!self || !result.succeeded() || result.source == pf::ImageLoadResult::Source::Memory)
            return;
        self->pictureArrived();
    };
    m_backgroundImageView->loadImage(request);
    // From memory the picture shows at once: placed now, not a turn later when its completion runs.
    if (!m_backgroundImageView->remoteImage().isLoading())
        pictureArrived();
}

void TapDetectedImageView::pictureArrived()
{
    removeSubLoadingView();
    setNeedsLayout();
}

void TapDetectedImageView::setPicture(const Picture &picture)
{
    pf::ImageView *imageView = backgroundImageView();
    if (const auto *imageId = std::get_if<QString>(&picture)) {
        setImageId(*imageId);
    } else if (const auto *image = std::get_if<pf::Image>(&picture)) {
        imageView->setImage(*image);
        setNeedsLayout();
    } else if (const auto *record = std::get_if<pf::CodingPtr>(&picture)) {
        if (auto serverImage = std::dynamic_pointer_cast<JurvanImage>(*record))
            setImageId(serverImage->imageId);
        else if (auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(*record))
            UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draftImage);
    }
}

void TapDetectedImageView::addSubLoadingView()
{
    pf::MainQueue::post(this, [this] {
        // The picture may have come from memory meanwhile.
        if (m_loadingView || !m_backgroundImageView || !m_backgroundImageView->remoteImage().isLoading())
            return;
        m_loadingView = new pf::ActivityIndicator(pf::ActivityIndicator::Style::WhiteLarge);
        addSubview(m_loadingView);
        const QSizeF size = m_loadingView->frame().size();
        m_loadingView->setFrame(QRectF(QPointF(bounds().width() - size.width(), bounds().height() - size.height()) / 2, size));
        m_loadingView->setAutoresizingMask(FlexibleLeftMargin | FlexibleTopMargin);
        m_loadingView->startAnimating();
    });
}

void TapDetectedImageView::removeSubLoadingView()
{
    if (!m_loadingView)
        return;
    m_loadingView->stopAnimating();
    delete m_loadingView.data();
}

void TapDetectedImageView::setFrame(const QRectF &frame)
{
    pf::ScrollView::setFrame(frame);
    setZoomScale(1.0);
    setContentSize(bounds().size());
    backgroundImageView()->setFrame(QRectF(QPointF(), bounds().size()));
    setNeedsLayout();
}

void TapDetectedImageView::layoutSubviews()
{
    pf::ScrollView::layoutSubviews();
    if (!m_dataSource || !m_backgroundImageView)
        return;
    const QRectF frame = m_backgroundImageView->frame();
    const QSizeF boundSize = bounds().size();
    const pf::Image image = m_backgroundImageView->image();
    std::optional<QRectF> placed;
    if (!image.isNull())
        placed = m_dataSource->tapDetectedImageViewCenterFrameForImageSize(this, frame, boundSize, image.size());
    m_backgroundImageView->setFrame(placed.value_or(m_dataSource->tapDetectedImageViewCenterFrame(this, frame, boundSize)));
}

QRectF TapDetectedImageView::centeredFrame(const QRectF &frame, const QSizeF &boundSize)
{
    const qreal x = frame.width() < boundSize.width() ? (boundSize.width() - frame.width()) / 2 : 0;
    const qreal y = frame.height() < boundSize.height() ? (boundSize.height() - frame.height()) / 2 : 0;
    return QRectF(QPointF(x, y), frame.size());
}

QRectF TapDetectedImageView::zoomRectForScale(float scale, const QPointF &center) const
{
    const qreal width = frame().width() / scale;
    const qreal height = frame().height() / scale;
    return QRectF(center.x() - width / 2, center.y() - height / 2, width, height);
}

pf::View *TapDetectedImageView::viewForZoomingInScrollView(pf::ScrollView *)
{
    return m_backgroundImageView;
}

void TapDetectedImageView::rawTouchesBegan(const QList<pf::RawTouch> &, int viewTouchCount)
{
    m_singleTapTimer.stop();
    if (viewTouchCount > 1)
        m_multipleTouches = true;
    if (viewTouchCount > 2)
        m_twoFingerTapIsPossible = false;
}

void TapDetectedImageView::rawTouchesEnded(const QList<pf::RawTouch> &touches, int viewTouchCount)
{
    if (touches.isEmpty())
        return;
    const bool allEnded = touches.size() == viewTouchCount;
    if (!m_multipleTouches) {
        const pf::RawTouch &touch = touches.first();
        m_tapLocation = touch.location;
        if (touch.tapCount == 1)
            m_singleTapTimer.start(kSingleTapDelay, false, [this] { handleSingleTap(); });
        else if (touch.tapCount == 2)
            handleDoubleTap();
    } else if (m_twoFingerTapIsPossible) {
        twoFingerTouchEnded(touches, allEnded);
    }
    if (allEnded)
        resetTouchState();
}

void TapDetectedImageView::twoFingerTouchEnded(const QList<pf::RawTouch> &touches, bool allEnded)
{
    if (touches.size() == 2 && allEnded) {
        if (touches.at(0).tapCount == 1 && touches.at(1).tapCount == 1) {
            m_tapLocation = (touches.at(0).location + touches.at(1).location) / 2;
            handleTwoFingerTap();
        }
        return;
    }
    if (touches.size() != 1)
        return;
    const pf::RawTouch &touch = touches.first();
    if (!allEnded) {
        if (touch.tapCount == 1)
            m_tapLocation = touch.location;
        else
            m_twoFingerTapIsPossible = false;
    } else if (touch.tapCount == 1) {
        m_tapLocation = (m_tapLocation + touch.location) / 2;
        handleTwoFingerTap();
    }
}

void TapDetectedImageView::rawTouchesCancelled()
{
    resetTouchState();
}

void TapDetectedImageView::resetTouchState()
{
    m_twoFingerTapIsPossible = true;
    m_multipleTouches = false;
}

void TapDetectedImageView::handleSingleTap()
{
    if (m_tapDelegate)
        m_tapDelegate->tapDetectedImageViewGotSingleTapAtPoint(this, m_tapLocation);
}

void TapDetectedImageView::handleDoubleTap()
{
    if (m_tapDelegate && m_tapDelegate->tapDetectedImageViewGotDoubleTapAtPoint(this, m_tapLocation))
        return;
    const float scale = zoomScale() > 1.0 ? kDoubleTapZoomOutScale : kDoubleTapZoomInScale;
    zoomToRect(zoomRectForScale(scale, m_tapLocation), true);
}

void TapDetectedImageView::handleTwoFingerTap()
{
    if (m_tapDelegate)
        m_tapDelegate->tapDetectedImageViewGotTwoFingerTapAtPoint(this, m_tapLocation);
}
