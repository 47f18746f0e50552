#include "Art.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor kFeature(0x5B, 0x3A, 0x1E);
const QColor kBlush(0xFF, 0x8A, 0x8A, 150);
const QColor kTear(0x5C, 0xB8, 0xF5);
const QColor kHeart(0xF0, 0x4E, 0x5E);

void base(QPainter &p, QColor light = QColor(0xFF, 0xE4, 0x6B), QColor dark = QColor(0xF7, 0xB7, 0x2C))
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(QPointF(12, 10), 16);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(125), 0.8));
    p.setBrush(fill);
    p.drawEllipse(QPointF(15, 15.5), 13, 13);
}

QPen featurePen(qreal width = 1.5)
{
    return QPen(kFeature, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void dotEyes(QPainter &p, qreal y = 12.5, qreal size = 1.0)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kFeature);
    p.drawEllipse(QPointF(10.5, y), 1.3 * size, 1.8 * size);
    p.drawEllipse(QPointF(19.5, y), 1.3 * size, 1.8 * size);
}

// An arc through three points: a smile when the middle is lower.
void curve(QPainter &p, QPointF from, QPointF via, QPointF to, qreal width = 1.5)
{
    QPainterPath path(from);
    path.quadTo(via, to);
    p.setPen(featurePen(width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void closedEyes(QPainter &p, bool happy)
{
    const qreal bend = happy ? -2.2 : 2.2;
    curve(p, QPointF(8.5, 13), QPointF(10.5, 13 + bend), QPointF(12.5, 13), 1.3);
    curve(p, QPointF(17.5, 13), QPointF(19.5, 13 + bend), QPointF(21.5, 13), 1.3);
}

void blush(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlush);
    p.drawEllipse(QPointF(7.5, 18), 2.5, 1.5);
    p.drawEllipse(QPointF(22.5, 18), 2.5, 1.5);
}

void openMouth(QPainter &p, const QRectF &box, bool tongue)
{
    QPainterPath mouth;
    mouth.moveTo(box.left(), box.top());
    mouth.lineTo(box.right(), box.top());
    mouth.quadTo(box.right(), box.bottom(), box.center().x(), box.bottom());
    mouth.quadTo(box.left(), box.bottom(), box.left(), box.top());
    p.setPen(featurePen(1.0));
    p.setBrush(QColor(0x8A, 0x2D, 0x2D));
    p.drawPath(mouth);
    if (tongue) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0x7C, 0x8C));
        p.drawEllipse(QPointF(box.center().x(), box.bottom() - 1.5), box.width() / 4, 1.6);
    }
}

void heartPath(QPainterPath &heart, QPointF c, qreal s)
{
    heart.moveTo(c.x(), c.y() + 0.9 * s);
    heart.cubicTo(c.x() - 1.3 * s, c.y() - 0.1 * s, c.x() - 0.9 * s, c.y() - 1.0 * s, c.x(), c.y() - 0.45 * s);
    heart.cubicTo(c.x() + 0.9 * s, c.y() - 1.0 * s, c.x() + 1.3 * s, c.y() - 0.1 * s, c.x(), c.y() + 0.9 * s);
}

void heart(QPainter &p, QPointF c, qreal s, QColor colour = kHeart)
{
    QPainterPath path;
    heartPath(path, c, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void tear(QPainter &p, QPointF top, qreal length)
{
    QPainterPath drop(top);
    drop.quadTo(top + QPointF(2.2, length * 0.7), top + QPointF(0, length));
    drop.quadTo(top + QPointF(-2.2, length * 0.7), top);
    p.setPen(Qt::NoPen);
    p.setBrush(kTear);
    p.drawPath(drop);
}

void text(QPainter &p, const QRectF &box, const QString &value, qreal size, QColor colour)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, value);
}

} // namespace

QList<Face> faces()
{
    return {
        {QStringLiteral("微笑"), [](QPainter &p) { base(p); dotEyes(p); curve(p, {9.5, 19}, {15, 23.5}, {20.5, 19}); }},
        {QStringLiteral("大笑"), [](QPainter &p) { base(p); closedEyes(p, true); openMouth(p, {8.5, 17.5, 13, 7}, true); }},
        {QStringLiteral("偷笑"), [](QPainter &p) { base(p); closedEyes(p, true); blush(p); curve(p, {11, 19.5}, {14, 22}, {19, 19}); }},
        {QStringLiteral("害羞"), [](QPainter &p) { base(p); dotEyes(p, 13, 0.9); blush(p); curve(p, {12, 20}, {15, 21.5}, {18, 20}, 1.2); }},
        {QStringLiteral("眨眼"), [](QPainter &p) {
             base(p);
             p.setPen(Qt::NoPen);
             p.setBrush(kFeature);
             p.drawEllipse(QPointF(10.5, 12.5), 1.3, 1.8);
             curve(p, {17.5, 12.5}, {19.5, 14}, {21.5, 12.5}, 1.3);
             curve(p, {10, 19}, {15, 23}, {20, 19});
         }},
        {QStringLiteral("调皮"), [](QPainter &p) {
             base(p); dotEyes(p);
             curve(p, {10, 19}, {15, 21.5}, {20, 19});
             p.setPen(Qt::NoPen); p.setBrush(QColor(0xF2, 0x7C, 0x8C));
             p.drawRoundedRect(QRectF(13.2, 19.8, 4.2, 4.8), 2, 2);
         }},
        {QStringLiteral("惊讶"), [](QPainter &p) {
             base(p); dotEyes(p, 12, 1.2);
             p.setPen(featurePen(1.2)); p.setBrush(QColor(0x8A, 0x2D, 0x2D));
             p.drawEllipse(QPointF(15, 20.5), 2.4, 3);
         }},
        {QStringLiteral("疑问"), [](QPainter &p) {
             base(p); dotEyes(p, 13.5);
             curve(p, {11.5, 21}, {15, 20}, {18.5, 21.5}, 1.3);
             text(p, QRectF(18, 0, 12, 12), QStringLiteral("?"), 11, QColor(0x2F, 0x7B, 0xD9));
         }},
        {QStringLiteral("难过"), [](QPainter &p) { base(p); dotEyes(p, 13); curve(p, {10.5, 22}, {15, 18}, {19.5, 22}); }},
        {QStringLiteral("大哭"), [](QPainter &p) {
             base(p); closedEyes(p, false);
             openMouth(p, {11, 19, 8, 5}, false);
             tear(p, {9.5, 14.5}, 7); tear(p, {20.5, 14.5}, 7);
         }},
        {QStringLiteral("生气"), [](QPainter &p) {
             base(p, QColor(0xFF, 0x9B, 0x7A), QColor(0xE8, 0x4C, 0x3D)); dotEyes(p, 13.5);
             p.setPen(featurePen(1.4));
             p.drawLine(QPointF(7.5, 9), QPointF(12.5, 11)); p.drawLine(QPointF(22.5, 9), QPointF(17.5, 11));
             curve(p, {10.5, 22}, {15, 18.5}, {19.5, 22});
         }},
        {QStringLiteral("酷"), [](QPainter &p) {
             base(p);
             p.setPen(Qt::NoPen); p.setBrush(QColor(0x23, 0x23, 0x2B));
             p.drawRoundedRect(QRectF(6.5, 10, 7.5, 5), 2, 2); p.drawRoundedRect(QRectF(16, 10, 7.5, 5), 2, 2);
             p.setPen(QPen(QColor(0x23, 0x23, 0x2B), 1)); p.drawLine(QPointF(13.5, 11.5), QPointF(16.5, 11.5));
             curve(p, {11, 20}, {16, 22.5}, {20, 19});
         }},
        {QStringLiteral("亲亲"), [](QPainter &p) {
             base(p); closedEyes(p, true); blush(p);
             curve(p, {13.5, 18.5}, {17, 19.8}, {14, 21}, 1.3); curve(p, {14, 21}, {17, 22.2}, {13.5, 23.5}, 1.3);
             heart(p, {23.5, 21.5}, 3.2);
         }},
        {QStringLiteral("色"), [](QPainter &p) {
             base(p); heart(p, {10.5, 13}, 3.3); heart(p, {19.5, 13}, 3.3);
             openMouth(p, {10, 18.5, 10, 5}, false);
         }},
        {QStringLiteral("困"), [](QPainter &p) {
             base(p);
             p.setPen(featurePen(1.3));
             p.drawLine(QPointF(8.5, 13.5), QPointF(12.5, 13.5)); p.drawLine(QPointF(17.5, 13.5), QPointF(21.5, 13.5));
             p.setPen(featurePen(1.0)); p.setBrush(QColor(0x8A, 0x2D, 0x2D)); p.drawEllipse(QPointF(15, 20.5), 1.6, 1.9);
             text(p, QRectF(19, 0, 11, 10), QStringLiteral("z"), 9, QColor(0x2F, 0x7B, 0xD9));
         }},
        {QStringLiteral("晕"), [](QPainter &p) {
             base(p);
             p.setPen(featurePen(1.0)); p.setBrush(Qt::NoBrush);
             for (const QPointF c : {QPointF(10.5, 13), QPointF(19.5, 13)}) {
                 QPainterPath spiral(c);
                 for (int i = 1; i <= 24; ++i) {
                     const qreal a = i * 0.55;
                     spiral.lineTo(c + QPointF(std::cos(a), std::sin(a)) * (a * 0.42));
                 }
                 p.drawPath(spiral);
             }
             curve(p, {11.5, 21}, {13.5, 19.5}, {15.5, 21}, 1.2); curve(p, {15.5, 21}, {17.5, 22.5}, {19.5, 21}, 1.2);
         }},
        {QStringLiteral("汗"), [](QPainter &p) {
             base(p); dotEyes(p, 13.5); curve(p, {11, 20.5}, {15, 19.5}, {19, 20.5}, 1.3);
             tear(p, {23, 5.5}, 7);
         }},
        {QStringLiteral("无语"), [](QPainter &p) {
             base(p);
             p.setPen(featurePen(1.4));
             p.drawLine(QPointF(8, 12.5), QPointF(13, 12.5)); p.drawLine(QPointF(17, 12.5), QPointF(22, 12.5));
             p.setPen(Qt::NoPen); p.setBrush(kFeature);
             p.drawEllipse(QPointF(11.5, 14), 1.1, 1.1); p.drawEllipse(QPointF(20.5, 14), 1.1, 1.1);
             p.setPen(featurePen(1.4)); p.drawLine(QPointF(12, 20.5), QPointF(18, 20.5));
         }},
        {QStringLiteral("委屈"), [](QPainter &p) {
             base(p);
             p.setPen(Qt::NoPen); p.setBrush(kFeature);
             p.drawEllipse(QPointF(10.5, 13.5), 2.3, 2.6); p.drawEllipse(QPointF(19.5, 13.5), 2.3, 2.6);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(11.3, 12.6), 0.8, 0.8); p.drawEllipse(QPointF(20.3, 12.6), 0.8, 0.8);
             curve(p, {11, 21.5}, {13, 20}, {15, 21.5}, 1.2); curve(p, {15, 21.5}, {17, 20}, {19, 21.5}, 1.2);
         }},
        {QStringLiteral("得意"), [](QPainter &p) {
             base(p);
             curve(p, {8.5, 13}, {10.5, 11.5}, {12.5, 13}, 1.3); curve(p, {17.5, 13}, {19.5, 11.5}, {21.5, 13}, 1.3);
             curve(p, {10, 19.5}, {17, 22}, {21, 17.5});
         }},
        {QStringLiteral("爱心"), [](QPainter &p) { p.setRenderHint(QPainter::Antialiasing); heart(p, {15, 16}, 12); }},
        {QStringLiteral("心碎"), [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             QPainterPath whole;
             heartPath(whole, {15, 16}, 12);
             QPainterPath leftHalf;
             leftHalf.moveTo(0, 0); leftHalf.lineTo(14, 0); leftHalf.lineTo(16.5, 9); leftHalf.lineTo(13, 15);
             leftHalf.lineTo(16, 21); leftHalf.lineTo(14, 30); leftHalf.lineTo(0, 30); leftHalf.closeSubpath();
             QPainterPath rightHalf;
             rightHalf.addRect(0, 0, 30, 30);
             rightHalf = rightHalf.subtracted(leftHalf);
             p.setPen(Qt::NoPen);
             p.setBrush(kHeart);
             p.save(); p.translate(-1.2, 0.4); p.rotate(-4); p.drawPath(whole.intersected(leftHalf)); p.restore();
             p.save(); p.translate(1.4, 0.2); p.rotate(4); p.drawPath(whole.intersected(rightHalf)); p.restore();
         }},
        {QStringLiteral("太阳"), [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(QColor(0xF7, 0xA8, 0x1B), 1.8, Qt::SolidLine, Qt::RoundCap));
             for (int i = 0; i < 8; ++i) {
                 const qreal a = i * M_PI / 4;
                 p.drawLine(QPointF(15, 15) + QPointF(std::cos(a), std::sin(a)) * 9.5,
                            QPointF(15, 15) + QPointF(std::cos(a), std::sin(a)) * 13);
             }
             p.setPen(Qt::NoPen); p.setBrush(QColor(0xFF, 0xC9, 0x2E)); p.drawEllipse(QPointF(15, 15), 7.5, 7.5);
         }},
        {QStringLiteral("礼物"), [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xE8, 0x4C, 0x3D)); p.drawRoundedRect(QRectF(6, 13, 18, 13), 1.5, 1.5);
             p.setBrush(QColor(0xF0, 0x62, 0x52)); p.drawRoundedRect(QRectF(4.5, 9.5, 21, 5), 1.5, 1.5);
             p.setBrush(QColor(0xFF, 0xD2, 0x4A)); p.drawRect(QRectF(13.5, 9.5, 3, 16.5));
             p.setPen(QPen(QColor(0xFF, 0xD2, 0x4A), 1.6)); p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(11.5, 7), 3.3, 2.2); p.drawEllipse(QPointF(18.5, 7), 3.3, 2.2);
         }},
    };
}
