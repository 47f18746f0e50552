#include "Art.h"

#include <QPainterPath>

void drawDeleteKey(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // A key cap pointing left, with a cross.
    QPainterPath key;
    key.moveTo(6, 15);
    key.lineTo(11.5, 8.5);
    key.quadTo(12.3, 7.7, 13.5, 7.7);
    key.lineTo(24, 7.7);
    key.quadTo(26, 7.7, 26, 9.7);
    key.lineTo(26, 20.3);
    key.quadTo(26, 22.3, 24, 22.3);
    key.lineTo(13.5, 22.3);
    key.quadTo(12.3, 22.3, 11.5, 21.5);
    key.closeSubpath();
    p.setPen(QPen(QColor(0x6E, 0x72, 0x7A), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(key);
    p.setPen(QPen(QColor(0x6E, 0x72, 0x7A), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 12), QPointF(21.5, 18));
    p.drawLine(QPointF(21.5, 12), QPointF(15.5, 18));
}

void drawDropDownArrow(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0, 5);
    arrow.lineTo(5, 0);
    arrow.lineTo(10, 5);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::white);
}

void drawCommentFieldBorder(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xCC), 0.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.25, 0.25, 30.5, 36.5), 6, 6);
}
