#include "Art.h"

#include <QFont>
#include <QPainterPath>

namespace {

const QColor kFieldIcon(0x9A, 0x9E, 0xA6);

void drawPerson(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFieldIcon, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 3, 8, 8));
    QPainterPath body;
    body.moveTo(3.5, 19.5);
    body.cubicTo(3.5, 14.5, 7, 12.8, 11, 12.8);
    body.cubicTo(15, 12.8, 18.5, 14.5, 18.5, 19.5);
    p.drawPath(body);
}

void drawLock(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFieldIcon, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 9.5, 14, 10), 2, 2);
    QPainterPath shackle;
    shackle.moveTo(7, 9.5);
    shackle.lineTo(7, 7);
    shackle.arcTo(QRectF(7, 2.5, 8, 8), 180, -180);
    shackle.lineTo(15, 9.5);
    p.drawPath(shackle);
    p.setBrush(kFieldIcon);
    p.drawEllipse(QRectF(10, 13, 2, 2));
}

// A white sign on the vendor's own coloured button: one character in a ring.
void drawRingedCharacter(QPainter &p, const QString &character)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 22, 22));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 25, 25), Qt::AlignCenter, character);
}

void drawBubbles(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 4, 15, 12));
    QPainterPath tail;
    tail.moveTo(4.5, 14);
    tail.lineTo(3.5, 18);
    tail.lineTo(8, 15.5);
    p.drawPath(tail);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(10, 9.5, 13.5, 11));
    p.setBrush(QColor(0, 0, 0, 60));
    for (qreal x : {6.0, 11.0})
        p.drawEllipse(QRectF(x, 9, 2, 2));
}

// A carrier's sign: its initial in a disc of its colour.
void drawCarrier(QPainter &p, const QColor &color, const QString &character)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(1, 1, 23, 23));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 25, 25), Qt::AlignCenter, character);
}

} // namespace

QList<Icon> accountIcons()
{
    return {
        {QStringLiteral("icon_account"), QSizeF(22, 22), drawPerson},
        {QStringLiteral("icon_password"), QSizeF(22, 22), drawLock},
        {QStringLiteral("icon_login_sina"), QSizeF(25, 25), [](QPainter &p) { drawRingedCharacter(p, QStringLiteral("微")); }},
        {QStringLiteral("icon_login_tencentweibo"), QSizeF(25, 25),
         [](QPainter &p) { drawRingedCharacter(p, QStringLiteral("腾")); }},
        {QStringLiteral("icon_login_renren"), QSizeF(25, 25), [](QPainter &p) { drawRingedCharacter(p, QStringLiteral("人")); }},
        {QStringLiteral("icon_login_qq"), QSizeF(25, 25), [](QPainter &p) { drawRingedCharacter(p, QStringLiteral("Q")); }},
        {QStringLiteral("icon_login_wechat"), QSizeF(25, 25), drawBubbles},
        {QStringLiteral("icon_chinaMobile"), QSizeF(25, 25),
         [](QPainter &p) { drawCarrier(p, QColor(0, 91, 172), QStringLiteral("移")); }},
        {QStringLiteral("icon_chinaUnicom"), QSizeF(25, 25),
         [](QPainter &p) { drawCarrier(p, QColor(229, 0, 23), QStringLiteral("联")); }},
        {QStringLiteral("icon_chinaTelcom"), QSizeF(25, 25),
         [](QPainter &p) { drawCarrier(p, QColor(28, 11, 125), QStringLiteral("电")); }},
    };
}
