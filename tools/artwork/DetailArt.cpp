#include "Art.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

QPen whiteStroke(qreal width)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void shade(QPainter &p, const QSizeF &size, qreal topAlpha, qreal bottomAlpha)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0, 0, 0, int(255 * topAlpha)));
    gradient.setColorAt(1, QColor(0, 0, 0, int(255 * bottomAlpha)));
    p.fillRect(QRectF(QPointF(), size), gradient);
}

void drawHeart(QPainter &p, const QColor &color, bool filled)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath heart;
    heart.moveTo(10, 17);
    heart.cubicTo(3, 12.5, 2, 9.5, 2, 7.2);
    heart.cubicTo(2, 4.5, 4, 2.8, 6.2, 2.8);
    heart.cubicTo(7.9, 2.8, 9.2, 3.8, 10, 5.2);
    heart.cubicTo(10.8, 3.8, 12.1, 2.8, 13.8, 2.8);
    heart.cubicTo(16, 2.8, 18, 4.5, 18, 7.2);
    heart.cubicTo(18, 9.5, 17, 12.5, 10, 17);
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (filled)
        p.setBrush(color);
    p.drawPath(heart);
}

void drawBubble(QPainter &p, const QColor &color)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2, 3, 16, 11.5), 2, 2);
    QPainterPath tail;
    tail.moveTo(5.5, 14.5);
    tail.lineTo(5.5, 18);
    tail.lineTo(10, 14.5);
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bubble.united(tail));
}

} // namespace

void drawImageArticleUpShadow(QPainter &p)
{
    shade(p, QSizeF(320, 71), 0.55, 0);
}

void drawImageArticleDownShadow(QPainter &p)
{
    shade(p, QSizeF(320, 200), 0, 0.8);
}

void drawWhiteLikeButton(QPainter &p)
{
    drawHeart(p, Qt::white, false);
}

void drawWhiteCommentButton(QPainter &p)
{
    drawBubble(p, Qt::white);
}

// The issue title's small controls: 25-point boxes around the 20-point shapes.
void drawSmallLikeButton(QPainter &p, const QColor &color, bool filled)
{
    p.translate(2.5, 2.5);
    drawHeart(p, color, filled);
}

void drawSmallCommentButton(QPainter &p, const QColor &color)
{
    p.translate(2.5, 2.5);
    drawBubble(p, color);
}

void drawAlbumShareButton(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(whiteStroke(1.7));
    p.drawEllipse(QPointF(19, 6), 2.8, 2.8);
    p.drawEllipse(QPointF(6, 12.5), 2.8, 2.8);
    p.drawEllipse(QPointF(19, 19), 2.8, 2.8);
    p.drawLine(QPointF(8.5, 11.2), QPointF(16.5, 7.3));
    p.drawLine(QPointF(8.5, 13.8), QPointF(16.5, 17.7));
}

void drawAlbumSaveButton(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(whiteStroke(1.8));
    p.drawLine(QPointF(12.5, 3), QPointF(12.5, 15.5));
    p.drawPolyline(QPolygonF({QPointF(7.5, 10.5), QPointF(12.5, 15.5), QPointF(17.5, 10.5)}));
    p.drawPolyline(QPolygonF({QPointF(4, 16), QPointF(4, 21.5), QPointF(21, 21.5), QPointF(21, 16)}));
}

void drawAlbumMoreButton(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (qreal x : {5.5, 12.5, 19.5})
        p.drawEllipse(QPointF(x, 12.5), 2.1, 2.1);
}

void drawRelatedItemDot(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB4, 0xB4, 0xB4));
    p.drawEllipse(QRectF(1, 1, 6, 6));
}

void drawIssueCardShade(QPainter &p)
{
    shade(p, QSizeF(320, 110), 0, 0.7);
}
