#include "Art.h"

#include <QPainterPath>

namespace {

// A filled disc in the target's colour with a white glyph on it, 50 × 50.
void drawTarget(QPainter &p, const QColor &disc, const std::function<void(QPainter &)> &glyph)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(0, 0, 50, 50));
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p);
}

void bubbles(QPainter &p)
{
    p.drawEllipse(QRectF(10, 13, 19, 15));
    p.drawEllipse(QRectF(21, 20, 19, 15));
}

void lens(QPainter &p)
{
    p.drawEllipse(QRectF(14, 14, 22, 22));
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(25, 25);
        p.rotate(i * 60);
        p.drawLine(QPointF(0, -11), QPointF(6, -3));
        p.restore();
    }
}

void eye(QPainter &p)
{
    QPainterPath outline;
    outline.moveTo(10, 27);
    outline.cubicTo(14, 15, 36, 15, 40, 27);
    outline.cubicTo(36, 37, 14, 37, 10, 27);
    p.drawPath(outline);
    p.drawEllipse(QRectF(21, 22, 8, 8));
}

void penguin(QPainter &p)
{
    p.drawEllipse(QRectF(17, 11, 16, 18));
    p.drawArc(QRectF(13, 22, 24, 18), 0, -180 * 16);
}

void people(QPainter &p)
{
    p.drawEllipse(QRectF(13, 14, 9, 9));
    p.drawEllipse(QRectF(28, 14, 9, 9));
    p.drawArc(QRectF(9, 26, 17, 14), 0, 180 * 16);
    p.drawArc(QRectF(24, 26, 17, 14), 0, 180 * 16);
}

void bird(QPainter &p)
{
    QPainterPath body;
    body.moveTo(12, 31);
    body.cubicTo(18, 33, 30, 31, 36, 20);
    body.lineTo(40, 17);
    body.lineTo(35, 17);
    body.cubicTo(31, 13, 25, 16, 26, 21);
    body.cubicTo(20, 21, 15, 18, 13, 15);
    body.cubicTo(12, 20, 15, 24, 18, 25);
    body.cubicTo(16, 27, 14, 29, 12, 31);
    p.drawPath(body);
}

void envelope(QPainter &p)
{
    p.drawRoundedRect(QRectF(11, 16, 28, 19), 2, 2);
    p.drawPolyline(QPolygonF({QPointF(12, 17.5), QPointF(25, 27), QPointF(38, 17.5)}));
}

void speech(QPainter &p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(11, 13, 28, 19), 4, 4);
    p.drawPath(bubble);
    p.drawPolyline(QPolygonF({QPointF(18, 32), QPointF(16, 38), QPointF(24, 32)}));
    for (int i = 0; i < 3; ++i)
        p.drawPoint(QPointF(19 + i * 6, 22.5));
}

void qrSquares(QPainter &p)
{
    p.setPen(QPen(Qt::white, 2));
    for (const QPointF &corner : {QPointF(13, 13), QPointF(28, 13), QPointF(13, 28)})
        p.drawRect(QRectF(corner, QSizeF(9, 9)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 28, 3.5, 3.5));
    p.drawRect(QRectF(33.5, 33.5, 3.5, 3.5));
    p.drawRect(QRectF(28, 33.5, 3.5, 3.5));
}

void person(QPainter &p)
{
    p.drawEllipse(QRectF(19, 12, 12, 12));
    p.drawArc(QRectF(13, 27, 24, 20), 0, 180 * 16);
}

} // namespace

QList<ShareTarget> shareTargets()
{
    return {
        {QStringLiteral("shop_share_wechat"), [](QPainter &p) { drawTarget(p, QColor(0x3C, 0xB0, 0x35), bubbles); }},
        {QStringLiteral("shop_share_roll"), [](QPainter &p) { drawTarget(p, QColor(0x58, 0x9B, 0x3B), lens); }},
        {QStringLiteral("shop_share_weibo"), [](QPainter &p) { drawTarget(p, QColor(0xE0, 0x4B, 0x3C), eye); }},
        {QStringLiteral("shop_share_qq"), [](QPainter &p) { drawTarget(p, QColor(0x2F, 0x9B, 0xE8), penguin); }},
        {QStringLiteral("shop_share_renren"), [](QPainter &p) { drawTarget(p, QColor(0x1D, 0x6F, 0xC0), people); }},
        {QStringLiteral("shop_share_qqweibo"), [](QPainter &p) { drawTarget(p, QColor(0x4D, 0xA6, 0xD8), bird); }},
        {QStringLiteral("shop_share_email"), [](QPainter &p) { drawTarget(p, QColor(0xF0, 0x9A, 0x2B), envelope); }},
        {QStringLiteral("shop_share_sms"), [](QPainter &p) { drawTarget(p, QColor(0x6C, 0xC0, 0x4A), speech); }},
        {QStringLiteral("shop_share_qrcode"), [](QPainter &p) { drawTarget(p, QColor(0x55, 0x5F, 0x6E), qrSquares); }},
        {QStringLiteral("product_share_friend"), [](QPainter &p) { drawTarget(p, QColor(0xF2, 0x6B, 0x4E), person); }},
    };
}

void drawPaperClip(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8E, 0x96, 0xA3), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath clip;
    clip.moveTo(4, 22);
    clip.lineTo(4, 6);
    clip.arcTo(QRectF(4, 1.5, 7.5, 7.5), 180, -180);
    clip.lineTo(11.5, 28);
    clip.arcTo(QRectF(1.5, 24, 10, 8.5), 0, -180);
    clip.lineTo(1.5, 9);
    p.drawPath(clip);
}

void drawSelectionFrame(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xF2, 0x8A, 0x1E), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.25, 1.25, 4.5, 38.5));
}
