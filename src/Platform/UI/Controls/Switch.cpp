/*
 * Draws a two-state switch from a coloured track and a white thumb view. setOn() and the colour
 * setters store their value and then call applyLook(), which derives the track colours and thumb
 * position from m_on. A tap goes through the same setOn(), animated, before its event is sent.
 */
#include "Platform/UI/Controls/Switch.h"

#include "Platform/UI/ViewAnimation.h"

namespace pf {

namespace {

constexpr qreal kThumbInset = 2;
constexpr double kToggleSeconds = 0.25;

} // namespace

Switch::Switch(QWidget *parent) : Control(parent)
{
    init();
}

Switch::Switch(const QRectF &frame, QWidget *parent) : Control(frame, parent)
{
    init();
}

void Switch::init()
{
    setFrame(QRectF(frame().topLeft(), kSize));
    setCornerRadius(kSize.height() / 2);
    setBorderWidth(1.5);
    m_thumb = new View(this);
    m_thumb->setUserInteractionEnabled(false);
    m_thumb->setBackgroundColor(Qt::white);
    m_thumb->setCornerRadius((kSize.height() - 2 * kThumbInset) / 2);
    m_thumb->setShadowOpacity(0.25);
    m_thumb->setShadowOffset(QSizeF(0, 2));
    m_thumb->setShadowRadius(2);
    applyLook();
}

void Switch::setOn(bool on, bool animated)
{
    // Setting the value it already has starts no animation.
    if (on == m_on)
        return;
    m_on = on;
    if (animated)
        ViewAnimation::animate(kToggleSeconds, [this] { applyLook(); });
    else
        applyLook();
}

void Switch::setOnTintColor(const QColor &color)
{
    m_onTintColor = color;
    applyLook();
}

void Switch::setTintColor(const QColor &color)
{
    m_tintColor = color;
    applyLook();
}

void Switch::setThumbTintColor(const QColor &color)
{
    m_thumb->setBackgroundColor(color);
}

QRectF Switch::thumbFrame() const
{
    const qreal side = kSize.height() - 2 * kThumbInset;
    // With a 51 × 31 switch the thumb is 31 - 4 = 27 wide, so x is 2 when off and 51 - 2 - 27 = 22
    // when on.
    const qreal x = m_on ? kSize.width() - kThumbInset - side : kThumbInset;
    return QRectF(x, kThumbInset, side, side);
}

void Switch::applyLook()
{
    setBackgroundColor(m_on ? m_onTintColor : QColor(Qt::white));
    setBorderColor(m_on ? m_onTintColor : m_tintColor);
    m_thumb->setFrame(thumbFrame());
}

void Switch::layoutSubviews()
{
    m_thumb->setFrame(thumbFrame());
}

QSizeF Switch::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return kSize;
}

void Switch::endTracking(const QPointF &point, bool inside)
{
    Q_UNUSED(point);
    if (!inside)
        return;
    // The state flips before the event goes out, so a ValueChanged handler reads the new value
    // from isOn().
    setOn(!m_on, true);
    sendActionsForControlEvents(ValueChanged);
}

} // namespace pf
