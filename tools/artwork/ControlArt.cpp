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

void drawAddImageButton(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // A light tile with a dashed edge and a plus, the size of a picked-image thumbnail.
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xCC), 1, Qt::DashLine, Qt::RoundCap));
    p.setBrush(QColor(0xF7, 0xF7, 0xF9));
    p.drawRoundedRect(QRectF(0.5, 0.5, 59, 59), 3, 3);
    p.setPen(QPen(QColor(0xA8, 0xAC, 0xB4), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 19), QPointF(30, 41));
    p.drawLine(QPointF(19, 30), QPointF(41, 30));
}

namespace {

// A rounded pill in the colour, with a white badge in its unstretched left end (25 points).
void drawPill(QPainter &p, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(0, 0, 50, 24), 12, 12);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(3, 3, 18, 18));
}

} // namespace

void drawPhoneLinkPill(QPainter &p)
{
    drawPill(p, QColor(0x3C, 0xB3, 0x71));
    // A handset.
    QPainterPath handset;
    handset.moveTo(8.2, 7.6);
    handset.cubicTo(9.2, 6.8, 10.2, 7.2, 10.8, 8.3);
    handset.lineTo(11.4, 9.6);
    handset.cubicTo(11.7, 10.3, 11.4, 10.9, 10.8, 11.3);
    handset.cubicTo(11.3, 12.7, 12.1, 13.6, 13.3, 14.2);
    handset.cubicTo(13.7, 13.6, 14.3, 13.3, 15.0, 13.6);
    handset.lineTo(16.2, 14.2);
    handset.cubicTo(17.2, 14.8, 17.5, 15.8, 16.7, 16.7);
    handset.cubicTo(15.3, 18.2, 12.6, 17.4, 10.3, 15.1);
    handset.cubicTo(7.9, 12.7, 6.9, 9.2, 8.2, 7.6);
    handset.closeSubpath();
    p.fillPath(handset, Qt::white);
}

void drawWebLinkPill(QPainter &p)
{
    drawPill(p, QColor(0x3A, 0x86, 0xD8));
    // A globe.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(QPointF(12, 12), 5.5, 5.5);
    p.drawEllipse(QPointF(12, 12), 2.4, 5.5);
    p.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
}

void drawSectionHeaderPattern(QPainter &p)
{
    // A faint diagonal weave on light grey, 4 points square, repeated across the band.
    p.fillRect(QRectF(0, 0, 4, 4), QColor(0xEC, 0xEC, 0xEE));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xE2, 0xE2, 0xE5), 0.5));
    p.drawLine(QPointF(0, 4), QPointF(4, 0));
}
