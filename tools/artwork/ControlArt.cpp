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

namespace {

const QColor kIconGrey(0x7A, 0x7E, 0x86);

QPen iconPen(qreal width = 1.6)
{
    return QPen(kIconGrey, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

void drawTitleShadow(QPainter &p)
{
    QLinearGradient fade(0, 0, 0, 40);
    fade.setColorAt(0, QColor(0, 0, 0, 0));
    fade.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, 10, 40), fade);
}

void drawMicrophoneToggle(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconPen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 23, 23));
    p.drawRoundedRect(QRectF(10, 5.5, 6, 10), 3, 3);
    QPainterPath cup;
    cup.moveTo(7.5, 12.5);
    cup.cubicTo(7.5, 19, 18.5, 19, 18.5, 12.5);
    p.drawPath(cup);
    p.drawLine(QPointF(13, 17.5), QPointF(13, 20.5));
}

void drawEmoticonToggle(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconPen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 23, 23));
    p.setBrush(kIconGrey);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(9.2, 10.5), 1.5, 1.5);
    p.drawEllipse(QPointF(16.8, 10.5), 1.5, 1.5);
    p.setPen(iconPen());
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(8, 15);
    smile.cubicTo(9.5, 19.5, 16.5, 19.5, 18, 15);
    p.drawPath(smile);
}

void drawKeyboardToggle(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconPen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 23, 23));
    p.drawRoundedRect(QRectF(6, 8.5, 14, 9.5), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGrey);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            p.drawRect(QRectF(8 + column * 2.8, 10.3 + row * 2.4, 1.4, 1.3));
    }
    p.drawRect(QRectF(9.5, 15.3, 7, 1.2));
}

void drawCancelButton(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB4, 0xB8, 0xBF));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 7.5), QPointF(7.5, 14.5));
}

void drawResendButton(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0x57, 0x2D));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 6, 10, 10), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(13.2, 4.6);
    head.lineTo(14.8, 7.4);
    head.lineTo(11.8, 8.4);
    p.drawPath(head);
}
