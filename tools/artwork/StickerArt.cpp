#include "Art.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kBodyLight(0x8E, 0xD3, 0xFF);
const QColor kBodyDark(0x2E, 0x8F, 0xE0);
const QColor kInk(0x1F, 0x3F, 0x66);
const QColor kCheek(0xFF, 0x8F, 0xA3, 170);
const QColor kCaption(0x1F, 0x5C, 0x9E);

qreal wave(qreal phase, qreal cycles = 1)
{
    return std::sin(phase * 2 * M_PI * cycles);
}

QPen ink(qreal width = 1.8)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The round bubble creature, centred at (30, y), with its face drawn by the caller.
void body(QPainter &p, qreal y, qreal squash = 0, QColor light = kBodyLight, QColor dark = kBodyDark)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(30 - 18 - squash, y - 16 + squash, 36 + 2 * squash, 32 - squash);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), 1.2));
    p.setBrush(fill);
    p.drawEllipse(box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(box.left() + 7, box.top() + 4, 9, 5));
    p.setBrush(kCheek);
    p.drawEllipse(QPointF(18.5, y + 5), 3, 1.8);
    p.drawEllipse(QPointF(41.5, y + 5), 3, 1.8);
}

void eyes(QPainter &p, qreal y, qreal size = 1)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(23, y), 2.2 * size, 2.8 * size);
    p.drawEllipse(QPointF(37, y), 2.2 * size, 2.8 * size);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(23.8, y - 1), 0.8 * size, 0.8 * size);
    p.drawEllipse(QPointF(37.8, y - 1), 0.8 * size, 0.8 * size);
}

void arc(QPainter &p, QPointF from, QPointF via, QPointF to, qreal width = 1.8)
{
    QPainterPath path(from);
    path.quadTo(via, to);
    p.setPen(ink(width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void smile(QPainter &p, qreal y, qreal depth = 3)
{
    arc(p, QPointF(26, y), QPointF(30, y + depth), QPointF(34, y));
}

void caption(QPainter &p, const QString &text)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(11);
    font.setBold(true);
    QPainterPath path;
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    path.addText(QPointF(30 - width / 2, 57), font, text);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kCaption);
    p.drawPath(path);
}

void heart(QPainter &p, QPointF c, qreal s, QColor colour)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() + 0.9 * s);
    path.cubicTo(c.x() - 1.3 * s, c.y() - 0.1 * s, c.x() - 0.9 * s, c.y() - 1.0 * s, c.x(), c.y() - 0.45 * s);
    path.cubicTo(c.x() + 0.9 * s, c.y() - 1.0 * s, c.x() + 1.3 * s, c.y() - 0.1 * s, c.x(), c.y() + 0.9 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void star(QPainter &p, QPointF c, qreal r, QColor colour)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal radius = i % 2 ? r * 0.45 : r;
        const QPointF point = c + QPointF(std::cos(a), std::sin(a)) * radius;
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void label(QPainter &p, const QRectF &box, const QString &text, qreal size, QColor colour)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(int(size));
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QList<Sticker> stickers()
{
    return {
        {QStringLiteral("开心"), [](QPainter &p, qreal t) {
             const qreal y = 26 - 4 * std::abs(wave(t, 0.5));
             body(p, y); eyes(p, y - 3); smile(p, y + 3, 5);
             caption(p, QStringLiteral("开心"));
         }},
        {QStringLiteral("晚安"), [](QPainter &p, qreal t) {
             body(p, 27, 1 + wave(t));
             arc(p, {20, 24}, {23, 26}, {26, 24}); arc(p, {34, 24}, {37, 26}, {40, 24});
             arc(p, {28, 31}, {30, 32}, {32, 31}, 1.4);
             const qreal rise = t * 8;
             label(p, QRectF(40, 6 - rise, 12, 12), QStringLiteral("z"), 10, kCaption);
             label(p, QRectF(46, 12 - rise, 10, 10), QStringLiteral("z"), 7, kCaption);
             caption(p, QStringLiteral("晚安"));
         }},
        {QStringLiteral("加油"), [](QPainter &p, qreal t) {
             const qreal squash = 2 * wave(t);
             body(p, 27, squash); eyes(p, 24, 1.1); smile(p, 30, 4);
             const qreal glow = 0.6 + 0.4 * std::abs(wave(t));
             star(p, {8, 12}, 4 * glow, QColor(0xFF, 0xC9, 0x2E));
             star(p, {52, 10}, 3.5 * (1.6 - glow), QColor(0xFF, 0x9F, 0x1C));
             caption(p, QStringLiteral("加油"));
         }},
        {QStringLiteral("谢谢"), [](QPainter &p, qreal t) {
             p.save();
             p.translate(30, 42);
             p.rotate(12 * std::max<qreal>(0, wave(t)));
             p.translate(-30, -42);
             body(p, 27); arc(p, {20, 24}, {23, 22}, {26, 24}); arc(p, {34, 24}, {37, 22}, {40, 24}); smile(p, 30);
             p.restore();
             caption(p, QStringLiteral("谢谢"));
         }},
        {QStringLiteral("好的"), [](QPainter &p, qreal t) {
             body(p, 28); eyes(p, 25); smile(p, 31, 4);
             const qreal scale = 1 + 0.15 * wave(t);
             p.save();
             p.translate(47, 11);
             p.scale(scale, scale);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x5C, 0xB8, 0x5C));
             p.drawEllipse(QPointF(0, 0), 9, 7);
             label(p, QRectF(-9, -7, 18, 14), QStringLiteral("OK"), 8, Qt::white);
             p.restore();
             caption(p, QStringLiteral("好的"));
         }},
        {QStringLiteral("哭哭"), [](QPainter &p, qreal t) {
             body(p, 27); arc(p, {20, 24}, {23, 26}, {26, 24}); arc(p, {34, 24}, {37, 26}, {40, 24});
             arc(p, {26, 33}, {30, 30}, {34, 33});
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x5C, 0xB8, 0xF5));
             const qreal fall = t * 14;
             p.drawEllipse(QPointF(21, 28 + fall), 1.6, 2.4);
             p.drawEllipse(QPointF(39, 28 + std::fmod(fall + 7, 14)), 1.6, 2.4);
             caption(p, QStringLiteral("哭哭"));
         }},
        {QStringLiteral("生气"), [](QPainter &p, qreal t) {
             p.save();
             p.translate(2 * wave(t, 2), 0);
             body(p, 27, 0, QColor(0xFF, 0xA0, 0x88), QColor(0xE8, 0x4C, 0x3D));
             p.setPen(ink());
             p.drawLine(QPointF(19, 20), QPointF(26, 23)); p.drawLine(QPointF(41, 20), QPointF(34, 23));
             eyes(p, 26, 0.8); arc(p, {26, 33}, {30, 30}, {34, 33});
             p.restore();
             // A cross of swollen veins.
             p.setPen(QPen(QColor(0xE8, 0x4C, 0x3D), 1.8, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 4; ++i) {
                 p.save();
                 p.translate(50, 9);
                 p.rotate(90 * i);
                 QPainterPath vein(QPointF(1.5, -5));
                 vein.quadTo(QPointF(1.5, -1.5), QPointF(5, -1.5));
                 p.drawPath(vein);
                 p.restore();
             }
             caption(p, QStringLiteral("生气"));
         }},
        {QStringLiteral("爱你"), [](QPainter &p, qreal t) {
             body(p, 28); eyes(p, 25); smile(p, 31, 4);
             const qreal rise = t * 12;
             heart(p, QPointF(10, 18 - rise), 4.5, QColor(0xF0, 0x4E, 0x5E, int(255 * (1 - t * 0.6))));
             heart(p, QPointF(50, 14 - std::fmod(rise + 6, 12)), 3.5, QColor(0xFF, 0x6F, 0x91));
             caption(p, QStringLiteral("爱你"));
         }},
        {QStringLiteral("惊呆"), [](QPainter &p, qreal t) {
             const qreal y = 28 - 5 * std::max<qreal>(0, wave(t));
             body(p, y); eyes(p, y - 4, 1.3);
             p.setPen(ink(1.4)); p.setBrush(QColor(0x8A, 0x2D, 0x2D));
             p.drawEllipse(QPointF(30, y + 5), 2.6, 3.2);
             label(p, QRectF(44, 0, 14, 16), QStringLiteral("!"), 13, QColor(0xE8, 0x4C, 0x3D));
             caption(p, QStringLiteral("惊呆"));
         }},
        {QStringLiteral("再见"), [](QPainter &p, qreal t) {
             body(p, 28); eyes(p, 25); smile(p, 31, 3);
             p.save();
             p.translate(47, 26);
             p.rotate(-25 + 25 * wave(t));
             p.setPen(QPen(kBodyDark.darker(130), 1.2));
             p.setBrush(kBodyLight);
             p.drawEllipse(QRectF(-3, -13, 7, 13));
             p.restore();
             caption(p, QStringLiteral("再见"));
         }},
    };
}
