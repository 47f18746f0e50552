#include "Art.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

QPen stroke(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void drawFeedRefresh(QPainter &p, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(colour, 2));
    const QRectF ring(11, 14, 17, 17);
    p.drawArc(ring, 60 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(24.5, 10.5);
    head.lineTo(28.8, 15.6);
    head.lineTo(22.2, 16.8);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void drawFeedContribute(QPainter &p, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(colour, 2));
    QPainterPath pencil;
    pencil.moveTo(12, 31);
    pencil.lineTo(13, 26.5);
    pencil.lineTo(24.5, 15);
    pencil.lineTo(28, 18.5);
    pencil.lineTo(16.5, 30);
    pencil.closeSubpath();
    p.drawPath(pencil);
    p.drawLine(QPointF(22, 17.5), QPointF(25.5, 21));
}

void drawPlayVideo(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(QColor(255, 255, 255, 235), 2));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QRectF(2, 2, 40, 40));
    QPainterPath triangle;
    triangle.moveTo(17.5, 13);
    triangle.lineTo(31, 22);
    triangle.lineTo(17.5, 31);
    triangle.closeSubpath();
    p.fillPath(triangle, QColor(255, 255, 255, 240));
}

// The soft shadow around a card of the slide view, 328 × 408 with the card at (5, 3).
void drawCardShadow(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(5, 3, 320, 400);
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 10 + 6 * (4 - i)));
        p.drawRoundedRect(card.adjusted(-i, -i + 1, i, i + 1), 3 + i, 3 + i);
    }
    p.setBrush(Qt::white);
    p.drawRect(card);
}

void drawMaskTop(QPainter &p)
{
    QLinearGradient shade(0, 0, 0, 100);
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, 320, 100), shade);
}

void drawMaskBottom(QPainter &p)
{
    QLinearGradient shade(0, 0, 0, 220);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(QRectF(0, 0, 320, 220), shade);
}

void drawSearchRefresh(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(QColor(0xB4, 0xB4, 0xB4), 3));
    p.drawArc(QRectF(20, 20, 35, 35), 90 * 16, 270 * 16);
    p.setPen(stroke(QColor(0x8C, 0x8C, 0x8C), 3));
    p.drawArc(QRectF(20, 20, 35, 35), 0, 90 * 16);
}

void drawCloseHistory(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(QColor(0xAA, 0xAA, 0xAA), 1.5));
    p.drawLine(QPointF(17, 17), QPointF(27, 27));
    p.drawLine(QPointF(27, 17), QPointF(17, 27));
}

void drawCommentIcon(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.6, 0.6, 10.8, 7), 1.6, 1.6);
    bubble.moveTo(3, 7.6);
    bubble.lineTo(2.6, 9.6);
    bubble.lineTo(5.4, 7.6);
    p.setPen(stroke(QColor(0x99, 0x99, 0x99), 1));
    p.drawPath(bubble);
}

void drawCouponNoPicture(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 75, 75), QColor(0xF2, 0xF2, 0xF2));
    QPainterPath ticket;
    ticket.addRoundedRect(QRectF(14, 24, 47, 27), 3, 3);
    QPainterPath notch;
    notch.addEllipse(QPointF(14, 37.5), 4, 4);
    notch.addEllipse(QPointF(61, 37.5), 4, 4);
    p.setPen(Qt::NoPen);
    p.fillPath(ticket.subtracted(notch), QColor(0xD0, 0xD0, 0xD0));
    p.setPen(QPen(QColor(0xF2, 0xF2, 0xF2), 1, Qt::DashLine));
    p.drawLine(QPointF(44, 27), QPointF(44, 48));
}

void drawNoData(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEC, 0xEE, 0xF1));
    p.drawEllipse(QRectF(1.5, 1.5, 72, 72));
    p.setBrush(QColor(0xD5, 0xD9, 0xDE));
    p.drawEllipse(QRectF(23, 55, 29, 7));
    QPainterPath pin;
    pin.moveTo(37.5, 57);
    pin.cubicTo(37.5, 57, 21.5, 42, 21.5, 30.6);
    pin.cubicTo(21.5, 21.9, 28.4, 15, 37.5, 15);
    pin.cubicTo(46.6, 15, 53.5, 21.9, 53.5, 30.6);
    pin.cubicTo(53.5, 42, 37.5, 57, 37.5, 57);
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(QColor(0xA9, 0xB0, 0xBA), 3));
    p.drawPath(pin);
    p.drawLine(QPointF(33, 26), QPointF(42, 35));
    p.drawLine(QPointF(42, 26), QPointF(33, 35));
}
