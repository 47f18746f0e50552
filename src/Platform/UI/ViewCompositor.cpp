/*
 * Takes the view's rendered subtree as one pixmap and draws it back with the transform, shadow,
 * clips and opacity that the view asks for. Everything is read from the view at draw time; the
 * compositor itself keeps just one blurred shadow, for views whose silhouette is a plain opaque
 * rectangle. Other silhouettes are blurred again on each draw. The bounding rectangle and the
 * drawing share one transform, so refresh() must follow a change to the view's look.
 */
#include "Platform/UI/ViewCompositor.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/AlphaBlur.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewGeometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pf {

namespace {
int blurs = 0;

// An image view without subviews draws its picture rounded itself (ImageView::draw), from a
// picture rounded once: no compositor has to clip it on every frame.
bool roundsOwnCorners(const View &view)
{
    return qobject_cast<const ImageView *>(&view) && view.subviews().isEmpty();
}

} // namespace

ViewCompositor::ViewCompositor(View *view) : QGraphicsEffect(view), m_view(view) {}

bool ViewCompositor::isNeededFor(const View &view)
{
    // A pure translation does not count, and displayTransform() accordingly answers the identity
    // for one.
    return view.m_alpha < 1.0 || view.m_transform.type() > QTransform::TxTranslate
        || (view.m_shadowOpacity > 0 && view.m_shadowColor.alpha() > 0)
        || (view.m_clipsToBounds && view.m_cornerRadius > 0 && !roundsOwnCorners(view)) || !view.m_maskPath.isEmpty();
}

void ViewCompositor::refresh()
{
    // The area comes first: the effect has to announce its new extent before the repaint, or a
    // grown shadow or scale could be cut at the old one.
    updateBoundingRect();
    update();
}

QTransform ViewCompositor::displayTransform() const
{
    const QTransform t = m_view->transform();
    if (t.type() <= QTransform::TxTranslate)
        return QTransform();
    const QPointF centre = m_view->pointToWidget(m_view->bounds().center());
    // Factors apply from left to right: centre to the origin, scale or rotate, then back with the
    // translation added. With centre (50, 20), scale 2 and dx 10, the point (60, 20) goes to (10,
    // 0), (20, 0) and finally (80, 20).
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * ViewGeometry::linearPart(t)
        * QTransform::fromTranslate(centre.x() + t.dx(), centre.y() + t.dy());
}

QRectF ViewCompositor::boundingRectFor(const QRectF &sourceRect) const
{
    QRectF rect = displayTransform().mapRect(sourceRect);
    if (m_view->shadowOpacity() > 0) {
        const qreal blur = m_view->shadowRadius() * 2;
        const QSizeF offset = m_view->shadowOffset();
        // For a 100 by 50 rectangle at the origin, radius 4 and offset (0, 2), the shadow spans
        // (-8, -6) to (108, 60). Uniting it with the view's own rectangle keeps both inside when
        // the offset is large.
        rect |= rect.translated(offset.width(), offset.height()).adjusted(-blur, -blur, blur, blur);
    }
    return rect;
}

int ViewCompositor::shadowBlurs()
{
    return blurs;
}

// The view's background fills its bounds, so its silhouette is its bounds whatever it shows.
bool ViewCompositor::hasRectangularSilhouette() const
{
    return m_view->cornerRadius() <= 0 && m_view->maskPath().isEmpty() && m_view->backgroundColor().isValid()
        && m_view->backgroundColor().alpha() == 255;
}

// The source's alpha, tinted with the shadow colour and blurred, with room for the blur around it.
QImage ViewCompositor::shadowImage(const QImage &silhouette, qreal dpr) const
{
    ++blurs;
    // The margin is in device pixels, so radius 4 at ratio 2 gives 16 on each side.
    const int pad = qCeil(m_view->shadowRadius() * 2 * dpr);
    QImage image(silhouette.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.drawImage(pad, pad, silhouette);
        // SourceIn keeps the alpha already painted and replaces its colour. The shadow colour goes
        // in fully opaque because drawShadow() applies its alpha as opacity; using it here too
        // would count it twice.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor colour = m_view->shadowColor();
        colour.setAlphaF(1.0);
        p.fillRect(image.rect(), colour);
    }
    AlphaBlur::boxBlur(image, qRound(m_view->shadowRadius() * dpr / 1.7));
    image.setDevicePixelRatio(dpr);
    return image;
}

const QImage &ViewCompositor::boundsShadow(QSize size, qreal dpr)
{
    // Offset, opacity and the colour's alpha are left out of the key because drawShadow() applies
    // them, so fading or moving a shadow reuses the blurred image.
    const ShadowKey key{size, dpr, m_view->shadowRadius(), m_view->shadowColor().rgb()};
    if (m_boundsShadow.isNull() || !(key == m_boundsShadowKey)) {
        QImage bounds(size, QImage::Format_ARGB32);
        bounds.fill(Qt::black);
        bounds.setDevicePixelRatio(dpr); // as the source's pixmap, so both are drawn alike
        m_boundsShadow = shadowImage(bounds, dpr);
        m_boundsShadowKey = key;
    }
    return m_boundsShadow;
}

void ViewCompositor::drawShadow(QPainter *painter, const QImage &shadow, QPointF origin, qreal alpha) const
{
    const qreal dpr = shadow.devicePixelRatio();
    // Repeats the rounding of shadowImage() to find the margin in logical units: radius 1.1 at
    // ratio 2 gives 5 pixels, so 2.5 and not 2.2.
    const qreal pad = qCeil(m_view->shadowRadius() * 2 * dpr) / dpr;
    const QSizeF shift = m_view->shadowOffset();
    painter->save();
    painter->setOpacity(alpha * m_view->shadowOpacity() * m_view->shadowColor().alphaF());
    painter->drawImage(origin + QPointF(shift.width() - pad, shift.height() - pad), shadow);
    painter->restore();
}

void ViewCompositor::draw(QPainter *painter)
{
    // Fully transparent, shadow included: rendering the subtree offscreen would show nothing
    // (a row's folded actions, waiting at alpha 0 to fade in).
    if (m_view->alpha() <= 0)
        return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (pixmap.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setWorldTransform(displayTransform(), true);
    const qreal alpha = m_view->alpha();
    if (m_view->shadowOpacity() > 0) {
        const qreal dpr = pixmap.devicePixelRatio();
        if (hasRectangularSilhouette()) {
            // At the bounds' own place: a view at a fractional position has a wider widget.
            const QPointF bounds = m_view->pointToWidget(m_view->bounds().topLeft());
            const QSize pixels = (m_view->bounds().size() * dpr).toSize();
            drawShadow(painter, boundsShadow(pixels, dpr),
                       QPointF(offset) + bounds - sourceBoundingRect(Qt::LogicalCoordinates).topLeft(), alpha);
        } else {
            drawShadow(painter, shadowImage(pixmap.toImage(), dpr), QPointF(offset), alpha);
        }
    }
    // The clips are set after the shadow is drawn, since the shadow lies mostly outside them.
    // Rounded corners and mask intersect when both are present.
    if (m_view->clipsToBounds() && m_view->cornerRadius() > 0) {
        QPainterPath path;
        const QRectF rect(m_view->pointToWidget(m_view->bounds().topLeft()), m_view->bounds().size());
        path.addRoundedRect(rect, m_view->cornerRadius(), m_view->cornerRadius());
        painter->setClipPath(path, Qt::IntersectClip);
    }
    if (!m_view->maskPath().isEmpty()) {
        // The mask path is in bounds coordinates. If a bounds origin of (0, 30) lands at widget
        // point (0, 0), the path moves by (0, -30).
        const QPointF origin = m_view->pointToWidget(m_view->bounds().topLeft()) - m_view->bounds().topLeft();
        painter->setClipPath(m_view->maskPath().translated(origin), Qt::IntersectClip);
    }
    // Opacity acts on the flattened picture, so overlapping subviews fade as one and do not show
    // through each other.
    painter->setOpacity(alpha);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

} // namespace pf
