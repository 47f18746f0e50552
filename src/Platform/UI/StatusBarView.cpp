/*
 * Paints a fixed status bar in one ink colour, black or white by style, laid out from the left
 * edge, the centre and the right edge of the bounds.
 */
#include "Platform/UI/StatusBarView.h"

#include <QFont>
#include <QPainter>

namespace pf {

namespace {
const QString kClockText = QStringLiteral("9:41");
const QString kCarrierText = QStringLiteral("中国移动");
} // namespace

StatusBarView::StatusBarView(const QRectF &frame, QWidget *parent) : View(frame, parent) {}

void StatusBarView::setStyle(Style style)
{
    m_style = style;
    update();
}

void StatusBarView::draw(QPainter &painter)
{
    const QColor ink = m_style == Style::Default ? QColor(Qt::black) : QColor(Qt::white);
    const QRectF rect = bounds();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Five dots at a step of 6.5 span x from 6 to 37.5, which leaves a small gap before the
    // carrier text at 41.
    for (int i = 0; i < 5; ++i)
        painter.drawEllipse(QRectF(6 + i * 6.5, rect.center().y() - 2.75, 5.5, 5.5));

    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(41, 0, 80, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, kCarrierText);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignCenter, kClockText);

    const QRectF battery(rect.right() - 32, rect.center().y() - 4.5, 24, 9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1));
    painter.drawRoundedRect(battery, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The filling is inset by 2, and by 6 on the right, so 16 x 5 of the 24 x 9 body is filled.
    painter.drawRect(battery.adjusted(2, 2, -6, -2));
    painter.drawRect(QRectF(battery.right() + 1, battery.center().y() - 2, 1.5, 4));
}

} // namespace pf
