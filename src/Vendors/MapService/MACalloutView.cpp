#include "Vendors/MapService/MACalloutView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kCalloutFontSize = 14;
constexpr qreal kCalloutPadding = 10;
constexpr qreal kCalloutTextHeight = 20;
constexpr qreal kCalloutCornerRadius = 6;
const QColor kCalloutTextColor(0x33, 0x33, 0x33);
const QColor kCalloutEdgeColor(0xC8, 0xC8, 0xC8);

} // namespace

MACalloutView::MACalloutView(QWidget *parent) : pf::View(parent)
{
    setUserInteractionEnabled(false);
    m_titleLabel = new pf::Label;
    m_titleLabel->setFont(pf::Font::system(kCalloutFontSize));
    m_titleLabel->setTextColor(kCalloutTextColor);
    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    addSubview(m_titleLabel);
}

QString MACalloutView::title() const
{
    return m_titleLabel->text();
}

void MACalloutView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    setFrame(QRectF(frame().topLeft(), sizeThatFits(QSizeF())));
    setNeedsLayout();
}

QSizeF MACalloutView::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    const qreal textWidth = m_titleLabel->sizeThatFits(QSizeF(kMaximumWidth, kCalloutTextHeight)).width();
    const qreal width = std::min(textWidth + 2 * kCalloutPadding, kMaximumWidth);
    return QSizeF(std::ceil(width), kCalloutTextHeight + 2 * kCalloutPadding + kPointerHeight);
}

void MACalloutView::layoutSubviews()
{
    m_titleLabel->setFrame(QRectF(kCalloutPadding, kCalloutPadding, bounds().width() - 2 * kCalloutPadding,
                                  kCalloutTextHeight));
}

void MACalloutView::draw(QPainter &painter)
{
    const QRectF bubble(0.5, 0.5, bounds().width() - 1, bounds().height() - kPointerHeight - 1);
    QPainterPath path;
    path.addRoundedRect(bubble, kCalloutCornerRadius, kCalloutCornerRadius);
    QPainterPath pointer;
    const qreal middle = bounds().width() / 2;
    pointer.moveTo(middle - kPointerHeight, bubble.bottom() - 1);
    pointer.lineTo(middle, bounds().height() - 0.5);
    pointer.lineTo(middle + kPointerHeight, bubble.bottom() - 1);
    pointer.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCalloutEdgeColor, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(path.united(pointer));
}
