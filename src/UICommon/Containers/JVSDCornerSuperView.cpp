#include "UICommon/Containers/JVSDCornerSuperView.h"

#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/AlphaBlur.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/Drawing/JVSDUtilitiesPaths.h"
#include "UIUtils/Images/JVSDImageCache.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

enum CornerIndex { TopLeft, TopRight, BottomLeft, BottomRight };

// Which pieces a style shows; nullopt for a style that leaves them as they are.
std::optional<std::array<bool, 4>> shownCorners(qint32 style)
{
    switch (style) {
    case 0:
        return std::array<bool, 4>{true, true, true, true};
    case 1:
    case 4:
        return std::array<bool, 4>{true, true, false, false};
    case 2:
    case 5:
        return std::array<bool, 4>{false, false, true, true};
    case 3:
        return std::array<bool, 4>{false, false, false, false};
    default:
        return std::nullopt;
    }
}

QImage newBitmap(const QSizeF &size, qreal scale)
{
    QImage bitmap(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
                  QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    bitmap.setDevicePixelRatio(scale);
    return bitmap;
}

} // namespace

JVSDCornerSuperView::JVSDCornerSuperView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    for (pf::ImageView *&corner : m_corners)
        corner = new pf::ImageView(this);
}

JVSDCornerSuperView::~JVSDCornerSuperView()
{
    delete m_shadowView;
}

pf::ImageView *JVSDCornerSuperView::shadowView() const
{
    return m_shadowView;
}

bool JVSDCornerSuperView::isMaskView(const pf::View *view) const
{
    if (!view)
        return false;
    return std::find(std::begin(m_corners), std::end(m_corners), view) != std::end(m_corners)
        || view == m_shadowView.data();
}

QList<pf::View *> JVSDCornerSuperView::contentSubviews() const
{
    QList<pf::View *> content;
    for (pf::View *subview : subviews()) {
        if (!isMaskView(subview))
            content.append(subview);
    }
    return content;
}

void JVSDCornerSuperView::didAddSubview(pf::View *subview)
{
    if (isMaskView(subview) || !m_corners[BottomRight])
        return;
    // Content goes below the corner pieces, however late it comes.
    for (pf::ImageView *corner : m_corners)
        bringSubviewToFront(corner);
}

QPainterPath JVSDCornerSuperView::newCornerPathAtPoint(const QPointF &point, qreal radius, const QTransform &transform)
{
    QPainterPath path(point);
    path.lineTo(point.x(), point.y() + radius);
    // From the left of the rounding's centre up to its top, bulging towards the corner.
    path.arcTo(QRectF(point.x(), point.y(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(point);
    return transform.map(path);
}

pf::Image JVSDCornerSuperView::topLeftCornerImage(qreal radius, const QColor &color, qreal scale)
{
    if (radius <= 0)
        return {};
    QImage bitmap = newBitmap(QSizeF(radius, radius), scale);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(newCornerPathAtPoint(QPointF(0, 0), radius), color);
    painter.end();
    return pf::Image(bitmap, scale);
}

QString JVSDCornerSuperView::cornerCacheKey(const QString &key, qreal radius)
{
    return key + QStringLiteral("{%1, %2}").arg(radius).arg(radius);
}

QString JVSDCornerSuperView::shadowCacheKey(const QString &key, qreal radius)
{
    return key + QStringLiteral("shadow{%1, %2}").arg(radius).arg(radius);
}

void JVSDCornerSuperView::setCornerImageWithLeftTopImage(const pf::Image &image)
{
    const std::optional<std::array<bool, 4>> shown = shownCorners(m_cornerStyle);
    if (!shown)
        return;
    for (int index = 0; index < 4; ++index)
        m_corners[index]->setHidden(!(*shown)[size_t(index)]);
    const qreal r = m_cornerRadius;
    const QRectF b = bounds();
    struct Placement
    {
        CornerIndex index;
        QRectF frame;
        pf::Image::Orientation orientation;
    };
    const Placement placements[] = {
        {TopLeft, QRectF(0, 0, r, r), pf::Image::Orientation::Up},
        {TopRight, QRectF(b.width() - r, 0, r, r), pf::Image::Orientation::Right},
        {BottomRight, QRectF(b.width() - r, b.height() - r, r, r), pf::Image::Orientation::Down},
        {BottomLeft, QRectF(0, b.height() - r, r, r), pf::Image::Orientation::Left},
    };
    for (const Placement &placement : placements) {
        if (!(*shown)[size_t(placement.index)])
            continue;
        m_corners[placement.index]->setFrame(placement.frame);
        m_corners[placement.index]->setImage(image.withOrientation(placement.orientation));
    }
}

void JVSDCornerSuperView::showCorner()
{
    showCornerWithKey(QString());
}

void JVSDCornerSuperView::showCornerWithKey(const QString &key)
{
    const qreal radius = m_cornerRadius;
    const QString cacheKey = key.isEmpty() ? QString() : cornerCacheKey(key, radius);
    if (!cacheKey.isEmpty()) {
        const pf::Image cached = JVSDImageCache::sharedImageCache().imageForKey(cacheKey);
        if (!cached.isNull()) {
            setCornerImageWithLeftTopImage(cached);
            return;
        }
    }
    const QColor color = m_cornerColor;
    const qreal scale = pf::Screen::main().scale();
    pf::BackgroundQueue::run([radius, color, scale] { return topLeftCornerImage(radius, color, scale); }, this,
                             [this, cacheKey](const pf::Image &image) {
                                 if (!cacheKey.isEmpty())
                                     JVSDImageCache::sharedImageCache().setImage(image, cacheKey);
                                 setCornerImageWithLeftTopImage(image);
                             });
}

pf::Image JVSDCornerSuperView::shadowImage(const QSizeF &containerSize, const QRectF &centerBounds,
                                           const QSizeF &offset, qreal blur, const QColor &color, qint32 style,
                                           qreal radius, qreal scale)
{
    const std::optional<QPainterPath> shape
        = JVSDUtilitiesPaths::newPathWithRect(centerBounds, ImageCornerStyle(style), radius);
    if (!shape || containerSize.isEmpty())
        return {};
    // The shape's silhouette, blurred and shifted, in the shadow's colour.
    // Straight alpha over the colour everywhere, so that blurring the alpha keeps the colour.
    QImage silhouette = newBitmap(containerSize, scale).convertToFormat(QImage::Format_ARGB32);
    QColor clear = color;
    clear.setAlpha(0);
    silhouette.fill(clear);
    {
        QPainter painter(&silhouette);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillPath(shape->translated(offset.width(), offset.height()), color);
    }
    pf::AlphaBlur::boxBlur(silhouette, int(std::ceil(blur * scale)));
    // Then the shape cut out, so that only the shadow around it remains.
    QImage result = newBitmap(containerSize, scale);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outside;
    outside.addRect(QRectF(QPointF(0, 0), containerSize));
    outside.addPath(*shape);
    outside.setFillRule(Qt::OddEvenFill);
    painter.setClipPath(outside);
    painter.drawImage(QPointF(0, 0), silhouette);
    painter.end();
    return pf::Image(result, scale);
}

void JVSDCornerSuperView::setShadowOffset(const QSizeF &offset, qreal blur, const QColor &color)
{
    drawShadow(QString(), offset, blur, color);
}

void JVSDCornerSuperView::setShadowKey(const QString &key, const QSizeF &offset, qreal blur, const QColor &color)
{
    drawShadow(key, offset, blur, color);
}

void JVSDCornerSuperView::drawShadow(const QString &key, const QSizeF &offset, qreal blur, const QColor &color)
{
    const QString cacheKey = key.isEmpty() ? QString() : shadowCacheKey(key, m_cornerRadius);
    if (!cacheKey.isEmpty()) {
        const pf::Image cached = JVSDImageCache::sharedImageCache().imageForKey(cacheKey);
        if (!cached.isNull()) {
            installShadow(cached);
            return;
        }
    }
    const QSizeF container = bounds().size() + QSizeF(2 * ShadowOutset, 2 * ShadowOutset);
    const QRectF center(ShadowOutset, ShadowOutset, bounds().width(), bounds().height());
    const qint32 style = m_cornerStyle;
    const qreal radius = m_cornerRadius;
    const qreal scale = pf::Screen::main().scale();
    pf::BackgroundQueue::run(
        [=] { return shadowImage(container, center, offset, blur, color, style, radius, scale); }, this,
        [this, cacheKey](const pf::Image &image) {
            if (!cacheKey.isEmpty())
                JVSDImageCache::sharedImageCache().setImage(image, cacheKey);
            installShadow(image);
        });
}

void JVSDCornerSuperView::installShadow(const pf::Image &image)
{
    if (!m_shadowView)
        m_shadowView = new pf::ImageView;
    m_shadowView->setImage(image);
    placeShadow();
}

void JVSDCornerSuperView::placeShadow()
{
    if (!m_shadowView || !superview())
        return;
    if (m_shadowView->superview() != superview())
        superview()->insertSubviewBelow(m_shadowView, this);
    m_shadowView->setFrame(frame().adjusted(-ShadowOutset, -ShadowOutset, ShadowOutset, ShadowOutset));
}

void JVSDCornerSuperView::layoutSubviews()
{
    placeShadow();
}
