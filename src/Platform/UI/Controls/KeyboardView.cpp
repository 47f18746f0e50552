#include "Platform/UI/Controls/KeyboardView.h"

#include "Platform/UI/Controls/Font.h"

#include <QPainter>

namespace pf {

namespace {

constexpr qreal kKeyGap = 6;
constexpr qreal kRowHeight = 42;
constexpr qreal kTopMargin = 12;
constexpr qreal kRowGap = 12;

void drawKey(QPainter &painter, const QRectF &key, const QString &label, const QColor &fill)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(136, 138, 142));
    painter.drawRoundedRect(key.translated(0, 1), 5, 5);
    painter.setBrush(fill);
    painter.drawRoundedRect(key, 5, 5);
    painter.setPen(Qt::black);
    painter.drawText(key, Qt::AlignCenter, label);
}

} // namespace

KeyboardView::KeyboardView(QWidget *parent) : View(parent)
{
    setBackgroundColor(QColor(209, 213, 219));
}

void KeyboardView::draw(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(Font::system(18));
    const qreal width = bounds().width();
    const qreal keyWidth = (width - kKeyGap * 11) / 10;
    const QStringList rows{QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
    for (int row = 0; row < rows.size(); ++row) {
        const QString &letters = rows.at(row);
        const qreal rowWidth = letters.size() * keyWidth + (letters.size() - 1) * kKeyGap;
        const qreal y = kTopMargin + row * (kRowHeight + kRowGap);
        for (int i = 0; i < letters.size(); ++i) {
            const QRectF key((width - rowWidth) / 2 + i * (keyWidth + kKeyGap), y, keyWidth, kRowHeight);
            drawKey(painter, key, letters.mid(i, 1), Qt::white);
        }
    }
    const QColor function(172, 179, 188);
    const qreal y = kTopMargin + 3 * (kRowHeight + kRowGap);
    const qreal side = keyWidth * 2.5;
    drawKey(painter, QRectF(kKeyGap / 2, y, side, kRowHeight), QStringLiteral("123"), function);
    drawKey(painter, QRectF(kKeyGap * 1.5 + side, y, width - 2 * side - 3 * kKeyGap, kRowHeight), QStringLiteral("space"),
            Qt::white);
    drawKey(painter, QRectF(width - kKeyGap / 2 - side, y, side, kRowHeight), QStringLiteral("return"), function);
}

} // namespace pf
