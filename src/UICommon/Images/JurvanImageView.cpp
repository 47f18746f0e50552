#include "UICommon/Images/JurvanImageView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Images/CoveringImage.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/Drawing/JVSDUtilitiesPaths.h"
#include "UIUtils/Images/JVSDUtilitiesAvatars.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace {

const QString PlaceholderPatternName = QStringLiteral("image_placeholder.png");
const QString SecureLessPrefix = QStringLiteral("http://");

} // namespace

JurvanImageView::JurvanImageView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    init(QColor());
}

JurvanImageView::JurvanImageView(const QRectF &frame, const QColor &color, QWidget *parent) : pf::View(frame, parent)
{
    init(color);
}

JurvanImageView *JurvanImageView::withBorderStyle(const QRectF &frame, qint32 borderStyle, QWidget *parent)
{
    auto *view = new JurvanImageView(frame, parent);
    view->m_borderImageStyle = borderStyle;
    view->m_borderColor = QColor();
    view->m_cornerStyle = 0;
    return view;
}

JurvanImageView::~JurvanImageView()
{
    m_load.cancel();
    delete m_frameView;
}

void JurvanImageView::init(const QColor &backColor)
{
    m_backColor = backColor;
    m_placeholderPattern = UIImageThemes::imageWithCurrentThemeNamed(PlaceholderPatternName);
    m_imageView = new pf::ImageView(bounds(), this);
    m_imageView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(pf::ImageView::ContentMode(m_contentMode));
}

void JurvanImageView::displayImageId(const QString &imageId, const QSizeF &constrainedSize, int contentMode)
{
    if (imageId.isEmpty() || imageId.startsWith(SecureLessPrefix))
        return;
    if (imageId == m_imageId && m_imageHasDisplayed)
        return;
    if (imageId != m_imageId) {
        m_imageView->setImage({});
        m_imageHasDisplayed = false;
        checkExistedBorderStyleImage();
    }
    m_imageId = imageId;
    setImageViewContentMode(contentMode);
    const QUrl url = ImageURLs::imageURLWithImageId(imageId, constrainedSize);
    if (url.isEmpty())
        return;
    const pf::ImageDecoder::Target target{m_imageView->bounds().size(), pf::Screen::main().scale()};
    // Rows reused while scrolling ask again for pictures held in memory: no need to ask the disk.
    if (pf::ImageLoader::shared()->cachedImage(url, target).isNull() && !ImageCacheAccess::isCachedImageForURL(url))
        addSubLoadingView();
    m_load.cancel();
    QPointer<JurvanImageView> self(this);
    m_load = pf::ImageLoader::shared()->load(url, target, pf::ImageLoader::Option::RetryFailed,
                                             [self, imageId](const pf::ImageLoadResult &result) {
                                                 if (self)
                                                     self->imageDidLoad(imageId, result.image);
                                             });
}

void JurvanImageView::displayImageId(const QString &imageId, int contentMode)
{
    displayImageId(imageId, QSizeF(), contentMode);
}

void JurvanImageView::displayImageId(const QString &imageId)
{
    displayImageId(imageId, QSizeF(), m_contentMode);
}

void JurvanImageView::displayDownloadImageId(const QString &imageId)
{
    if (imageId == m_imageId)
        displayImageId(imageId);
}

void JurvanImageView::imageDidLoad(const QString &requestedId, const pf::Image &image)
{
    m_imageView->setHidden(true);
    if (requestedId != m_imageId)
        return;
    // A failed picture may be asked for again: the flag only ever tells about the current id.
    if (image.isNull()) {
        m_imageHasDisplayed = false;
        return;
    }
    const QSizeF viewSize = m_imageView->bounds().size();
    const qreal scale = pf::Screen::main().scale();
    pf::BackgroundQueue::run([image, viewSize, scale] { return CoveringImage::redrawn(image, viewSize, scale); },
                             this,
                             [this, requestedId](const pf::Image &redrawn) { showRedrawnImage(requestedId, redrawn); });
}

void JurvanImageView::showRedrawnImage(const QString &requestedId, const pf::Image &image)
{
    // A view reused for another id before the redraw ended must not show this one.
    if (image.isNull() || requestedId != m_imageId)
        return;
    showLoadedImage(image);
}

void JurvanImageView::showLoadedImage(const pf::Image &image)
{
    removeLoadingView();
    showBackColor(false);
    displayBorderImageByStyle();
    m_imageView->setImage(image);
    m_imageView->setHidden(false);
    m_imageHasDisplayed = true;
}

void JurvanImageView::displayLocalImageWithURL(const QString &filePath)
{
    m_load.cancel();
    const QSizeF viewSize = m_imageView->bounds().size();
    pf::BackgroundQueue::run(
        [filePath, viewSize] {
            QFile file(filePath);
            if (!file.open(QIODevice::ReadOnly))
                return pf::Image();
            return CoveringImage::rescaled(pf::Image::fromData(file.readAll()), viewSize);
        },
        this,
        [this](const pf::Image &image) {
            if (image.isNull())
                return;
            m_imageView->setContentMode(pf::ImageView::ContentMode(m_contentMode));
            showLoadedImage(image);
        });
}

void JurvanImageView::clearImage()
{
    showBackColor(true);
    delete m_frameView;
    m_imageView->setImage({});
    m_imageId = QString();
    m_imageHasDisplayed = false;
}

pf::ActivityIndicator *JurvanImageView::loadingView() const
{
    return m_loadingView;
}

void JurvanImageView::setImageViewContentMode(int mode)
{
    m_contentMode = mode;
    m_imageView->setContentMode(pf::ImageView::ContentMode(mode));
}

void JurvanImageView::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    setBorderImageView();
}

void JurvanImageView::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    setBorderImageView();
}

void JurvanImageView::setCornerStyle(qint32 style)
{
    m_cornerStyle = style;
    setBorderImageView();
    applyCornerMask();
}

void JurvanImageView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    if (radius > 0 && m_cornerStyle == qint32(ImageCornerStyle::None))
        m_cornerStyle = qint32(ImageCornerStyle::Default);
    setBorderImageView();
    applyCornerMask();
}

pf::Image JurvanImageView::drawBorderImageWithBounds(const QColor &color, qreal width, qint32 style,
                                                     qreal radius) const
{
    if (width == 0)
        return {};
    return JVSDUtilitiesDrawing::borderImageWithRect(bounds(), Qt::transparent, color, width,
                                                     ImageCornerStyle(style), radius);
}

void JurvanImageView::setBorderImageView()
{
    if (m_borderWidth == 0)
        return;
    if (!m_borderImageView) {
        m_borderImageView = new pf::ImageView(bounds(), this);
        m_borderImageView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    }
    const quint64 generation = ++m_borderGeneration;
    const QRectF rect(QPointF(0, 0), bounds().size());
    const QColor color = m_borderColor;
    const qreal width = m_borderWidth;
    const auto style = ImageCornerStyle(m_cornerStyle);
    const qreal radius = m_cornerRadius;
    pf::BackgroundQueue::run(
        [rect, color, width, style, radius] {
            return JVSDUtilitiesDrawing::borderImageWithRect(rect, Qt::transparent, color, width, style, radius);
        },
        this,
        [this, generation](const pf::Image &border) {
            if (generation == m_borderGeneration && m_borderImageView)
                m_borderImageView->setImage(border);
        });
}

void JurvanImageView::applyCornerMask()
{
    const auto path = JVSDUtilitiesPaths::newPathWithRect(QRectF(QPointF(0, 0), bounds().size()),
                                                          ImageCornerStyle(m_cornerStyle), m_cornerRadius);
    const bool square = m_cornerStyle == qint32(ImageCornerStyle::None);
    setMaskPath(path && !square ? *path : QPainterPath());
}

void JurvanImageView::addSubLoadingView()
{
    if (bounds().width() <= LoadingViewMinimumSide || bounds().height() <= LoadingViewMinimumSide)
        return;
    showBackColor(true);
    if (!m_loadingView) {
        m_loadingView = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, this);
        m_loadingView->setFrame(QRectF(QPointF(0, 0), m_loadingView->sizeThatFits({})));
    }
    m_loadingView->setCenter(bounds().center());
    m_loadingView->startAnimating();
}

void JurvanImageView::removeLoadingView()
{
    if (!m_loadingView)
        return;
    m_loadingView->stopAnimating();
    delete m_loadingView;
}

bool JurvanImageView::hasFrameImage(qint32 borderImageStyle)
{
    return borderImageStyle == JVSDUtilitiesAvatars::BorderStyleStand
        || borderImageStyle == JVSDUtilitiesAvatars::BorderStyleStandAlternate;
}

void JurvanImageView::displayBorderImageByStyle()
{
    if (!hasFrameImage(m_borderImageStyle))
        return;
    // The frame reaches 1 point past the picture; a view here cannot draw outside itself, so the
    // frame sits above it in its superview when it has one.
    pf::View *holder = superview() ? superview() : this;
    if (!m_frameView) {
        m_frameView = new pf::ImageView;
        m_frameView->setTag(BorderStyleImageTag);
    }
    if (m_frameView->superview() != holder)
        holder->addSubview(m_frameView);
    else
        holder->bringSubviewToFront(m_frameView);
    const QRectF picture = holder == this ? m_imageView->frame() : convertRectTo(m_imageView->frame(), holder);
    m_frameView->setFrame(picture.adjusted(-1, -1, 1, 1));
    m_frameView->setHidden(false);
    m_frameView->setImage(JVSDUtilitiesAvatars::imageResizedForBorderImageStyleType(m_borderImageStyle));
}

void JurvanImageView::checkExistedBorderStyleImage()
{
    if (!hasFrameImage(m_borderImageStyle) || !m_frameView)
        return;
    m_frameView->setHidden(true);
    showBackColor(true);
}

void JurvanImageView::showBackColor(bool shows)
{
    if (m_showsBackColor == shows)
        return;
    m_showsBackColor = shows;
    update();
}

void JurvanImageView::draw(QPainter &painter)
{
    if (!m_showsBackColor)
        return;
    if (m_backColor.isValid()) {
        painter.fillRect(bounds(), m_backColor);
        return;
    }
    if (m_placeholderPattern.isNull())
        return;
    QPixmap tile = QPixmap::fromImage(m_placeholderPattern.uprightBitmap());
    tile.setDevicePixelRatio(m_placeholderPattern.scale());
    painter.drawTiledPixmap(bounds(), tile);
}
