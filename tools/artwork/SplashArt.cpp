#include "Art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

namespace {

constexpr qreal kWidth = 320;
constexpr qreal kHeight = 568;

void drawHills(QPainter &p)
{
    const QList<QPair<QColor, qreal>> layers{{QColor(0x9F, 0xD3, 0xF0), 380}, {QColor(0x5F, 0xB0, 0xE0), 410},
                                              {QColor(0x2F, 0x7B, 0xD9), 440}};
    qreal shift = 0;
    for (const auto &[colour, top] : layers) {
        QPainterPath hill;
        hill.moveTo(0, kHeight);
        hill.lineTo(0, top + 20);
        hill.cubicTo(80 + shift, top - 40, 150 + shift, top + 50, 230 + shift, top);
        hill.cubicTo(270 + shift, top - 20, 300, top, kWidth, top + 10);
        hill.lineTo(kWidth, kHeight);
        hill.closeSubpath();
        p.fillPath(hill, colour);
        shift -= 30;
    }
}

// A brook winding down between the hills.
void drawBrook(QPainter &p)
{
    QPainterPath brook;
    brook.moveTo(170, 452);
    brook.cubicTo(120, 480, 230, 510, 140, kHeight);
    p.setPen(QPen(QColor(255, 255, 255, 190), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brook);
}

} // namespace

void drawLaunchSplash(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0xE8, 0xF4, 0xFD));
    sky.setColorAt(0.7, Qt::white);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xC4, 0x4D));
    p.drawEllipse(QPointF(230, 150), 34, 34);
    drawHills(p);
    drawBrook(p);
    QFont title(QStringLiteral("Noto Sans CJK SC"));
    title.setPixelSize(30);
    title.setWeight(QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(0x2F, 0x7B, 0xD9));
    p.drawText(QRectF(0, 236, kWidth, 44), Qt::AlignCenter, QStringLiteral("本地生活"));
    QFont caption(QStringLiteral("Noto Sans CJK SC"));
    caption.setPixelSize(14);
    p.setFont(caption);
    p.setPen(QColor(0x6B, 0x8A, 0xA8));
    p.drawText(QRectF(0, 282, kWidth, 24), Qt::AlignCenter, QStringLiteral("新闻 · 论坛 · 商家 · 服务"));
}
