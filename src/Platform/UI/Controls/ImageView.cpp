/*
 * Draws one picture, placed by the content mode, and chooses the cheapest way to paint it.
 * shownImage() picks between the animation frame, the highlighted picture and the still one;
 * draw() then takes the rounded cache, a plain pixel copy or smooth scaling, in that order.
 * Setters change state and ask for a repaint. A timer advances the animation, and remote pictures
 * arrive through m_remote into the same still picture.
 */
#include "Platform/UI/Controls/ImageView.h"

#include "Platform/UI/Images/RoundedImageCache.h"
#include "Platform/UI/PainterScale.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace pf {

namespace {

// A picture decoded for the place it is shown in covers the device pixels one for one there.
bool mapsPixelForPixel(const QPainter &painter, const Image &image, const QRectF &target)
{
    const QTransform device = painter.deviceTransform(); // logical to device pixels, all of it
    // Beyond scaling and shifting, a rotated or sheared painter matches no source pixels one for
    // one, and the two factors compared below would not describe it.
    if (image.isResizable() || device.type() > QTransform::TxScale)
        return false;
    const QSizeF pixels = image.size() * image.scale();
    // A picture of 100 points at scale 2 has 200 pixels; it matches a 100-point target on a
    // painter that doubles. Half a pixel of difference is left for rounding.
    return std::abs(target.width() * device.m11() - pixels.width()) < 0.5
           && std::abs(target.height() * device.m22() - pixels.height()) < 0.5;
}

// Such a picture is copied, not resampled: only the part inside the view, from whole source
// pixels, unsmoothed. Anything else would make the painter resample it, line by line on the
// thread pool, on every frame.
void drawPixelForPixel(QPainter &painter, const Image &image, const QRectF &target, const QRectF &bounds)
{
    const QImage bitmap = image.uprightBitmap();
    const QRectF shown = target.intersected(bounds);
    if (shown.isEmpty())
        return;
    // The target's width is not zero here, as an empty intersection has already returned.
    const qreal pixelsPerPoint = bitmap.width() / target.width();
    const QPoint origin = ((shown.topLeft() - target.topLeft()) * pixelsPerPoint).toPoint();
    const QSize size = (shown.size() * pixelsPerPoint).toSize();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Origin and size are rounded separately and together may reach a pixel past the bitmap, so
    // the source is cut to it.
    painter.drawImage(shown, bitmap, QRectF(QRect(origin, size).intersected(bitmap.rect())));
}

// The picture as the rounded view shows it, border included, rounded once at the painter's
// scale and copied.
void drawRounded(QPainter &painter, const Image &image, const QRectF &target, const View &view)
{
    const QRectF bounds = view.bounds();
    // The shape is described from a zero origin, so the target is shifted by the bounds' corner,
    // which is added again when drawing.
    const RoundedImageCache::Shape shape{bounds.size(), target.translated(-bounds.topLeft()), view.cornerRadius(),
                                         PainterScale::of(painter), view.borderWidth(), view.borderColor()};
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(bounds.topLeft(), RoundedImageCache::rounded(image, shape));
}

} // namespace

ImageView::ImageView(QWidget *parent) : View(parent)
{
    init();
}

ImageView::ImageView(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

ImageView::ImageView(const Image &image, QWidget *parent) : View(QRectF(QPointF(0, 0), image.size()), parent)
{
    init();
    m_image = image;
}

ImageView::~ImageView() = default;

void ImageView::init()
{
    setUserInteractionEnabled(false);
}

void ImageView::setImage(const Image &image)
{
    // A load still under way would otherwise replace this picture when it finishes.
    m_remote.cancel();
    showImage(image);
}

void ImageView::showImage(const Image &image)
{
    m_image = image;
    update();
}

void ImageView::setHighlightedImage(const Image &image)
{
    m_highlightedImage = image;
    update();
}

void ImageView::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    update();
}

// The first switch settles the size, the second the place; modes it does not name stay centred. A
// 200x100 picture in 100x100 bounds becomes 100x50 at y 25 with ScaleAspectFit, and 200x100 at x
// -50 with ScaleAspectFill. The placing modes keep the picture's own size, which may overhang the
// bounds.
QRectF ImageView::imageRect(ContentMode mode, const QSizeF &imageSize, const QRectF &bounds)
{
    if (imageSize.isEmpty())
        return {};
    QSizeF size = imageSize;
    switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
        return bounds;
    case ContentMode::ScaleAspectFit:
        size.scale(bounds.size(), Qt::KeepAspectRatio);
        break;
    case ContentMode::ScaleAspectFill:
        size.scale(bounds.size(), Qt::KeepAspectRatioByExpanding);
        break;
    default:
        break;
    }
    const qreal left = bounds.left();
    const qreal right = bounds.right() - size.width();
    const qreal centreX = bounds.center().x() - size.width() / 2;
    const qreal top = bounds.top();
    const qreal bottom = bounds.bottom() - size.height();
    const qreal centreY = bounds.center().y() - size.height() / 2;
    QPointF origin(centreX, centreY);
    switch (mode) {
    case ContentMode::Top: origin = {centreX, top}; break;
    case ContentMode::Bottom: origin = {centreX, bottom}; break;
    case ContentMode::Left: origin = {left, centreY}; break;
    case ContentMode::Right: origin = {right, centreY}; break;
    case ContentMode::TopLeft: origin = {left, top}; break;
    case ContentMode::TopRight: origin = {right, top}; break;
    case ContentMode::BottomLeft: origin = {left, bottom}; break;
    case ContentMode::BottomRight: origin = {right, bottom}; break;
    default: break;
    }
    return QRectF(origin, size);
}

void ImageView::setAnimationImages(const QList<Image> &images)
{
    // The running frame number belongs to the old list.
    stopAnimating();
    m_animationImages = images;
}

void ImageView::setAnimationDuration(qreal seconds)
{
    m_animationDuration = std::max<qreal>(0, seconds);
}

void ImageView::setAnimationRepeatCount(int count)
{
    m_repeatCount = std::max(0, count);
}

void ImageView::startAnimating()
{
    if (m_animationImages.isEmpty() || isAnimating())
        return;
    if (!m_animationTimer) {
        m_animationTimer = new QTimer(this);
        connect(m_animationTimer, &QTimer::timeout, this, &ImageView::advanceFrame);
    }
    // The duration covers a whole pass, not a frame; zero means 30 frames a second. Fifteen
    // pictures then take 0.5 s, or 33 ms each. The interval is at least 1 ms, because a zero timer
    // would fire on every turn of the event loop.
    const qreal duration = m_animationDuration > 0 ? m_animationDuration : m_animationImages.size() / 30.0;
    m_frame = 0;
    m_passes = 0;
    m_animationTimer->start(std::max(1, int(duration * 1000 / m_animationImages.size())));
    update();
}

void ImageView::stopAnimating()
{
    if (m_animationTimer)
        m_animationTimer->stop();
    update();
}

bool ImageView::isAnimating() const
{
    return m_animationTimer && m_animationTimer->isActive();
}

void ImageView::advanceFrame()
{
    if (++m_frame >= m_animationImages.size()) {
        m_frame = 0;
        // Passes are counted only under a limit; a repeat count of 0 runs until stopped. Three
        // pictures with a count of 2 stop on the sixth tick, and the still picture shows again.
        if (m_repeatCount > 0 && ++m_passes >= m_repeatCount) {
            stopAnimating();
            return;
        }
    }
    update();
}

void ImageView::loadImage(const RemoteImageSlot::Request &request)
{
    // The result goes to showImage(), since setImage() would cancel m_remote from within its own
    // callback. The size handed over is the one the view has now, so lay it out before loading.
    m_remote.load(request, bounds().size(), [this](const Image &image) { showImage(image); });
}

void ImageView::cancelImageLoad()
{
    m_remote.cancel();
}

QSizeF ImageView::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return m_image.size();
}

Image ImageView::shownImage() const
{
    // A running animation hides the highlighted picture as well.
    if (isAnimating())
        return m_animationImages.value(m_frame);
    return m_highlighted && !m_highlightedImage.isNull() ? m_highlightedImage : m_image;
}

bool ImageView::drawsRounded() const
{
    return clipsToBounds() && cornerRadius() > 0;
}

bool ImageView::drawsBorder() const
{
    // Has to agree with draw(): this is true just when drawRounded() paints the border into the
    // picture. Without a picture draw() returns early and paints no border.
    return drawsRounded() && !shownImage().isNull();
}

void ImageView::draw(QPainter &painter)
{
    const Image shown = shownImage();
    if (shown.isNull())
        return;
    const QRectF target = imageRect(m_contentMode, shown.size(), bounds());
    if (drawsRounded()) {
        drawRounded(painter, shown, target, *this);
        return;
    }
    if (mapsPixelForPixel(painter, shown, target)) {
        drawPixelForPixel(painter, shown, target, bounds());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    shown.draw(painter, target);
}

} // namespace pf
