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
    return view.m_alpha < 1.0 || view.m_transform.type() > QTransform::TxTranslate
        || (view.m_shadowOpacity > 0 && view.m_shadowColor.alpha() > 0)
        || (view.m_clipsToBounds && view.m_cornerRadius > 0 && !roundsOwnCorners(view)) || !view.m_maskPath.isEmpty();
}

void ViewCompositor::refresh()
{
    updateBoundingRect();
    update();
}

QTransform ViewCompositor::displayTransform() const
{
    const QTransform t = m_view->transform();
    if (t.type() <= QTransform::TxTranslate)
        return QTransform();
    const QPointF centre = m_view->pointToWidget(m_view->bounds().center());
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * ViewGeometry::linearPart(t)
        * QTransform::fromTranslate(centre.x() + t.dx(), centre.y() + t.dy());
}

QRectF ViewCompositor::boundingRectFor(const QRectF &sourceRect) const
{
    QRectF rect = displayTransform().mapRect(sourceRect);
    if (m_view->shadowOpacity() > 0) {
        const qreal blur = m_view->shadowRadius() * 2;
        const QSizeF offset = m_view->shadowOffset();
        rect |= rect.translated(offset.width(), offset.height()).adjusted(-blur, -blur, blur, blur);
    }
    return rect;
}

QImage ViewCompositor::shadowImage(const QPixmap &source) const
{
    const qreal dpr = source.devicePixelRatio();
    const int pad = qCeil(m_view->shadowRadius() * 2 * dpr);
    QImage image(source.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.drawPixmap(pad, pad, source);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor colour = m_view->shadowColor();
        colour.setAlphaF(1.0);
        p.fillRect(image.rect(), colour);
    }
    AlphaBlur::boxBlur(image, qRound(m_view->shadowRadius() * dpr / 1.7));
    image.setDevicePixelRatio(dpr);
    return image;
}

void ViewCompositor::draw(QPainter *painter)
{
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
        const QImage shadow = shadowImage(pixmap);
        const qreal dpr = pixmap.devicePixelRatio();
        const qreal pad = qCeil(m_view->shadowRadius() * 2 * dpr) / dpr;
        const QSizeF shift = m_view->shadowOffset();
        painter->setOpacity(alpha * m_view->shadowOpacity() * m_view->shadowColor().alphaF());
        painter->drawImage(QPointF(offset) + QPointF(shift.width() - pad, shift.height() - pad),
                           shadow);
    }
    if (m_view->clipsToBounds() && m_view->cornerRadius() > 0) {
        QPainterPath path;
        const QRectF rect(m_view->pointToWidget(m_view->bounds().topLeft()), m_view->bounds().size());
        path.addRoundedRect(rect, m_view->cornerRadius(), m_view->cornerRadius());
        painter->setClipPath(path, Qt::IntersectClip);
    }
    if (!m_view->maskPath().isEmpty()) {
        const QPointF origin = m_view->pointToWidget(m_view->bounds().topLeft()) - m_view->bounds().topLeft();
        painter->setClipPath(m_view->maskPath().translated(origin), Qt::IntersectClip);
    }
    painter->setOpacity(alpha);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

} // namespace pf
