#include "UICommon/RichText/RichTextLabelDisplay.h"

#include "Platform/UI/Images/AlphaBlur.h"
#include "Platform/UI/PainterScale.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

RichTextLabelDisplay::RichTextLabelDisplay(const QSizeF &boundsSize, std::shared_ptr<const RichTextFrame> frame,
                                           const QRectF &textRect, const QFont &labelFont)
    : m_valid(true), m_boundsSize(boundsSize), m_frame(std::move(frame)), m_textRect(textRect),
      m_transform(QTransform::fromTranslate(textRect.x(), textRect.y()))
{
    if (m_frame)
        m_decorations = RichTextDecorations(*m_frame, labelFont);
}

qsizetype RichTextLabelDisplay::characterIndexAt(const QPointF &point) const
{
    if (!m_frame || !m_textRect.contains(point))
        return RichTextFrame::NotFound;
    return m_frame->characterIndexAt(m_transform.inverted().map(point));
}

QRectF RichTextLabelDisplay::boundingRect(qsizetype location, qsizetype length) const
{
    if (!m_frame)
        return {};
    QRectF united;
    for (const QRectF &rect : m_frame->rectsForRange(location, length))
        united = united.united(m_transform.mapRect(rect));
    return united;
}

void RichTextLabelDisplay::draw(QPainter &painter, const QColor &textColor, const std::optional<Shadow> &shadow)
{
    if (!m_frame)
        return;
    painter.save();
    painter.setTransform(m_transform, true);
    if (shadow)
        paintShadow(painter, textColor, *shadow);
    paintContent(painter, textColor);
    painter.restore();
}

void RichTextLabelDisplay::paintContent(QPainter &painter, const QColor &textColor) const
{
    const bool clipped = !m_imageRooms.isEmpty();
    if (clipped) {
        QPainterPath room;
        room.addRect(QRectF(QPointF(-1e4, -1e4), QSizeF(2e4, 2e4)));
        for (const QRectF &image : m_imageRooms)
            room.addRect(image);
        painter.save();
        painter.setClipPath(room, Qt::IntersectClip);
    }
    m_decorations.drawBoxes(painter);
    m_frame->draw(painter, QPointF(0, 0), textColor);
    m_decorations.drawStrikes(painter);
    if (clipped)
        painter.restore();
}

// The silhouette of what paintContent draws, in the shadow's colour and blurred by its radius,
// padded by twice the radius on every side, made at the painter's scale so that it is copied, not
// resampled, on every frame.
void RichTextLabelDisplay::paintShadow(QPainter &painter, const QColor &textColor, const Shadow &shadow)
{
    const qreal scale = pf::PainterScale::of(painter);
    const int pad = qCeil(std::max<qreal>(0, shadow.radius) * 2 * scale);
    if (m_shadowImage.isNull() || m_shadowImage.devicePixelRatio() != scale) {
        const QSize pixels = (m_textRect.size() * scale).toSize() + QSize(2 * pad, 2 * pad);
        QImage silhouette(pixels, QImage::Format_ARGB32);
        silhouette.setDevicePixelRatio(scale);
        silhouette.fill(Qt::transparent);
        QPainter silhouettePainter(&silhouette);
        silhouettePainter.translate(pad / scale, pad / scale);
        paintContent(silhouettePainter, textColor);
        silhouettePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        silhouettePainter.resetTransform();
        silhouettePainter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels) / scale), shadow.color);
        silhouettePainter.end();
        pf::AlphaBlur::boxBlur(silhouette, qRound(std::max<qreal>(0, shadow.radius) * scale / 1.7));
        m_shadowImage = silhouette;
    }
    painter.drawImage(QPointF(shadow.offset.width() - pad / scale, shadow.offset.height() - pad / scale),
                      m_shadowImage);
}
